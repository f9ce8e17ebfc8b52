// The state of something that arrives later: loading, a value, or an error.
#pragma once

#include <QString>

#include <exception>
#include <optional>
#include <variant>

namespace trelmane::state {

// The error side of an AsyncValue: the message to show and the exception for callers that
// want to tell kinds of failure apart.
struct AsyncError {
  QString message;
  std::exception_ptr exception;
};

// Message of an exception for the error state: std::exception's what(), else a fixed text.
QString describeException(const std::exception_ptr &exception);

template <class T>
class AsyncValue
{
public:
  static AsyncValue loading() { return AsyncValue(Loading{}); }
  static AsyncValue data(T value) { return AsyncValue(std::move(value)); }
  static AsyncValue error(std::exception_ptr exception)
  {
    return AsyncValue(AsyncError{describeException(exception), exception});
  }
  static AsyncValue error(const QString &message) { return AsyncValue(AsyncError{message, {}}); }

  bool isLoading() const { return std::holds_alternative<Loading>(m_state); }
  bool hasValue() const { return std::holds_alternative<T>(m_state); }
  bool hasError() const { return std::holds_alternative<AsyncError>(m_state); }

  // The value, or null while loading or after an error.
  const T *valueOrNull() const { return std::get_if<T>(&m_state); }
  const AsyncError *errorOrNull() const { return std::get_if<AsyncError>(&m_state); }

  // Exactly one of the three is called, with what the state holds.
  template <class OnData, class OnError, class OnLoading>
  auto when(OnData &&onData, OnError &&onError, OnLoading &&onLoading) const
  {
    if (const T *value = valueOrNull())
      return onData(*value);
    if (const AsyncError *failure = errorOrNull())
      return onError(*failure);
    return onLoading();
  }

private:
  struct Loading {
  };
  template <class V>
  explicit AsyncValue(V &&state) : m_state(std::forward<V>(state))
  {
  }
  std::variant<Loading, T, AsyncError> m_state;
};

} // namespace trelmane::state

// A result that comes once, awaited by whoever waits for it: a request's response, the end of a
// connection attempt or of a run, the user's answer to a page, a sheet, a dialog or a snack bar.
// The first result stays; later ones are ignored. Waiters hold it by shared pointer, so it
// outlives whoever completes it and whatever opened it.
#pragma once

#include <QCoroSignal>
#include <QCoroTask>
#include <QObject>

#include <chrono>
#include <memory>
#include <optional>

namespace trelmane::core {

class CompletionSignal : public QObject
{
  Q_OBJECT
signals:
  void completed();
};

template <class T>
class Completion
{
public:
  bool isComplete() const { return m_value.has_value(); }
  const std::optional<T> &result() const { return m_value; }

  // Whether this result was taken (false when one came first).
  bool complete(T value)
  {
    if (m_value)
      return false;
    m_value = std::move(value);
    emit m_signal.completed();
    return true;
  }

  // The result, or none when `limit` passed first; a negative limit waits without end.
  // Waiters resume on a later turn of the event loop, never inside complete(); one that comes
  // when the result is known already has it at once.
  static QCoro::Task<std::optional<T>> wait(std::shared_ptr<Completion> completion, std::chrono::milliseconds limit)
  {
    if (!completion->m_value)
      co_await qCoro(&completion->m_signal, &CompletionSignal::completed, limit);
    // A copy: QCoro's co_return moves from a member it is given, and other waiters need it too.
    std::optional<T> result = completion->m_value;
    co_return result;
  }

  // The result, however long it takes.
  static QCoro::Task<T> wait(std::shared_ptr<Completion> completion)
  {
    if (!completion->m_value)
      co_await qCoro(&completion->m_signal, &CompletionSignal::completed);
    T result = *completion->m_value;
    co_return result;
  }

private:
  std::optional<T> m_value;
  CompletionSignal m_signal;
};

} // namespace trelmane::core

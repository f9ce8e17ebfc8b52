// Running coroutines from a test: each on its own event loop with a hard time-out, so a task
// that never finishes fails its test instead of hanging the run.
#pragma once

#include <QCoroTask>
#include <QEventLoop>
#include <QString>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

namespace trelmane::test {

inline constexpr std::chrono::milliseconds kTaskTimeout{10000};

template <class T>
struct TaskOutcome {
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

  bool finished = false;
  std::optional<Value> value; // set when it finished without throwing
  std::exception_ptr error;   // set when it threw

  bool succeeded() const { return finished && !error; }

  // What the exception said, when it threw one of type E.
  template <class E>
  std::optional<QString> thrown() const
  {
    if (!error)
      return std::nullopt;
    try {
      std::rethrow_exception(error);
    } catch (const E &e) {
      return QString::fromStdString(e.what());
    } catch (...) {
    }
    return std::nullopt;
  }

  // For failure messages.
  QString describe() const
  {
    if (!finished)
      return QStringLiteral("the task did not finish within its time-out");
    if (!error)
      return QStringLiteral("the task finished");
    if (auto what = thrown<std::exception>())
      return QStringLiteral("the task threw: %1").arg(*what);
    return QStringLiteral("the task threw something that is not a std::exception");
  }
};

namespace detail {

template <class T>
struct RunState {
  TaskOutcome<T> outcome;
  QEventLoop *loop = nullptr;
};

// Owns the task; the state outlives a time-out, so a late finish writes nowhere it should not.
template <class T>
QCoro::Task<> drive(QCoro::Task<T> task, std::shared_ptr<RunState<T>> state)
{
  try {
    if constexpr (std::is_void_v<T>) {
      co_await task;
      state->outcome.value.emplace();
    } else {
      state->outcome.value.emplace(co_await task);
    }
  } catch (...) {
    state->outcome.error = std::current_exception();
  }
  state->outcome.finished = true;
  if (state->loop)
    state->loop->quit();
}

} // namespace detail

// Runs the task on a local event loop until it finishes or the time-out passes.
template <class T>
TaskOutcome<T> runTask(QCoro::Task<T> task, std::chrono::milliseconds timeout = kTaskTimeout)
{
  auto state = std::make_shared<detail::RunState<T>>();
  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
  state->loop = &loop;
  detail::drive(std::move(task), state);
  if (!state->outcome.finished) {
    deadline.start(timeout);
    loop.exec();
  }
  state->loop = nullptr;
  return state->outcome;
}

// Counts turns of the event loop: proof that it kept running while something was awaited.
class EventLoopTicks
{
public:
  explicit EventLoopTicks(std::chrono::milliseconds interval = std::chrono::milliseconds(1))
  {
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { ++m_ticks; });
    m_timer.start(interval);
  }
  int ticks() const { return m_ticks; }

private:
  QTimer m_timer;
  int m_ticks = 0;
};

} // namespace trelmane::test

// Runs the task (and an optional time-out) into `var`, failing the test when it does not
// finish in time or throws.
#define TRELMANE_AWAIT_OK(var, ...)                                                                                    \
  const auto var = ::trelmane::test::runTask(__VA_ARGS__);                                                             \
  QVERIFY2(var.succeeded(), qPrintable(var.describe()))

// Runs the task into `var`, failing the test unless it throws ExceptionType in time; what it
// said is then in var##Message.
#define TRELMANE_AWAIT_THROWS(var, ExceptionType, ...)                                                                 \
  const auto var = ::trelmane::test::runTask(__VA_ARGS__);                                                             \
  QVERIFY2(var.finished, qPrintable(var.describe()));                                                                  \
  const auto var##Message = var.template thrown<ExceptionType>();                                                      \
  QVERIFY2(var##Message.has_value(), qPrintable(var.describe()))

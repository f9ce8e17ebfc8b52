// The one way to start work whose result nobody awaits (a load at construction, a poll, a token
// refresh, a user's action that reports through its holder). QCoro's tasks run from the call that
// makes them and free themselves when their Task is dropped before they end, so dropping one is
// safe; but a failure it throws is then lost without a word. This names that intent at the call
// site and logs such a failure.
//
// Nothing outside a running coroutine can stop it: a task that touches its object after a
// co_await checks that the object lives (QPointer), as always. What runs after the task, `then`,
// is skipped when `context` went first, as with QCoro::connect.
#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <exception>
#include <type_traits>
#include <utility>

namespace trelmane::core {

namespace detail {

void logDropped(std::exception_ptr failure);

template <class T, class Then>
QCoro::Task<> runDropped(QCoro::Task<T> task, QPointer<QObject> context, bool guarded, Then then)
{
  bool failed = false;
  try {
    co_await std::move(task);
  } catch (...) {
    failed = true;
    logDropped(std::current_exception());
  }
  if (!failed && (!guarded || context))
    then();
}

} // namespace detail

template <class T>
void fireAndForget(QCoro::Task<T> task)
{
  // Dropped at once: it frees itself when it ends.
  detail::runDropped(std::move(task), nullptr, false, [] {});
}

// `then` runs when the task ended without throwing, and only while `context` lives.
template <class T, class Then>
requires std::is_invocable_v<Then>
void fireAndForget(QCoro::Task<T> task, QObject *context, Then then)
{
  detail::runDropped(std::move(task), QPointer<QObject>(context), true, std::move(then));
}

} // namespace trelmane::core

// Waiting in a coroutine for an object's next signal, or for the object to go.
//
// qCoro(object, &T::signal) never resumes when the object is destroyed before it emits: the
// waiting coroutine, and every one that awaits it, then stays suspended for the rest of the
// process. Holders, stores and forms go with their container while a load of theirs waits on
// another one, so such waits use nextEmission() and hear the end as well.
#pragma once

#include <QCoroTask>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <coroutine>

namespace trelmane::core {

namespace detail {

template <class T, class Signal>
class EmissionAwaiter
{
public:
  EmissionAwaiter(T *object, Signal signal) : m_object(object), m_signal(signal) {}
  ~EmissionAwaiter()
  {
    QObject::disconnect(m_emitted);
    QObject::disconnect(m_gone);
  }

  bool await_ready() const noexcept { return m_object.isNull(); }

  void await_suspend(std::coroutine_handle<> waiter)
  {
    m_waiter = waiter;
    T *object = m_object.data();
    m_emitted = QObject::connect(object, m_signal, object, [this, object](auto &&...) {
      QObject::disconnect(m_emitted);
      m_signalled = true;
      // A later turn, as qCoro does: the emitter is not re-entered from its own signal.
      QMetaObject::invokeMethod(
          object,
          [this] {
            QObject::disconnect(m_gone);
            m_waiter.resume();
          },
          Qt::QueuedConnection);
    });
    // Direct: nothing queued to the object survives it. The queued resumption above, when
    // the signal came first, is dropped with the object and this one takes its place.
    m_gone = QObject::connect(object, &QObject::destroyed, [this] {
      QObject::disconnect(m_emitted);
      QObject::disconnect(m_gone);
      m_waiter.resume();
    });
  }

  bool await_resume() const noexcept { return m_signalled; }

private:
  QPointer<T> m_object;
  Signal m_signal;
  QMetaObject::Connection m_emitted;
  QMetaObject::Connection m_gone;
  std::coroutine_handle<> m_waiter;
  bool m_signalled = false;
};

} // namespace detail

// True when `object` emitted `signal`; false when it went first (or was gone already). The
// signal resumes the waiter on a later turn of the event loop; the object's end resumes it at
// once, from its destructor, where QPointers to it already read null.
template <class T, class Signal>
QCoro::Task<bool> nextEmission(T *object, Signal signal)
{
  co_return co_await detail::EmissionAwaiter<T, Signal>(object, signal);
}

} // namespace trelmane::core

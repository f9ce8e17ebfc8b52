/*
 * Wraps another secure store so that each read first waits the given delay, while writes and
 * removals go straight to that store; the wrapped store is held by reference and must outlive this
 * one.
 */
#include "delayed_secure_store.h"

#include <QCoroTimer>

namespace trelmane::platform {

DelayedSecureStore::DelayedSecureStore(SecureStore &store, std::chrono::milliseconds delay, QObject *parent)
    : SecureStore(parent), m_store(store), m_delay(delay)
{
}

QCoro::Task<std::optional<QString>> DelayedSecureStore::read(QString key)
{
  co_await QCoro::sleepFor(m_delay);
  co_return co_await m_store.read(std::move(key));
}

QCoro::Task<> DelayedSecureStore::write(QString key, QString value)
{
  // Returns the inner store's task itself, so a write is never delayed.
  return m_store.write(std::move(key), std::move(value));
}

QCoro::Task<> DelayedSecureStore::remove(QString key)
{
  return m_store.remove(std::move(key));
}

} // namespace trelmane::platform

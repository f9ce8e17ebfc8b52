/*
 * Answers every read, write and remove with lockedFailure for the namespace and key, as a locked
 * keyring the user would not unlock; write ignores its value.
 */
#include "locked_secure_store.h"

#include "secure_store_failure.h"

#include <QCoroTimer>

namespace trelmane::platform {

LockedSecureStore::LockedSecureStore(QString storeNamespace, QObject *parent)
    : SecureStore(parent), m_namespace(std::move(storeNamespace))
{
}

// Each answer comes on a later turn of the loop, as the keyring's would.

QCoro::Task<std::optional<QString>> LockedSecureStore::read(QString key)
{
  // The namespace is copied before the zero-length sleep, so the store is never touched once the
  // coroutine has suspended.
  const QString ns = m_namespace;
  co_await QCoro::sleepFor(std::chrono::milliseconds(0));
  throw lockedFailure("read", ns, key);
}

QCoro::Task<> LockedSecureStore::write(QString key, QString)
{
  const QString ns = m_namespace;
  co_await QCoro::sleepFor(std::chrono::milliseconds(0));
  throw lockedFailure("write", ns, key);
}

QCoro::Task<> LockedSecureStore::remove(QString key)
{
  const QString ns = m_namespace;
  co_await QCoro::sleepFor(std::chrono::milliseconds(0));
  throw lockedFailure("remove", ns, key);
}

} // namespace trelmane::platform

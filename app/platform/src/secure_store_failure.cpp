/*
 * Builds the errors the secure stores throw: an empty key is refused before any work is done, and
 * any other failure becomes one warning log line plus an error that carries the same message and
 * whether the keyring was locked.
 */
#include "secure_store_failure.h"

#include "logging.h"

namespace trelmane::platform {

void requireKey(const char *operation, const QString &key)
{
  if (key.isEmpty())
    throw SecureStoreError(
        QStringLiteral("secure store: cannot %1 an entry without a key").arg(QLatin1String(operation)).toStdString());
}

SecureStoreError storeFailure(const char *operation, const QString &storeNamespace, const QString &key,
                              const QString &detail, bool keyringLocked)
{
  // Example: operation "read", key "k" and namespace "ns" give: could not read "k" in "ns"
  // (detail).
  const QString message = QStringLiteral("secure store: could not %1 \"%2\" in \"%3\" (%4)")
                              .arg(QLatin1String(operation), key, storeNamespace, detail);
  qCWarning(lcSecureStore).noquote() << message;
  return SecureStoreError(message.toStdString(), keyringLocked);
}

SecureStoreError lockedFailure(const char *operation, const QString &storeNamespace, const QString &key)
{
  return storeFailure(operation, storeNamespace, key, QStringLiteral("the keyring is locked"), true);
}

} // namespace trelmane::platform

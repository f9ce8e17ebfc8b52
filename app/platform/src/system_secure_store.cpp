/*
 * Picks the secure store for the running system. Outside Windows and Apple platforms, a session
 * that is not KDE gets the Secret Service store, and every other case gets the keychain store.
 */
#include "trelmane/platform/system_secure_store.h"

#include "trelmane/platform/keychain_secure_store.h"
#if !defined(Q_OS_WIN) && !defined(Q_OS_APPLE)
#include "trelmane/platform/secret_service_secure_store.h"
#endif

namespace trelmane::platform {

bool isKdeSession(const QProcessEnvironment &environment)
{
  // Splits a variable's value on colons and drops empty parts, so "ubuntu:GNOME" yields two names.
  const auto names = [&](const char *variable) {
    return environment.value(QString::fromLatin1(variable)).split(u':', Qt::SkipEmptyParts);
  };
  for (const QString &desktop : names("XDG_CURRENT_DESKTOP")) {
    if (desktop.compare(QLatin1String("KDE"), Qt::CaseInsensitive) == 0)
      return true;
  }
  const QString session = environment.value(QStringLiteral("DESKTOP_SESSION"));
  // Any one sign is enough: a session name that contains kde or plasma in any case, or either KDE
  // variable set to a non-empty value.
  return session.contains(QLatin1String("kde"), Qt::CaseInsensitive) ||
         session.contains(QLatin1String("plasma"), Qt::CaseInsensitive) ||
         !environment.value(QStringLiteral("KDE_FULL_SESSION")).isEmpty() ||
         !environment.value(QStringLiteral("KDE_SESSION_VERSION")).isEmpty();
}

SecureStore *makeSystemSecureStore(const QString &storeNamespace, QObject *parent)
{
#if !defined(Q_OS_WIN) && !defined(Q_OS_APPLE)
  if (!isKdeSession(QProcessEnvironment::systemEnvironment()))
    return new SecretServiceSecureStore(storeNamespace, parent);
#endif
  return new KeychainSecureStore(storeNamespace, parent);
}

} // namespace trelmane::platform

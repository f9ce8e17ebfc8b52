// The secure store on the system keychain through QtKeychain: the Credential Manager on Windows,
// the Keychain on macOS, and in a KDE session KWallet, where QtKeychain kept the secrets of
// earlier versions. Elsewhere on Linux the Secret Service store keeps them
// (secret_service_secure_store.h). Never falls back to plain text.
#pragma once

#include "trelmane/platform/export.h"
#include "trelmane/platform/secure_store.h"

#include <QFuture>

namespace trelmane::platform {

class TRELMANE_PLATFORM_EXPORT KeychainSecureStore : public SecureStore
{
  Q_OBJECT
public:
  // The namespace the entries are kept under (the application's is systemSecureStoreNamespace);
  // tests pass their own, so they never see or touch the user's entries.
  explicit KeychainSecureStore(QString storeNamespace, QObject *parent = nullptr);

  QString storeNamespace() const { return m_namespace; }

  QCoro::Task<std::optional<QString>> read(QString key) override;
  QCoro::Task<> write(QString key, QString value) override;
  QCoro::Task<> remove(QString key) override;

private:
  const QString m_namespace;
  QFuture<void> m_lastTurn; // the latest operation's (store_turns.h)
};

} // namespace trelmane::platform

// The secure store in the desktop's Secret Service (gnome-keyring, KeePassXC, KWallet), on Linux
// and the other free desktops. Its entries carry the attributes QtKeychain gives them (the
// namespace is the "server", the key the "user"), so that what earlier versions stored on
// QtKeychain is found and they find what this one stores. A locked keyring is unlocked through
// the service's own prompt; one the user leaves locked is an error, never "nothing stored".
// Never falls back to a file.
#pragma once

#include "trelmane/platform/export.h"
#include "trelmane/platform/secure_store.h"

#include <QFuture>

namespace trelmane::platform {

class TRELMANE_PLATFORM_EXPORT SecretServiceSecureStore : public SecureStore
{
  Q_OBJECT
public:
  // The namespace the entries are kept under (the application's is systemSecureStoreNamespace);
  // tests pass their own, so they never see or touch the user's entries.
  explicit SecretServiceSecureStore(QString storeNamespace, QObject *parent = nullptr);

  QString storeNamespace() const { return m_namespace; }

  QCoro::Task<std::optional<QString>> read(QString key) override;
  QCoro::Task<> write(QString key, QString value) override;
  QCoro::Task<> remove(QString key) override;

private:
  const QString m_namespace;
  QFuture<void> m_lastTurn; // the latest operation's (store_turns.h)
};

} // namespace trelmane::platform

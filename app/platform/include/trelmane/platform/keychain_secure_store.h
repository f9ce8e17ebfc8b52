// The secure store on the system keychain of Windows (the Credential Manager) and macOS (the
// Keychain), through QtKeychain. Never falls back to plain text. The free desktops keep their
// secrets in the Secret Service (secret_service_secure_store.h).
#pragma once

#include "trelmane/platform/export.h"
#include "trelmane/platform/secure_store.h"

namespace trelmane::platform {

class TRELMANE_PLATFORM_EXPORT KeychainSecureStore : public SecureStore
{
  Q_OBJECT
public:
  // The namespace the application's entries are kept under ("trelmane"); tests pass their own,
  // so they never see or touch the user's entries.
  explicit KeychainSecureStore(QString storeNamespace, QObject *parent = nullptr);

  static constexpr const char *defaultNamespace = "trelmane";

  QString storeNamespace() const { return m_namespace; }

  QCoro::Task<std::optional<QString>> read(QString key) override;
  QCoro::Task<> write(QString key, QString value) override;
  QCoro::Task<> remove(QString key) override;

private:
  const QString m_namespace;
};

} // namespace trelmane::platform

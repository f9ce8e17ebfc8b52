// A secure store that answers every call as a locked keyring whose unlocking the user turned
// down: for seeing what a locked keyring shows (the credentials screen's banner). The developer
// switch TRELMANE_SECRETS_LOCKED=1 puts it in place of the keychain.
#pragma once

#include "trelmane/platform/secure_store.h"

namespace trelmane::platform {

class LockedSecureStore final : public SecureStore
{
  Q_OBJECT
public:
  explicit LockedSecureStore(QString storeNamespace, QObject *parent = nullptr);

  QCoro::Task<std::optional<QString>> read(QString key) override;
  QCoro::Task<> write(QString key, QString value) override;
  QCoro::Task<> remove(QString key) override;

private:
  const QString m_namespace;
};

} // namespace trelmane::platform

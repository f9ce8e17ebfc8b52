// A secure store whose reads first wait a while: for seeing what waits for the store (the
// credentials screen's spinner, say). The developer switch TRELMANE_SECRETS_DELAY_MS=<n> puts it
// in front of the keychain.
#pragma once

#include "trelmane/platform/secure_store.h"

#include <chrono>

namespace trelmane::platform {

class DelayedSecureStore final : public SecureStore
{
  Q_OBJECT
public:
  DelayedSecureStore(SecureStore &store, std::chrono::milliseconds delay, QObject *parent = nullptr);

  QCoro::Task<std::optional<QString>> read(QString key) override;
  QCoro::Task<> write(QString key, QString value) override;
  QCoro::Task<> remove(QString key) override;

private:
  SecureStore &m_store;
  const std::chrono::milliseconds m_delay;
};

} // namespace trelmane::platform

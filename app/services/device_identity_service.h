// The device's Ed25519 identity, with which every gateway connection proves which installation
// connects. One key pair per user account on the machine, kept in the secure store, made on
// first use; the same identity serves every claw.
#pragma once

#include "core/completion.h"
#include "services/ed25519_key_pair.h"

#include <QCoroTask>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace trelmane::platform {
class SecureStore;
}

namespace trelmane::services {

class DeviceIdentity
{
public:
  DeviceIdentity(Ed25519KeyPair keyPair);

  // Lower-case hex SHA-256 of the raw public key (64 characters).
  const QString &id() const { return m_id; }
  // Standard Base64 of the raw public key (44 characters), as the connect request sends it.
  const QString &publicKey() const { return m_publicKey; }
  // Standard Base64 of the Ed25519 signature of the text's UTF-8 bytes (88 characters).
  QString sign(const QString &text) const;

private:
  QString m_id;
  QString m_publicKey;
  Ed25519KeyPair m_keyPair;
};

class DeviceIdentityService
{
public:
  static constexpr const char *privateKeyName = "openclaw_device_ed25519_private";
  static constexpr const char *publicKeyName = "openclaw_device_ed25519_public";

  // The store is resolved on each use; by default the platform's secure store.
  explicit DeviceIdentityService(std::function<platform::SecureStore &()> storage);

  // The process's own, over the platform's secure store; its identity is kept for the process.
  static DeviceIdentityService &shared();

  // The kept identity, or the stored one, or a new one stored first. A failing store or a
  // stored pair that cannot be read fails, keeps nothing and changes nothing, so the next call
  // tries again. Overlapping first calls share one load, so the store never ends up holding
  // halves of two pairs.
  QCoro::Task<DeviceIdentity> getOrCreate();

private:
  using Outcome = std::variant<std::shared_ptr<const DeviceIdentity>, std::exception_ptr>;
  QCoro::Task<> load(std::shared_ptr<core::Completion<Outcome>> loading);
  QCoro::Task<DeviceIdentity> loadOrCreate();

  std::function<platform::SecureStore &()> m_storage;
  std::shared_ptr<const DeviceIdentity> m_identity;
  std::shared_ptr<core::Completion<Outcome>> m_loading;
};

} // namespace trelmane::services

// A per-user store for small secrets (tokens, keys, key pairs). Reads and writes finish on the
// event loop; a store that cannot be reached, or refuses, throws SecureStoreError to the
// caller. A key that holds nothing reads as absent, which is not an error.
#pragma once

#include "trelmane/platform/export.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <optional>
#include <stdexcept>
#include <string>

namespace trelmane::platform {

class TRELMANE_PLATFORM_EXPORT SecureStoreError : public std::runtime_error
{
public:
  explicit SecureStoreError(const std::string &what, bool keyringLocked = false)
      : std::runtime_error(what), m_keyringLocked(keyringLocked)
  {
  }
  // The keyring keeps its entries locked away: once the user unlocks it, the same call may pass.
  bool keyringLocked() const { return m_keyringLocked; }

private:
  bool m_keyringLocked;
};

class TRELMANE_PLATFORM_EXPORT SecureStore : public QObject
{
  Q_OBJECT
public:
  using QObject::QObject;

  static constexpr const char *serviceName = "trelmane.secure_store";

  virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
  virtual QCoro::Task<> write(QString key, QString value) = 0;
  // Removing a key that holds nothing succeeds.
  virtual QCoro::Task<> remove(QString key) = 0;
};

} // namespace trelmane::platform

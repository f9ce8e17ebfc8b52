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

namespace trelmane::platform {

class TRELMANE_PLATFORM_EXPORT SecureStoreError : public std::runtime_error
{
public:
  using std::runtime_error::runtime_error;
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

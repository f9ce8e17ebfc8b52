// Why a holder could not read what it keeps in the secure store: what the store said (for the
// log) and whether the keyring was locked, which the user can mend by unlocking it.
#pragma once

#include <trelmane/platform/secure_store.h>

#include <QString>

#include <exception>

namespace trelmane::providers {

struct StoreFailure {
  QString detail;
  bool keyringLocked = false;

  static StoreFailure of(const std::exception &error)
  {
    const auto *store = dynamic_cast<const platform::SecureStoreError *>(&error);
    return {QString::fromUtf8(error.what()), store && store->keyringLocked()};
  }

  friend bool operator==(const StoreFailure &, const StoreFailure &) = default;
};

} // namespace trelmane::providers

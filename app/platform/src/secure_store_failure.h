// How the system stores report what went wrong: the operation, the key and the namespace, and
// what the system said, never a value.
#pragma once

#include "trelmane/platform/secure_store.h"

namespace trelmane::platform {

// Throws when the key is empty: no store keeps an entry without one.
void requireKey(const char *operation, const QString &key);

// The error to throw, logged as a warning.
SecureStoreError storeFailure(const char *operation, const QString &storeNamespace, const QString &key,
                              const QString &detail, bool keyringLocked = false);

// A locked keyring hides its entries: what reads as "not found" may well be stored.
SecureStoreError lockedFailure(const char *operation, const QString &storeNamespace, const QString &key);

} // namespace trelmane::platform

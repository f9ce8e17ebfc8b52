// The secure store that holds this user's secrets. Earlier versions kept them through QtKeychain,
// which on Linux puts them in KWallet in a KDE session and in the Secret Service elsewhere; the
// store follows it: QtKeychain on Windows, macOS and in KDE's sessions, and elsewhere the Secret
// Service client, which keeps libsecret out of the start-up.
#pragma once

#include "trelmane/platform/export.h"
#include "trelmane/platform/secure_store.h"

#include <QProcessEnvironment>

namespace trelmane::platform {

// The namespace the application keeps its entries under.
inline constexpr const char *systemSecureStoreNamespace = "trelmane";

// Whether QtKeychain would take the session for KDE's, read widely: a session wrongly taken for
// KDE's only keeps QtKeychain, one wrongly missed would lose its secrets.
TRELMANE_PLATFORM_EXPORT bool isKdeSession(const QProcessEnvironment &environment);

TRELMANE_PLATFORM_EXPORT SecureStore *makeSystemSecureStore(const QString &storeNamespace, QObject *parent = nullptr);

} // namespace trelmane::platform

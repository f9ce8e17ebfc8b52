// The platform plugins a host registers, each through the engine's registrar of its name.
#pragma once

#include "trelmane/platform/export.h"

#include <trelmane_engine.h>

namespace trelmane::platform {

inline constexpr const char *kFirebaseAuthPlugin = "FirebaseAuthPlugin";
inline constexpr const char *kSecureStoragePlugin = "SecureStoragePlugin";
inline constexpr const char *kPreferencesPlugin = "PreferencesPlugin";
inline constexpr const char *kUrlLauncherPlugin = "UrlLauncherPlugin";
inline constexpr const char *kClipboardPlugin = "ClipboardPlugin";
inline constexpr const char *kWebViewPlugin = "WebViewPlugin";

// Each publishes its service under the service's name; the plugin owns it for the process.
// The sign-in client, pointed at the emulator when FIREBASE_AUTH_EMULATOR_HOST is set.
TRELMANE_PLATFORM_EXPORT void registerFirebaseAuthPlugin(TrelmanePluginRegistrarRef registrar);
TRELMANE_PLATFORM_EXPORT void registerSecureStoragePlugin(TrelmanePluginRegistrarRef registrar);
TRELMANE_PLATFORM_EXPORT void registerPreferencesPlugin(TrelmanePluginRegistrarRef registrar);
TRELMANE_PLATFORM_EXPORT void registerUrlLauncherPlugin(TrelmanePluginRegistrarRef registrar);
TRELMANE_PLATFORM_EXPORT void registerClipboardPlugin(TrelmanePluginRegistrarRef registrar);
// Pages shown with QtWebEngine; the host also calls prepareWebView() before the engine starts.
TRELMANE_PLATFORM_EXPORT void registerWebViewPlugin(TrelmanePluginRegistrarRef registrar);

} // namespace trelmane::platform

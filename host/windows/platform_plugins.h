// The platform plugins, in the platform library beside the program (trelmane_platform.dll). Each
// publishes its services through the registrar it is handed. Plain C, so that the library may be
// built with another compiler than the host.
#pragma once

#include <trelmane_engine.h>

#if defined(TRELMANE_PLATFORM_BUILDING)
#define TRELMANE_PLATFORM_PLUGIN_EXPORT __declspec(dllexport)
#else
#define TRELMANE_PLATFORM_PLUGIN_EXPORT __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif

TRELMANE_PLATFORM_PLUGIN_EXPORT void TrelmaneFirebaseAuthPluginRegister(TrelmanePluginRegistrarRef registrar);
TRELMANE_PLATFORM_PLUGIN_EXPORT void TrelmaneFirebaseCorePluginRegister(TrelmanePluginRegistrarRef registrar);
TRELMANE_PLATFORM_PLUGIN_EXPORT void TrelmaneSecureStoragePluginRegister(TrelmanePluginRegistrarRef registrar);
TRELMANE_PLATFORM_PLUGIN_EXPORT void TrelmaneUrlLauncherPluginRegister(TrelmanePluginRegistrarRef registrar);
TRELMANE_PLATFORM_PLUGIN_EXPORT void TrelmaneWebViewPluginRegister(TrelmanePluginRegistrarRef registrar);
TRELMANE_PLATFORM_PLUGIN_EXPORT void TrelmanePreferencesPluginRegister(TrelmanePluginRegistrarRef registrar);
TRELMANE_PLATFORM_PLUGIN_EXPORT void TrelmaneClipboardPluginRegister(TrelmanePluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif

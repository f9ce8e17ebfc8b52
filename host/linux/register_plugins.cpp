/*
 * Hands each platform plugin the engine's plugin registrar looked up by that plugin's name
 * constant, one plugin after another in the order listed below.
 */
#include "register_plugins.h"

#include <trelmane/platform/plugins.h>

// Six plugins are registered here, each with its own registrar name.
void registerAllPlugins(TrelmaneEngineRef engine)
{
  using namespace trelmane::platform;
  registerFirebaseAuthPlugin(TrelmaneEngineGetPluginRegistrar(engine, kFirebaseAuthPlugin));
  registerSecureStoragePlugin(TrelmaneEngineGetPluginRegistrar(engine, kSecureStoragePlugin));
  registerPreferencesPlugin(TrelmaneEngineGetPluginRegistrar(engine, kPreferencesPlugin));
  registerUrlLauncherPlugin(TrelmaneEngineGetPluginRegistrar(engine, kUrlLauncherPlugin));
  registerClipboardPlugin(TrelmaneEngineGetPluginRegistrar(engine, kClipboardPlugin));
  registerWebViewPlugin(TrelmaneEngineGetPluginRegistrar(engine, kWebViewPlugin));
}

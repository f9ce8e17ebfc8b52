#include "register_plugins.h"

#include "platform_plugins.h"

namespace trelmane::host {
namespace {

struct Plugin {
  const char *registrarName;
  void (*registerWith)(TrelmanePluginRegistrarRef);
};

// Sign-in first: the module's start-up asks for it before anything else. Preferences and the
// clipboard are plugins of this engine as well, so they follow.
const Plugin kPlugins[] = {
    {"FirebaseAuthPlugin", &TrelmaneFirebaseAuthPluginRegister},
    {"FirebaseCorePlugin", &TrelmaneFirebaseCorePluginRegister},
    {"SecureStoragePlugin", &TrelmaneSecureStoragePluginRegister},
    {"UrlLauncherPlugin", &TrelmaneUrlLauncherPluginRegister},
    {"WebViewPlugin", &TrelmaneWebViewPluginRegister},
    {"PreferencesPlugin", &TrelmanePreferencesPluginRegister},
    {"ClipboardPlugin", &TrelmaneClipboardPluginRegister},
};

} // namespace

void RegisterAllPlugins(TrelmaneEngineRef engine)
{
  for (const Plugin &plugin : kPlugins)
    plugin.registerWith(TrelmaneEngineGetPluginRegistrar(engine, plugin.registrarName));
}

} // namespace trelmane::host

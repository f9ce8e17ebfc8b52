// The platform library's C entry points for the Windows host (host/windows/platform_plugins.h),
// which is built with another compiler and registers each plugin through them.
#include "platform_plugins.h"

#include "trelmane/platform/plugins.h"
#include "trelmane/platform/web_view.h"

namespace {

// The host makes the engine, and with it the application object, before it registers any
// plugin; contexts must be shared before that, so the library does it as it is loaded.
const bool webViewPrepared = [] {
  trelmane::platform::prepareWebView();
  return true;
}();

} // namespace

extern "C" {

void TrelmaneFirebaseAuthPluginRegister(TrelmanePluginRegistrarRef registrar)
{
  trelmane::platform::registerFirebaseAuthPlugin(registrar);
}

// The sign-in client carries the project's options itself; there is nothing else to set up.
void TrelmaneFirebaseCorePluginRegister(TrelmanePluginRegistrarRef) {}

void TrelmaneSecureStoragePluginRegister(TrelmanePluginRegistrarRef registrar)
{
  trelmane::platform::registerSecureStoragePlugin(registrar);
}

void TrelmaneUrlLauncherPluginRegister(TrelmanePluginRegistrarRef registrar)
{
  trelmane::platform::registerUrlLauncherPlugin(registrar);
}

void TrelmaneWebViewPluginRegister(TrelmanePluginRegistrarRef registrar)
{
  trelmane::platform::registerWebViewPlugin(registrar);
}

void TrelmanePreferencesPluginRegister(TrelmanePluginRegistrarRef registrar)
{
  trelmane::platform::registerPreferencesPlugin(registrar);
}

void TrelmaneClipboardPluginRegister(TrelmanePluginRegistrarRef registrar)
{
  trelmane::platform::registerClipboardPlugin(registrar);
}

} // extern "C"

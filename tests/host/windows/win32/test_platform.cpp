// The platform library as the wine tests need it: each plugin publishes one service named
// after itself through the registrar it is handed, which the test engine reports.
#include "platform_plugins.h"

namespace {

int service; // what is published does not matter to the test engine, only where it went

void publish(TrelmanePluginRegistrarRef registrar, const char *serviceName)
{
  TrelmanePluginRegistrarPublishService(registrar, serviceName, &service);
}

} // namespace

extern "C" {

void TrelmaneFirebaseAuthPluginRegister(TrelmanePluginRegistrarRef registrar)
{
  publish(registrar, "firebase_auth");
}

void TrelmaneFirebaseCorePluginRegister(TrelmanePluginRegistrarRef registrar)
{
  publish(registrar, "firebase_core");
}

void TrelmaneSecureStoragePluginRegister(TrelmanePluginRegistrarRef registrar)
{
  publish(registrar, "secure_storage");
}

void TrelmaneUrlLauncherPluginRegister(TrelmanePluginRegistrarRef registrar)
{
  publish(registrar, "url_launcher");
}

void TrelmaneWebViewPluginRegister(TrelmanePluginRegistrarRef registrar)
{
  publish(registrar, "web_view");
}

void TrelmanePreferencesPluginRegister(TrelmanePluginRegistrarRef registrar)
{
  publish(registrar, "preferences");
}

void TrelmaneClipboardPluginRegister(TrelmanePluginRegistrarRef registrar)
{
  publish(registrar, "clipboard");
}

} // extern "C"

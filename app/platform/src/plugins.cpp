/*
 * Publishes each platform service to the plugin registrar under its type's serviceName. Each
 * register function builds its service in a function-local static, so calling it again publishes
 * the same object, and nothing here ever deletes one. The secure store is chosen from environment
 * switches: LockedSecureStore when TRELMANE_SECRETS_LOCKED is 1, otherwise the system store,
 * wrapped in a DelayedSecureStore when TRELMANE_SECRETS_DELAY_MS is positive.
 */
#include "trelmane/platform/plugins.h"

#include "delayed_secure_store.h"
#include "locked_secure_store.h"
#include "trelmane/platform/desktop_url_launcher.h"
#include "trelmane/platform/firebase_auth_client.h"
#include "trelmane/platform/system_secure_store.h"
#include "trelmane/platform/settings_preferences.h"
#include "trelmane/platform/system_clipboard.h"
#include "trelmane/platform/web_view.h"

namespace trelmane::platform {
namespace {

// Each plugin's service is made once and lives as long as the process (the registrar's
// contract): never destroyed, so nothing that resolved it is left dangling at shut-down.
template <class Service>
void publish(TrelmanePluginRegistrarRef registrar, Service *service)
{
  // The static_cast only compiles when Service derives from QObject.
  TrelmanePluginRegistrarPublishService(registrar, Service::serviceName, static_cast<QObject *>(service));
}

} // namespace

void registerFirebaseAuthPlugin(TrelmanePluginRegistrarRef registrar)
{
  // The static is initialised once and thread-safely, even when registration runs more than once.
  static SignInService *const client = new FirebaseAuthClient(FirebaseAuthSettings::fromEnvironment());
  publish(registrar, client);
}

void registerSecureStoragePlugin(TrelmanePluginRegistrarRef registrar)
{
  static SecureStore *const store = []() -> SecureStore * {
    const QString storeNamespace = QString::fromLatin1(systemSecureStoreNamespace);
    // qEnvironmentVariableIntValue gives 0 for an unset or non-numeric variable, so only the exact
    // value 1 selects the locked store.
    if (qEnvironmentVariableIntValue("TRELMANE_SECRETS_LOCKED") == 1)
      return new LockedSecureStore(storeNamespace);
    SecureStore *system = makeSystemSecureStore(storeNamespace);
    const int delayMs = qEnvironmentVariableIntValue("TRELMANE_SECRETS_DELAY_MS");
    // An unset, non-numeric, zero or negative delay leaves the system store as it is; e.g. 250
    // wraps it in a DelayedSecureStore given 250 ms.
    if (delayMs <= 0)
      return system;
    return new DelayedSecureStore(*system, std::chrono::milliseconds(delayMs));
  }();
  publish(registrar, store);
}

void registerPreferencesPlugin(TrelmanePluginRegistrarRef registrar)
{
  static Preferences *const preferences = new SettingsPreferences(SettingsPreferences::defaultFilePath());
  publish(registrar, preferences);
}

void registerUrlLauncherPlugin(TrelmanePluginRegistrarRef registrar)
{
  static UrlLauncher *const launcher = new DesktopUrlLauncher;
  publish(registrar, launcher);
}

void registerClipboardPlugin(TrelmanePluginRegistrarRef registrar)
{
  static Clipboard *const clipboard = new SystemClipboard;
  publish(registrar, clipboard);
}

void registerWebViewPlugin(TrelmanePluginRegistrarRef registrar)
{
  static WebViewService *const webView = new WebViewService;
  publish(registrar, webView);
}

} // namespace trelmane::platform

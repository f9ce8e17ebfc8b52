/*
 * Publishes test doubles through the standalone plugin registrar for each plugin name, under the
 * service class's own serviceName. TestDoubles publishes its four members on construction. The
 * sign-in service has no member, so it is published only through its free function.
 */
#include "test_doubles.h"

#include <trelmane/platform/plugins.h>
#include <trelmane_engine.h>

namespace trelmane::test {
namespace {

template <class Service>
void publish(const char *pluginName, Service *service)
{
  // The service is passed as a QObject, so every Service type must derive from QObject.
  TrelmanePluginRegistrarPublishService(TrelmaneGetStandalonePluginRegistrar(pluginName), Service::serviceName,
                                        static_cast<QObject *>(service));
}

} // namespace

void publishSignInService(platform::SignInService *service)
{
  publish(platform::kFirebaseAuthPlugin, service);
}

void publishSecureStore(platform::SecureStore *store)
{
  publish(platform::kSecureStoragePlugin, store);
}

void publishPreferences(platform::Preferences *preferences)
{
  publish(platform::kPreferencesPlugin, preferences);
}

void publishUrlLauncher(platform::UrlLauncher *launcher)
{
  publish(platform::kUrlLauncherPlugin, launcher);
}

void publishClipboard(platform::Clipboard *clipboard)
{
  publish(platform::kClipboardPlugin, clipboard);
}

TestDoubles::TestDoubles()
{
  publishSecureStore(&secureStore);
  publishPreferences(&preferences);
  publishUrlLauncher(&urlLauncher);
  publishClipboard(&clipboard);
}

// The registry holds guarded pointers: the members' destruction unpublishes them.
TestDoubles::~TestDoubles() = default;

} // namespace trelmane::test

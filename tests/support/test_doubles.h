// Tests publish doubles the way the host publishes its plugins: through the registrar of the
// plugin's name (a standalone one, as no engine runs), so the code under test resolves them
// with platform::secureStore() and the rest, unchanged.
#pragma once

#include "memory_clipboard.h"
#include "memory_preferences.h"
#include "memory_secure_store.h"
#include "recording_url_launcher.h"

#include <trelmane/platform/sign_in_service.h>

namespace trelmane::test {

// Each publishes under the service's name, replacing what was published before. The test keeps
// ownership; once the object is destroyed, resolving falls back to the stand-in.
void publishSignInService(platform::SignInService *service);
void publishSecureStore(platform::SecureStore *store);
void publishPreferences(platform::Preferences *preferences);
void publishUrlLauncher(platform::UrlLauncher *launcher);
void publishClipboard(platform::Clipboard *clipboard);

// One fresh double of each service, published on construction; destroying it unpublishes them.
class TestDoubles
{
public:
  TestDoubles();
  ~TestDoubles();
  TestDoubles(const TestDoubles &) = delete;
  TestDoubles &operator=(const TestDoubles &) = delete;

  MemorySecureStore secureStore;
  MemoryPreferences preferences;
  RecordingUrlLauncher urlLauncher;
  MemoryClipboard clipboard;
};

} // namespace trelmane::test

// How the application module reaches the platform services: each resolves what a plugin
// published, or, where none did, a stand-in (logged once) so that a missing plugin degrades a
// feature instead of crashing. Resolve on use rather than keeping the reference: a test or a
// host may publish another object later.
//
// The stand-ins: a sign-in service that throws AuthError("no-app") from every call, a secure store that throws SecureStoreError("the secure store is not
// available") on every call, preferences held in memory, a URL launcher that opens nothing,
// a clipboard that keeps its text in memory and a web view that shows no pages.
#pragma once

#include "trelmane/platform/clipboard.h"
#include "trelmane/platform/export.h"
#include "trelmane/platform/preferences.h"
#include "trelmane/platform/secure_store.h"
#include "trelmane/platform/sign_in_service.h"
#include "trelmane/platform/url_launcher.h"
#include "trelmane/platform/web_view.h"

#include <type_traits>

namespace trelmane::platform {

TRELMANE_PLATFORM_EXPORT SignInService &signInService();
TRELMANE_PLATFORM_EXPORT SecureStore &secureStore();
TRELMANE_PLATFORM_EXPORT Preferences &preferences();
TRELMANE_PLATFORM_EXPORT UrlLauncher &urlLauncher();
TRELMANE_PLATFORM_EXPORT Clipboard &clipboard();
TRELMANE_PLATFORM_EXPORT WebViewService &webView();

// Whether a plugin published the service (false: calls reach the stand-in).
TRELMANE_PLATFORM_EXPORT bool isPublished(const char *serviceName);

// The same by interface, for generic code: service<Preferences>().
template <class T>
T &service()
{
  if constexpr (std::is_same_v<T, SignInService>)
    return signInService();
  else if constexpr (std::is_same_v<T, SecureStore>)
    return secureStore();
  else if constexpr (std::is_same_v<T, Preferences>)
    return preferences();
  else if constexpr (std::is_same_v<T, UrlLauncher>)
    return urlLauncher();
  else if constexpr (std::is_same_v<T, Clipboard>)
    return clipboard();
  else if constexpr (std::is_same_v<T, WebViewService>)
    return webView();
  else
    static_assert(!sizeof(T), "not a platform service");
}

} // namespace trelmane::platform

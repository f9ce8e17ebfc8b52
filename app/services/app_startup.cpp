#include "services/app_startup.h"

#include "core/app_settings.h"
#include "services/auth_service.h"

#include <trelmane/platform/services.h>

#include "services/logging.h"

namespace trelmane::services {

bool firebaseInitialized = false;

QCoro::Task<> _initializeApp()
{
  try {
    co_await platform::signInService().initialize(core::appSettings().firebaseOptions);
    firebaseInitialized = true;
  } catch (const std::exception &error) {
    qCInfo(lcStartup).noquote() << QString::fromLatin1("Firebase init failed: ") + QString::fromUtf8(error.what());
    firebaseInitialized = false;
  }
  if (!firebaseInitialized)
    co_return;
  try {
    // A service of its own, not the one the providers hand out.
    AuthService auth;
    co_await auth.ensureSignedIn();
  } catch (const std::exception &error) {
    qCInfo(lcStartup).noquote() << QString::fromLatin1("Service init failed: ") + QString::fromUtf8(error.what());
  }
}

} // namespace trelmane::services

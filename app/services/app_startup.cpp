#include "services/app_startup.h"

#include "core/app_settings.h"
#include "services/auth_service.h"
#include "services/sign_in_session.h"

#include <trelmane/platform/services.h>

#include "services/logging.h"

namespace trelmane::services {

bool firebaseInitialized = false;

QCoro::Task<> _initializeApp()
{
  // Whatever asks for a user while this runs waits for it: a second sign-in beside this one
  // would make a second guest.
  SignInSession &session = SignInSession::instance();
  session.initialising();
  std::optional<platform::AuthError> failure;
  try {
    co_await platform::signInService().initialize(core::appSettings().firebaseOptions);
    firebaseInitialized = true;
  } catch (const std::exception &error) {
    qCInfo(lcStartup).noquote() << QString::fromLatin1("Firebase init failed: ") + QString::fromUtf8(error.what());
    firebaseInitialized = false;
    if (const auto *authError = dynamic_cast<const platform::AuthError *>(&error))
      failure = *authError;
    else
      failure = platform::AuthError(QStringLiteral("internal-error"), QString::fromUtf8(error.what()));
  }
  session.initialised(failure);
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

#include "screens/claws/claws_failure.h"

#include "core/app_localizations.h"
#include "screens/keyring_texts.h"
#include "services/api_client.h"

namespace trelmane::screens {
namespace {

const char *keyOf(const services::ApiError &error)
{
  const int status = error.status();
  if (status == 0)
    return error.isTimeOut() ? "claws.failureTimedOut" : "claws.failureUnreachable";
  if (status == 401 || status == 403)
    return "claws.failureSignIn";
  if (status >= 500)
    return "claws.failureServer";
  // A success status with a failure: the reply was not JSON or held no fleet.
  if (status >= 200 && status < 300)
    return "claws.failureUnreadable";
  return "claws.failureRefused";
}

// Nobody could be signed in to ask for the fleet: why, not a sign-in the server refused.
QString notSignedInText(const services::NotSignedIn &why)
{
  using Reason = services::NotSignedIn::Reason;
  switch (why.reason) {
  case Reason::accountService: return core::translated("claws.failureAccountService");
  case Reason::keyring:
    if (why.keyringLocked)
      return core::translated("claws.failureKeyringLocked");
    return core::translated("claws.failureKeyring").replace(QStringLiteral("{reason}"), keyringReason(false));
  case Reason::signedOut: return core::translated("claws.failureSignedOut");
  case Reason::refused:
    return core::translated(why.refusedGuest ? "claws.failureGuestRefused" : "claws.failureSignInRefused");
  case Reason::nobody:
  case Reason::unavailable: break;
  }
  return core::translated("claws.failureSignIn");
}

} // namespace

QString fleetFailureText(const std::exception_ptr &failure)
{
  try {
    if (failure)
      std::rethrow_exception(failure);
  } catch (const services::ApiError &error) {
    if (error.notSignedIn())
      return notSignedInText(*error.notSignedIn());
  } catch (...) {
  }
  return core::translated(fleetFailureKey(failure));
}

const char *fleetFailureKey(const std::exception_ptr &failure)
{
  try {
    if (failure)
      std::rethrow_exception(failure);
  } catch (const services::ApiError &error) {
    return keyOf(error);
  } catch (...) {
    // A claw record of the reply that does not read, or anything else that is not the network's.
  }
  return "claws.failureUnreadable";
}

} // namespace trelmane::screens

#include "screens/claws/claws_failure.h"

#include "core/app_localizations.h"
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

} // namespace

QString fleetFailureText(const std::exception_ptr &failure)
{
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

#include "services/gcp_auth_service.h"

#include "services/gcp_sign_in.h"

namespace trelmane::services {
namespace {

// Empty: the application's own sign-in, on the container's dialogs.
std::function<std::unique_ptr<GcpAuthService>()> &gcpFactory()
{
  static std::function<std::unique_ptr<GcpAuthService>()> factory;
  return factory;
}

} // namespace

const state::Provider<GcpAuthService *> gcpAuthServiceProvider{
    "gcpAuthServiceProvider", [](state::Ref ref) {
      if (gcpFactory())
        return holdSignInService(ref, gcpFactory()());
      return holdSignInService<GcpAuthService>(ref, std::make_unique<GcpSignIn>(*ref.read(signInDialogsProvider)));
    }};

void setGcpAuthServiceFactory(std::function<std::unique_ptr<GcpAuthService>()> factory)
{
  gcpFactory() = std::move(factory);
}

} // namespace trelmane::services

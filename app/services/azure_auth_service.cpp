#include "services/azure_auth_service.h"

#include "services/azure_sign_in.h"

namespace trelmane::services {
namespace {

// Empty: the application's own sign-in, on the container's dialogs.
std::function<std::unique_ptr<AzureAuthService>()> &azureFactory()
{
  static std::function<std::unique_ptr<AzureAuthService>()> factory;
  return factory;
}

} // namespace

const state::Provider<AzureAuthService *> azureAuthServiceProvider{
    "azureAuthServiceProvider", [](state::Ref ref) {
      if (azureFactory())
        return holdSignInService(ref, azureFactory()());
      return holdSignInService<AzureAuthService>(ref, std::make_unique<AzureSignIn>(*ref.read(signInDialogsProvider)));
    }};

void setAzureAuthServiceFactory(std::function<std::unique_ptr<AzureAuthService>()> factory)
{
  azureFactory() = std::move(factory);
}

} // namespace trelmane::services

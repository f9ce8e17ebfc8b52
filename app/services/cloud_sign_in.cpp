/*
 * Hands the state container the Azure and Google Cloud sign-in services. Each provider builds its
 * service from the factory set through setAzureAuthServiceFactory or setGcpAuthServiceFactory when
 * one is set, and otherwise from the application's own sign-in on the dialogs read from
 * signInDialogsProvider. The service is then wrapped in a QObject holder parented to the ref's
 * context, so the context's deletion of its children destroys it.
 */
#include "services/cloud_sign_in.h"

#include "services/azure_auth_service.h"
#include "services/gcp_auth_service.h"

#include <QObject>

namespace trelmane::services {
namespace {

// Empty: the application's own sign-ins, on the container's dialogs.
std::function<std::unique_ptr<AzureAuthService>()> &azureFactory()
{
  // A function-local static, built on first use; it stays empty until a setter stores a factory.
  static std::function<std::unique_ptr<AzureAuthService>()> factory;
  return factory;
}

std::function<std::unique_ptr<GcpAuthService>()> &gcpFactory()
{
  static std::function<std::unique_ptr<GcpAuthService>()> factory;
  return factory;
}

// The container owns QObjects only: each service lives in a small holder that goes with it.
template <class Service>
class Holder : public QObject
{
public:
  explicit Holder(std::unique_ptr<Service> service) : m_service(std::move(service)) {}
  Service *service() const { return m_service.get(); }

private:
  std::unique_ptr<Service> m_service;
};

template <class Service>
Service *hold(state::Ref ref, std::unique_ptr<Service> service)
{
  auto *holder = new Holder<Service>(std::move(service));
  // Once parented, the context deletes the holder and so the service, and the returned raw pointer
  // is valid only while that context lives.
  holder->setParent(ref.context());
  return holder->service();
}

} // namespace

const state::Provider<AzureAuthService *> azureAuthServiceProvider{
    "azureAuthServiceProvider", [](state::Ref ref) {
      if (azureFactory())
        return hold(ref, azureFactory()());
      // The explicit template argument keeps both branches returning AzureAuthService *; deducing
      // from unique_ptr<AzureSignIn> would give the lambda two return types.
      return hold<AzureAuthService>(ref, std::make_unique<AzureSignIn>(*ref.read(signInDialogsProvider)));
    }};
const state::Provider<GcpAuthService *> gcpAuthServiceProvider{
    "gcpAuthServiceProvider", [](state::Ref ref) {
      if (gcpFactory())
        return hold(ref, gcpFactory()());
      return hold<GcpAuthService>(ref, std::make_unique<GcpSignIn>(*ref.read(signInDialogsProvider)));
    }};

void setAzureAuthServiceFactory(std::function<std::unique_ptr<AzureAuthService>()> factory)
{
  // Storing an empty function brings back the default sign-in.
  azureFactory() = std::move(factory);
}

void setGcpAuthServiceFactory(std::function<std::unique_ptr<GcpAuthService>()> factory)
{
  gcpFactory() = std::move(factory);
}

} // namespace trelmane::services

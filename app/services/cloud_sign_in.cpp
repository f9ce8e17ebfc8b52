#include "services/cloud_sign_in.h"

#include <QObject>

namespace trelmane::services {
namespace {

// Until the web-view sign-ins are built, both say so instead of pretending to sign in.
class UnavailableAzureSignIn : public AzureAuthService
{
public:
  QCoro::Task<std::optional<AzureCredentials>> signIn() override
  {
    throw CloudSignInError("Microsoft sign-in is not available in this build");
    co_return std::nullopt;
  }
};

class UnavailableGcpSignIn : public GcpAuthService
{
public:
  QCoro::Task<QList<GcpProject>> signInAndGetProjects() override
  {
    throw CloudSignInError("Google sign-in is not available in this build");
    co_return {};
  }
};

std::function<std::unique_ptr<AzureAuthService>()> &azureFactory()
{
  static std::function<std::unique_ptr<AzureAuthService>()> factory = [] {
    return std::make_unique<UnavailableAzureSignIn>();
  };
  return factory;
}

std::function<std::unique_ptr<GcpAuthService>()> &gcpFactory()
{
  static std::function<std::unique_ptr<GcpAuthService>()> factory = [] {
    return std::make_unique<UnavailableGcpSignIn>();
  };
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
  holder->setParent(ref.context());
  return holder->service();
}

} // namespace

const state::Provider<AzureAuthService *> azureAuthServiceProvider{
    "azureAuthServiceProvider", [](state::Ref ref) { return hold(ref, azureFactory()()); }};
const state::Provider<GcpAuthService *> gcpAuthServiceProvider{
    "gcpAuthServiceProvider", [](state::Ref ref) { return hold(ref, gcpFactory()()); }};

void setAzureAuthServiceFactory(std::function<std::unique_ptr<AzureAuthService>()> factory)
{
  azureFactory() = std::move(factory);
}

void setGcpAuthServiceFactory(std::function<std::unique_ptr<GcpAuthService>()> factory)
{
  gcpFactory() = std::move(factory);
}

} // namespace trelmane::services

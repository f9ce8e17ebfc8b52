// Signing in to a cloud account to fill the provider credentials: Microsoft for an Azure
// subscription, Google for a Google Cloud project. The credentials screen calls these through
// their providers; tests put doubles in their place.
#pragma once

#include "state/provider.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace trelmane::services {

struct AzureCredentials {
  QString subscriptionId;
  QString tenantId; // possibly empty
  friend bool operator==(const AzureCredentials &, const AzureCredentials &) = default;
};

struct GcpProject {
  QString projectId;
  QString name;
  friend bool operator==(const GcpProject &, const GcpProject &) = default;
};

// What a sign-in throws when it fails; what() is the text the caller shows.
class CloudSignInError : public std::runtime_error
{
public:
  using std::runtime_error::runtime_error;
};

class AzureAuthService
{
public:
  virtual ~AzureAuthService() = default;
  // The chosen subscription, or none when the user closed the sign-in or the picker.
  virtual QCoro::Task<std::optional<AzureCredentials>> signIn() = 0;
};

class GcpAuthService
{
public:
  virtual ~GcpAuthService() = default;
  // The projects the signed-in account sees; possibly none.
  virtual QCoro::Task<QList<GcpProject>> signInAndGetProjects() = 0;
};

// Each provider yields the application's service, made by its factory on first read; a test sets
// a factory of doubles before that.
extern const state::Provider<AzureAuthService *> azureAuthServiceProvider;
extern const state::Provider<GcpAuthService *> gcpAuthServiceProvider;
void setAzureAuthServiceFactory(std::function<std::unique_ptr<AzureAuthService>()> factory);
void setGcpAuthServiceFactory(std::function<std::unique_ptr<GcpAuthService>()> factory);

} // namespace trelmane::services

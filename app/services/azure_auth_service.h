// Filling the Azure credentials of the provider credentials by signing in with a Microsoft
// account. The credentials screen calls it through its provider; tests put a double in its place.
#pragma once

#include "services/cloud_sign_in.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace trelmane::services {

struct AzureCredentials {
  QString subscriptionId;
  QString tenantId; // possibly empty
  friend bool operator==(const AzureCredentials &, const AzureCredentials &) = default;
};

class AzureAuthService
{
public:
  virtual ~AzureAuthService() = default;
  // The chosen subscription, or none when the user closed the sign-in or the picker.
  virtual QCoro::Task<std::optional<AzureCredentials>> signIn() = 0;
};

// Yields the application's service, made by its factory on first read; a test sets a factory of
// doubles before that.
extern const state::Provider<AzureAuthService *> azureAuthServiceProvider;
void setAzureAuthServiceFactory(std::function<std::unique_ptr<AzureAuthService>()> factory);

} // namespace trelmane::services

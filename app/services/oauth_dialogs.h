// What the cloud sign-ins show the user: the sign-in dialog with its web view, which ends with
// the redirect address the page was sent to (never loaded) or with nothing when closed, and the
// Azure subscription picker. The application's are the navigator's dialogs; tests fill the
// provider's factory with their own.
#pragma once

#include "state/provider.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace trelmane::services {

enum class SignInBrand { google, microsoft };

struct AzureSubscription {
  QString subscriptionId;
  QString displayName;
  QString tenantId;
  friend bool operator==(const AzureSubscription &, const AzureSubscription &) = default;
};

class SignInDialogs
{
public:
  virtual ~SignInDialogs() = default;
  virtual QCoro::Task<std::optional<QUrl>> authorize(SignInBrand brand, QUrl authorizationUrl, QString redirectUri) = 0;
  // The index of the chosen subscription, or none when the sheet was dismissed.
  virtual QCoro::Task<std::optional<int>> pickSubscription(QList<AzureSubscription> subscriptions) = 0;
};

extern const state::Provider<SignInDialogs *> signInDialogsProvider;
// Tests replace the navigator's dialogs before the provider is first read; an empty factory
// restores them.
void setSignInDialogsFactory(std::function<std::unique_ptr<SignInDialogs>()> factory);

} // namespace trelmane::services

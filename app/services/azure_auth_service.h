// The Microsoft sign-in that fills the Azure credentials: the code flow on the "common"
// authority in the sign-in dialog, the tenant read from the ID token, the subscriptions listed
// through Azure Resource Manager and one chosen (no picker for a single one). Every call is a
// fresh sign-in; the tokens serve the one list request and are dropped.
#pragma once

#include "services/cloud_sign_in.h"
#include "services/oauth_dialogs.h"
#include "services/oauth_http.h"

#include <QPointer>

namespace trelmane::services {

class AzureSignIn : public AzureAuthService
{
public:
  explicit AzureSignIn(SignInDialogs &dialogs);

  QCoro::Task<std::optional<AzureCredentials>> signIn() override;

  // The "tid" claim of an ID token's payload, read as the Microsoft platform writes it; none
  // when there is no token, it is not three parts, or the payload does not decode.
  static std::optional<QString> extractTenantFromIdToken(const std::optional<QString> &idToken);
  // One subscription per element of the list's "value" (none when it is absent); throws
  // CloudSignInError when the answer is not a JSON object or an element's member is not text.
  static QList<AzureSubscription> parseSubscriptions(const OAuthHttpReply &reply);

private:
  QCoro::Task<QList<AzureSubscription>> fetchSubscriptions(QString accessToken);

  SignInDialogs &m_dialogs;
};

} // namespace trelmane::services

// One OAuth 2.0 authorisation-code sign-in of a native client, with PKCE (S256) and a random
// state: the address the sign-in page opens at, the code read from the redirect the page was
// sent to, and the code's exchange for tokens. The state and the verifier live only in this
// object; nothing here is logged or kept.
#pragma once

#include "services/cloud_sign_in.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <optional>

namespace trelmane::services {

struct OAuthClient {
  QUrl authorizationEndpoint;
  QUrl tokenEndpoint;
  QString clientId;
  QString redirectUri;
  QString scope;
  // After client_id, response_type, redirect_uri and scope, in this order.
  QList<QPair<QString, QString>> extraParameters;
  // Microsoft's token endpoint wants the scope again.
  bool scopeInTokenRequest = false;
};

// The redirect said no (an error in place of a code), or did not answer this sign-in.
class OAuthError : public CloudSignInError
{
public:
  using CloudSignInError::CloudSignInError;
};

class OAuthSession
{
public:
  explicit OAuthSession(OAuthClient client);

  const OAuthClient &client() const { return m_client; }
  QUrl authorizationUrl() const;
  // Whether the web view was sent to the client's redirect address (not to be loaded).
  static bool isRedirect(const QUrl &url, const QString &redirectUri);
  // The code of a redirect meant for this session; none when the user declined on the consent
  // page (access_denied), their own choice as much as closing the dialog. Throws OAuthError for
  // another error answer, a state that is not this session's, or no code.
  std::optional<QString> codeFrom(const QUrl &redirect) const;
  // The token endpoint's JSON answer. Throws OAuthHttpError when it cannot be had.
  QCoro::Task<QJsonObject> exchange(QString code) const;

private:
  OAuthClient m_client;
  QString m_state;
  QString m_verifier;
};

// A claim of an ID token's payload, read without checking the signature (the token came
// straight from the token endpoint over its own connection); empty when it cannot be read.
QString idTokenClaim(const QString &idToken, const QString &claim);

} // namespace trelmane::services

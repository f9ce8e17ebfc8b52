// The two authorities the sign-ins use, from the settings: Google's installed-app client with
// the scopes of its caller, and the Microsoft identity platform's public client on the
// multi-tenant "common" authority. And the Google sign-in as Google Cloud uses it: an account
// with its tokens, or none when the user closed the dialog or declined on its page.
#pragma once

#include "core/app_settings.h"
#include "services/oauth_dialogs.h"
#include "services/oauth_flow.h"

namespace trelmane::services {

// Google's loopback redirect for desktop clients. Its installed-app custom scheme cannot be
// used: the web view drops a redirect to a scheme it does not know before any navigation is
// reported, so the dialog would never see the code. This address is caught and never loaded.
inline const QString googleRedirectUri = QStringLiteral("http://127.0.0.1/oauth2callback");
OAuthClient googleOAuthClient(const core::AppSettings &settings, const QString &scope);
inline const QString googleProfileScope = QStringLiteral("email profile openid");

QString microsoftRedirectUri(const core::AppSettings &settings);
QString azureScope(const core::AppSettings &settings);
OAuthClient microsoftOAuthClient(const core::AppSettings &settings);

struct GoogleAccount {
  QString email;
  QString accessToken;
  QString idToken;
};

// Throws OAuthError when the sign-in page answered with an error or a foreign state, and
// OAuthHttpError when the code could not be exchanged.
QCoro::Task<std::optional<GoogleAccount>> googleSignIn(SignInDialogs &dialogs, QString scope);

} // namespace trelmane::services

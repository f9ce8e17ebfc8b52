/*
 * Builds the OAuth client descriptions for Google and Microsoft from the application settings,
 * appending fixed endpoint paths to the configured base URLs, and runs the Google sign-in: the
 * dialog, the code taken from its redirect, the token exchange, then the e-mail read from the ID
 * token.
 */
#include "services/oauth_clients.h"

namespace trelmane::services {
namespace {

QUrl at(QUrl base, const char *path)
{
  // The path is appended rather than set, so a base path is kept; for example a base path "/x"
  // gives "/x/token".
  base.setPath(base.path() + QString::fromLatin1(path));
  return base;
}

} // namespace

OAuthClient googleOAuthClient(const core::AppSettings &settings, const QString &scope)
{
  OAuthClient client;
  client.authorizationEndpoint = at(settings.googleAccountsBaseUrl, "/o/oauth2/v2/auth");
  client.tokenEndpoint = at(settings.googleOAuth2BaseUrl, "/token");
  client.clientId = settings.googleOAuthClientId;
  client.redirectUri = googleRedirectUri;
  client.scope = scope;
  // access_type=offline asks Google for a refresh token as well; prompt=select_account makes
  // Google show the account chooser on every sign-in.
  client.extraParameters = {{QStringLiteral("access_type"), QStringLiteral("offline")},
                            {QStringLiteral("prompt"), QStringLiteral("select_account")}};
  return client;
}

QString microsoftRedirectUri(const core::AppSettings &settings)
{
  QUrl redirect = at(settings.microsoftLoginAuthority, "/common/oauth2/nativeclient");
  // The scheme becomes https whatever scheme the authority setting has.
  redirect.setScheme(QStringLiteral("https"));
  return redirect.toString();
}

QString azureScope(const core::AppSettings &settings)
{
  // The trailing slash is stripped so the join leaves a single slash before user_impersonation.
  return settings.azureResourceManagerUrl.toString(QUrl::StripTrailingSlash) +
         QStringLiteral("/user_impersonation openid profile");
}

OAuthClient microsoftOAuthClient(const core::AppSettings &settings)
{
  OAuthClient client;
  client.authorizationEndpoint = at(settings.microsoftLoginAuthority, "/common/oauth2/v2.0/authorize");
  client.tokenEndpoint = at(settings.microsoftLoginAuthority, "/common/oauth2/v2.0/token");
  client.clientId = settings.azureClientId;
  client.redirectUri = microsoftRedirectUri(settings);
  client.scope = azureScope(settings);
  // response_mode=query makes the authorization code arrive in the redirect address's query
  // string.
  client.extraParameters = {{QStringLiteral("response_mode"), QStringLiteral("query")}};
  client.scopeInTokenRequest = true;
  return client;
}

QCoro::Task<std::optional<GoogleAccount>> googleSignIn(SignInDialogs &dialogs, QString scope)
{
  const OAuthSession session(googleOAuthClient(core::appSettings(), scope));
  const std::optional<QUrl> redirect =
      co_await dialogs.authorize(SignInBrand::google, session.authorizationUrl(), session.client().redirectUri);
  // A closed dialog and a redirect from which codeFrom yields no code both end with no account,
  // before any token request.
  const std::optional<QString> code = redirect ? session.codeFrom(*redirect) : std::nullopt;
  if (!code)
    co_return std::nullopt;
  const QJsonObject tokens = co_await session.exchange(*code);
  GoogleAccount account;
  // Absent token members become empty strings, so callers must check accessToken themselves.
  account.accessToken = tokens.value(QLatin1String("access_token")).toString();
  account.idToken = tokens.value(QLatin1String("id_token")).toString();
  account.email = idTokenClaim(account.idToken, QStringLiteral("email"));
  co_return account;
}

} // namespace trelmane::services

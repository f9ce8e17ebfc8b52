/*
 * Answers the sign-in, token and resource-listing requests that LoopbackHttpServer hands to
 * handle(), which picks a method by HTTP method and path. The two authorisation-page routes answer
 * at once. Every other route passes through route(), which counts the request, applies the fault
 * set for that route and then calls consent(), token() or resource(). consent() stores a Grant
 * under a new one-time code. token() takes that grant back out, checks it and records an access
 * token. resource() accepts only such recorded tokens. A stalled request waits for stallsReleased,
 * which only the destructor emits.
 */
#include "oauth_standin.h"

#include "oauth_pages.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>
#include <QUuid>

namespace trelmane::tools {
namespace {

const QString google = QStringLiteral("google");
const QString microsoft = QStringLiteral("microsoft");

// A form body or query as name-value pairs; "+" is a space in both.
QHash<QString, QString> formFields(QByteArray encoded)
{
  QHash<QString, QString> fields;
  for (const QByteArray &pair : encoded.replace('+', ' ').split('&')) {
    if (pair.isEmpty())
      continue;
    const qsizetype equals = pair.indexOf('=');
    const QByteArray name = equals < 0 ? pair : pair.left(equals);
    const QByteArray value = equals < 0 ? QByteArray() : pair.mid(equals + 1);
    fields.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(name)),
                  QString::fromUtf8(QByteArray::fromPercentEncoding(value)));
  }
  return fields;
}

// URL-safe base64 with the trailing '=' removed. JWT segments and the S256 PKCE challenge are
// written this way.
QByteArray base64Url(const QByteArray &bytes)
{
  return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// The prefix followed by the 32 hex digits of a random UUID, with no braces or dashes.
QString randomToken(const char *prefix)
{
  return QString::fromLatin1(prefix) + QUuid::createUuid().toString(QUuid::Id128);
}

HttpResponse oauthError(int status, const char *error, const char *description)
{
  const QJsonObject body{{QStringLiteral("error"), QString::fromLatin1(error)},
                         {QStringLiteral("error_description"), QString::fromLatin1(description)}};
  return HttpResponse::json(status, QJsonDocument(body).toJson(QJsonDocument::Compact));
}

HttpResponse redirect(const QString &redirectUri, const QList<QPair<QString, QString>> &parameters)
{
  QByteArray location = redirectUri.toUtf8();
  char separator = location.contains('?') ? '&' : '?';
  for (const auto &[name, value] : parameters) {
    location += separator + QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    separator = '&';
  }
  HttpResponse response = HttpResponse::text(302, "Redirecting");
  response.headers.append({"Location", location});
  return response;
}

} // namespace

OAuthStandIn::OAuthStandIn(QObject *parent)
    : QObject(parent), m_server([this](HttpRequest request) { return handle(std::move(request)); })
{
}

OAuthStandIn::~OAuthStandIn()
{
  // Stalled requests end (with a failure) while their connections still exist. Their waits
  // resume through events queued to this object, which would go with it: deliver them now.
  m_closing = true;
  emit stallsReleased();
  // Runs only the queued slot calls posted to this object, which are the resumptions of the waits
  // released just above.
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

bool OAuthStandIn::listen(quint16 port)
{
  return m_server.listen(port);
}

QString OAuthStandIn::googleSubject(const QString &email)
{
  const QByteArray digest = QCryptographicHash::hash(email.trimmed().toLower().toUtf8(), QCryptographicHash::Sha256);
  return QStringLiteral("standin-") + QString::fromLatin1(digest.toHex().left(24));
}

// Only the exact method and path pairs are served; a right path with the wrong method gets 404.
// The authorisation pages skip route(), so they are neither counted nor subject to faults.
QCoro::Task<HttpResponse> OAuthStandIn::handle(HttpRequest request)
{
  const QByteArray &path = request.path;
  const bool get = request.method == "GET";
  const bool post = request.method == "POST";
  if (get && path == "/o/oauth2/v2/auth")
    co_return authorizationPage(google, request);
  if (get && path == "/common/oauth2/v2.0/authorize")
    co_return authorizationPage(microsoft, request);
  if (post && path == "/o/oauth2/v2/consent")
    co_return co_await route(Route::googleConsent, request);
  if (post && path == "/common/oauth2/v2.0/consent")
    co_return co_await route(Route::microsoftConsent, request);
  if (post && path == "/token")
    co_return co_await route(Route::googleToken, request);
  if (post && path == "/common/oauth2/v2.0/token")
    co_return co_await route(Route::microsoftToken, request);
  if (get && path == "/subscriptions")
    co_return co_await route(Route::subscriptions, request);
  if (get && path == "/v1/projects")
    co_return co_await route(Route::projects, request);
  co_return HttpResponse::text(404, "Not found");
}

QCoro::Task<HttpResponse> OAuthStandIn::route(Route route, const HttpRequest &request)
{
  // The count goes up before any fault applies, so stalled and failed requests are counted too.
  m_counts[route] += 1;
  const Fault fault = m_faults.value(route, Fault::none);
  // The wait lasts until the destructor emits stallsReleased; the request then ends with 503.
  if (fault == Fault::stall) {
    if (!m_closing)
      co_await qCoro(this, &OAuthStandIn::stallsReleased);
    co_return HttpResponse::text(503, "Stopped");
  }
  // fail and notJson are checked before the switch, so they act the same on every route.
  if (fault == Fault::fail)
    co_return oauthError(500, "server_error", "The stand-in was told to fail");
  if (fault == Fault::notJson) {
    HttpResponse page = HttpResponse::text(200, portalPage());
    page.contentType = "text/html; charset=utf-8";
    co_return page;
  }
  // Every other fault goes to the route's own handler. A kind the handler does not test, such as
  // empty on a consent route, changes nothing. On the token routes, refuse gives 400
  // invalid_grant.
  switch (route) {
  case Route::googleConsent: co_return consent(google, fault, request);
  case Route::microsoftConsent: co_return consent(microsoft, fault, request);
  case Route::googleToken:
  case Route::microsoftToken:
    if (fault == Fault::refuse)
      co_return oauthError(400, "invalid_grant", "The stand-in was told to refuse");
    co_return token(route == Route::googleToken ? google : microsoft, request);
  case Route::subscriptions:
  case Route::projects: co_return resource(route, fault, request);
  }
  co_return HttpResponse::text(404, "Not found");
}

HttpResponse OAuthStandIn::authorizationPage(const QString &authority, const HttpRequest &request)
{
  const QHash<QString, QString> query = formFields(request.query);
  for (const char *required : {"client_id", "redirect_uri", "scope", "state", "code_challenge"}) {
    if (query.value(QString::fromLatin1(required)).isEmpty())
      return HttpResponse::text(400, "invalid_request: " + QByteArray(required) + " is missing");
  }
  if (query.value(QStringLiteral("response_type")) != QLatin1String("code") ||
      query.value(QStringLiteral("code_challenge_method")) != QLatin1String("S256"))
    return HttpResponse::text(400, "invalid_request: a code with an S256 challenge is required");

  QList<QPair<QString, QString>> fields;
  for (const char *name : {"client_id", "redirect_uri", "scope", "state", "code_challenge"}) {
    const QString key = QString::fromLatin1(name);
    fields.append({key, query.value(key)});
  }
  const bool isGoogle = authority == google;
  HttpResponse page = HttpResponse::text(
      200,
      consentPage(isGoogle ? QStringLiteral("Sign in - Google Accounts") : QStringLiteral("Sign in to your account"),
                  isGoogle ? QStringLiteral("/o/oauth2/v2/consent") : QStringLiteral("/common/oauth2/v2.0/consent"),
                  fields, QStringLiteral("ada@example.com")));
  page.contentType = "text/html; charset=utf-8";
  return page;
}

// The checks run in this order: a missing redirect_uri gives 400; refuse or a "deny" decision
// redirects with access_denied; errorForCode redirects with server_error. Otherwise a grant is
// stored under a new code and the client is redirected with that code. State is echoed back except
// under wrongState, which sends a new "forged-" token, yet the grant is still stored.
HttpResponse OAuthStandIn::consent(const QString &authority, Fault fault, const HttpRequest &request)
{
  const QHash<QString, QString> form = formFields(request.body);
  const QString redirectUri = form.value(QStringLiteral("redirect_uri"));
  const QString state = form.value(QStringLiteral("state"));
  if (redirectUri.isEmpty())
    return HttpResponse::text(400, "invalid_request: redirect_uri is missing");
  if (fault == Fault::refuse || form.value(QStringLiteral("decision")) == QLatin1String("deny"))
    return redirect(redirectUri, {{QStringLiteral("error"), QStringLiteral("access_denied")},
                                  {QStringLiteral("error_description"), QStringLiteral("The user denied access")},
                                  {QStringLiteral("state"), state}});
  if (fault == Fault::errorForCode)
    return redirect(redirectUri,
                    {{QStringLiteral("error"), QStringLiteral("server_error")},
                     {QStringLiteral("error_description"), QStringLiteral("The sign-in could not be completed")},
                     {QStringLiteral("state"), state}});
  const QString code = randomToken("code-");
  // The grant records its authority, so the other authority's token endpoint rejects the code.
  m_grants.insert(code, Grant{authority, form.value(QStringLiteral("client_id")), redirectUri,
                              form.value(QStringLiteral("code_challenge")), form.value(QStringLiteral("scope")),
                              form.value(QStringLiteral("email")).trimmed()});
  return redirect(redirectUri,
                  {{QStringLiteral("code"), code},
                   {QStringLiteral("state"), fault == Fault::wrongState ? randomToken("forged-") : state}});
}

// Checks run in order: form content type, grant_type, then the code. Because the code is taken out
// before the client, redirect address and verifier are compared, any failed exchange still uses it
// up.
HttpResponse OAuthStandIn::token(const QString &authority, const HttpRequest &request)
{
  const QHash<QString, QString> form = formFields(request.body);
  if (!request.header("content-type").startsWith("application/x-www-form-urlencoded"))
    return oauthError(400, "invalid_request", "The body must be form-encoded");
  if (form.value(QStringLiteral("grant_type")) != QLatin1String("authorization_code"))
    return oauthError(400, "unsupported_grant_type", "Only authorization_code is served");
  // A code is good for one exchange, whatever its outcome.
  const std::optional<Grant> grant = m_grants.contains(form.value(QStringLiteral("code")))
                                         ? std::optional(m_grants.take(form.value(QStringLiteral("code"))))
                                         : std::nullopt;
  if (!grant || grant->authority != authority)
    return oauthError(400, "invalid_grant", "The code is unknown or used");
  if (grant->clientId != form.value(QStringLiteral("client_id")) ||
      grant->redirectUri != form.value(QStringLiteral("redirect_uri")))
    return oauthError(400, "invalid_grant", "The client or redirect address differs from the authorisation's");
  // S256 check: base64url(SHA-256(verifier)) must equal the challenge stored at consent. A missing
  // verifier is hashed as the empty string, so it fails unless the stored challenge matches that
  // hash.
  const QByteArray challenge = base64Url(
      QCryptographicHash::hash(form.value(QStringLiteral("code_verifier")).toUtf8(), QCryptographicHash::Sha256));
  if (challenge != grant->codeChallenge.toLatin1())
    return oauthError(400, "invalid_grant", "The code verifier does not match the challenge");

  const QString accessToken = randomToken(authority == google ? "ya29.standin-" : "eyJ0eXAi.standin-");
  // Stored as authority, a space, then the granted scope, e.g. "google openid email"; resource()
  // reads both parts from this string.
  m_accessTokens.insert(accessToken, authority + QLatin1Char(' ') + grant->scope);
  const QJsonObject reply{{QStringLiteral("access_token"), accessToken},
                          {QStringLiteral("token_type"), QStringLiteral("Bearer")},
                          {QStringLiteral("expires_in"), 3599},
                          {QStringLiteral("scope"), grant->scope},
                          {QStringLiteral("id_token"), QString::fromLatin1(idToken(*grant))}};
  return HttpResponse::json(200, QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

// A bearer token not found in m_accessTokens maps to "", which satisfies neither test.
// /subscriptions takes any Microsoft token. /v1/projects takes a Google token whose scope contains
// "auth/cloud-platform.read-only" anywhere. Checks run in order: token (401), refuse (403), query
// parameter (400), then the list.
HttpResponse OAuthStandIn::resource(Route route, Fault fault, const HttpRequest &request)
{
  const QHash<QString, QString> query = formFields(request.query);
  const QByteArray authorization = request.header("authorization");
  const QString granted =
      authorization.startsWith("Bearer ") ? m_accessTokens.value(QString::fromLatin1(authorization.mid(7))) : QString();
  const bool subscriptions = route == Route::subscriptions;
  const bool allowed = subscriptions ? granted.startsWith(microsoft + QLatin1Char(' '))
                                     : granted.startsWith(google + QLatin1Char(' ')) &&
                                           granted.contains(QLatin1String("auth/cloud-platform.read-only"));
  if (!allowed)
    return oauthError(401, "invalid_token", "The access token is missing, unknown or lacks the scope");
  if (fault == Fault::refuse)
    return oauthError(403, "forbidden", "The caller may not list these resources");
  if (subscriptions) {
    if (query.value(QStringLiteral("api-version")) != QLatin1String("2022-12-01"))
      return oauthError(400, "InvalidApiVersionParameter", "The api-version is missing or not served");
    // With empty, "value" is still present, as an empty array.
    const QJsonObject reply{{QStringLiteral("value"), fault == Fault::empty ? QJsonArray() : m_subscriptions}};
    return HttpResponse::json(200, QJsonDocument(reply).toJson(QJsonDocument::Compact));
  }
  if (query.value(QStringLiteral("filter")) != QLatin1String("lifecycleState:ACTIVE"))
    return oauthError(400, "INVALID_ARGUMENT", "Only the active projects are listed here");
  QJsonObject reply;
  // "projects" is left out entirely when it would be empty, whether from the fault or from an
  // empty configured list.
  if (fault != Fault::empty && !m_projects.isEmpty())
    reply.insert(QStringLiteral("projects"), m_projects);
  return HttpResponse::json(200, QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

QByteArray OAuthStandIn::idToken(const Grant &grant) const
{
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  const QString email = grant.email.isEmpty() ? QStringLiteral("ada@example.com") : grant.email;
  QJsonObject claims{{QStringLiteral("aud"), grant.clientId},
                     {QStringLiteral("sub"), googleSubject(email)},
                     {QStringLiteral("email"), email},
                     {QStringLiteral("name"), email.section(QLatin1Char('@'), 0, 0)},
                     {QStringLiteral("iat"), now},
                     {QStringLiteral("exp"), now + 3600}};
  if (grant.authority == google) {
    claims.insert(QStringLiteral("iss"), QStringLiteral("https://accounts.google.com"));
    claims.insert(QStringLiteral("azp"), grant.clientId);
    claims.insert(QStringLiteral("email_verified"), true);
  } else {
    claims.insert(QStringLiteral("iss"), QStringLiteral("https://login.microsoftonline.com/%1/v2.0").arg(m_tenantId));
    claims.insert(QStringLiteral("preferred_username"), email);
    if (!m_tenantId.isEmpty())
      claims.insert(QStringLiteral("tid"), m_tenantId);
  }
  // Unsigned: nothing checks a signature here, and the account-service emulator reads the claims only.
  const QJsonObject header{{QStringLiteral("alg"), QStringLiteral("RS256")},
                           {QStringLiteral("typ"), QStringLiteral("JWT")},
                           {QStringLiteral("kid"), QStringLiteral("standin")}};
  return base64Url(QJsonDocument(header).toJson(QJsonDocument::Compact)) + '.' +
         base64Url(QJsonDocument(claims).toJson(QJsonDocument::Compact)) + '.' + base64Url("not signed");
}

} // namespace trelmane::tools

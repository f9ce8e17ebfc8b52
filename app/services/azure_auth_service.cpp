/*
 * Runs the Microsoft sign-in for Azure and turns it into credentials. signIn opens the
 * authorization dialog, exchanges the returned code for tokens, lists the subscriptions with the
 * access token and lets the user pick one. The tenant comes from the ID token's payload when it
 * can be read, and otherwise from the chosen subscription. Closing the dialog or the picker yields
 * absent, while a missing access token, a failed or malformed listing, or an empty one throws
 * CloudSignInError.
 */
#include "services/azure_auth_service.h"

#include "services/oauth_clients.h"
#include "services/oauth_http.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringDecoder>

namespace trelmane::services {
namespace {

// decodeURIComponent: every "%" starts two hex digits, and the bytes they give are UTF-8.
std::optional<QString> decodeUriComponent(const QByteArray &text)
{
  // Every escape is checked before decoding, so one "%" without two hex digits after it fails the
  // whole text: for "a%4" (size 3, i=1), i+2=3 reaches the size and gives none.
  for (qsizetype i = text.indexOf('%'); i >= 0; i = text.indexOf('%', i + 1)) {
    if (i + 2 >= text.size() || !isxdigit(uchar(text[i + 1])) || !isxdigit(uchar(text[i + 2])))
      return std::nullopt;
  }
  // Stateless keeps each decode on its own; an invalid UTF-8 sequence sets hasError and drops the
  // result.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString decoded = utf8.decode(QByteArray::fromPercentEncoding(text));
  if (utf8.hasError())
    return std::nullopt;
  return decoded;
}

QString member(const QJsonObject &element, const char *key)
{
  const QJsonValue value = element.value(QLatin1String(key));
  // An absent member reads as empty text, but a present one of any other kind, null included,
  // fails the whole listing.
  if (value.isUndefined())
    return {};
  if (!value.isString())
    throw CloudSignInError("Failed to fetch subscriptions");
  return value.toString();
}

} // namespace

AzureSignIn::AzureSignIn(SignInDialogs &dialogs) : m_dialogs(dialogs) {}

std::optional<QString> AzureSignIn::extractTenantFromIdToken(const std::optional<QString> &idToken)
{
  if (!idToken)
    return std::nullopt;
  const QStringList parts = idToken->split(QLatin1Char('.'));
  if (parts.size() != 3)
    return std::nullopt;
  // Base64url payloads come without padding, which is put back to a multiple of four: a
  // 22-character payload gains two "=".
  QByteArray payload = parts[1].toLatin1();
  while (payload.size() % 4 != 0)
    payload += '=';
  const auto bytes =
      QByteArray::fromBase64Encoding(payload, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
  if (!bytes)
    return std::nullopt;
  // Each byte is one character, and only ASCII survives the URI decoding that follows.
  for (const char byte : *bytes) {
    if (uchar(byte) > 127)
      return std::nullopt;
  }
  const std::optional<QString> text = decodeUriComponent(*bytes);
  if (!text)
    return std::nullopt;
  // The claim is found by pattern in the decoded text rather than parsed as JSON, and the first
  // match wins.
  static const QRegularExpression tid(QStringLiteral("\"tid\"\\s*:\\s*\"([^\"]+)\""));
  const QRegularExpressionMatch match = tid.match(*text);
  if (!match.hasMatch())
    return std::nullopt;
  return match.captured(1);
}

QList<AzureSubscription> AzureSignIn::parseSubscriptions(const OAuthHttpReply &reply)
{
  const QJsonValue list = replyObject(reply, "Failed to fetch subscriptions").value(QLatin1String("value"));
  // An absent or null "value" becomes an empty array below, so the listing is empty rather than
  // failed.
  if (!list.isUndefined() && !list.isNull() && !list.isArray())
    throw CloudSignInError("Failed to fetch subscriptions");
  QList<AzureSubscription> subscriptions;
  for (const QJsonValue &element : list.toArray()) {
    if (!element.isObject())
      throw CloudSignInError("Failed to fetch subscriptions");
    const QJsonObject object = element.toObject();
    subscriptions.append({member(object, "subscriptionId"), member(object, "displayName"), member(object, "tenantId")});
  }
  return subscriptions;
}

QCoro::Task<QList<AzureSubscription>> AzureSignIn::fetchSubscriptions(QString accessToken)
{
  QUrl url = core::appSettings().azureResourceManagerUrl;
  // The path is appended to whatever path the setting holds, while setQuery replaces any query it
  // had.
  url.setPath(url.path() + QStringLiteral("/subscriptions"));
  url.setQuery(QStringLiteral("api-version=2022-12-01"));
  const OAuthHttpReply reply = co_await oauthGet(url, accessToken);
  // Any status but 200 fails before the body is looked at.
  if (reply.status != 200)
    throw CloudSignInError("Failed to fetch subscriptions");
  co_return parseSubscriptions(reply);
}

QCoro::Task<std::optional<AzureCredentials>> AzureSignIn::signIn()
{
  const OAuthSession session(microsoftOAuthClient(core::appSettings()));
  const std::optional<QUrl> redirect =
      co_await m_dialogs.authorize(SignInBrand::microsoft, session.authorizationUrl(), session.client().redirectUri);
  // No redirect, which means the dialog was closed, or no code in it ends with absent before any
  // token exchange.
  const std::optional<QString> code = redirect ? session.codeFrom(*redirect) : std::nullopt;
  if (!code)
    co_return std::nullopt;
  const QJsonObject tokens = co_await session.exchange(*code);
  const QJsonValue accessToken = tokens.value(QLatin1String("access_token"));
  if (!accessToken.isString() || accessToken.toString().isEmpty())
    throw CloudSignInError("The Microsoft sign-in returned no access token");
  const QJsonValue idToken = tokens.value(QLatin1String("id_token"));
  // Without an ID token, or with one whose tenant cannot be read, the tenant stays absent and the
  // subscription's tenantId is used instead.
  const std::optional<QString> tenant =
      extractTenantFromIdToken(idToken.isString() ? std::optional(idToken.toString()) : std::nullopt);

  const QList<AzureSubscription> subscriptions = co_await fetchSubscriptions(accessToken.toString());
  // Failing here on an empty listing keeps the index below in range.
  if (subscriptions.isEmpty())
    throw CloudSignInError("No Azure subscriptions found");
  // With a single subscription chosen stays 0 and no picker is shown; a picker that returns absent
  // ends the sign-in with absent.
  std::optional<int> chosen = 0;
  if (subscriptions.size() > 1)
    chosen = co_await m_dialogs.pickSubscription(subscriptions);
  if (!chosen)
    co_return std::nullopt;
  const AzureSubscription &subscription = subscriptions.at(*chosen);
  co_return AzureCredentials{subscription.subscriptionId, tenant ? *tenant : subscription.tenantId};
}

} // namespace trelmane::services

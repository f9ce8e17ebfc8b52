/*
 * Checks a bearer ID token in two stages. claimsOf decodes the middle part of the three-part
 * token. verify then checks its audience, issuer, expiry and subject against the settings and the
 * clock, and asks the account service's accounts:lookup (built by lookupRequest and lookupBody)
 * whether that user still exists. A confirmed subject is cached in m_confirmed under the raw token
 * together with the token's expiry, so repeat calls skip the network until then.
 */
#include "id_token_verifier.h"

#include <QCoroNetworkReply>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QScopedPointer>
#include <QUrlQuery>

namespace trelmane::tools {
namespace {

std::optional<QJsonObject> claimsOf(const QByteArray &token)
{
  // Any token without exactly two dots is refused; only the middle part is ever decoded.
  const QList<QByteArray> parts = token.split('.');
  if (parts.size() != 3)
    return std::nullopt;
  const QByteArray payload =
      QByteArray::fromBase64(parts[1], QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
  const QJsonDocument claims = QJsonDocument::fromJson(payload);
  if (!claims.isObject())
    return std::nullopt;
  return claims.object();
}

QNetworkRequest lookupRequest(const IdTokenSettings &settings)
{
  QUrl url = settings.identityToolkitBase;
  url.setPath(url.path() + QStringLiteral("/accounts:lookup"));
  url.setQuery(QUrlQuery{{QStringLiteral("key"), settings.apiKey}});
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
  // The timeout is in milliseconds, so a lookup that stalls for 10 seconds is aborted.
  request.setTransferTimeout(10000);
  return request;
}

QByteArray lookupBody(const QByteArray &token)
{
  QJsonObject body;
  body.insert(QLatin1String("idToken"), QString::fromLatin1(token));
  return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

} // namespace

IdTokenVerifier::IdTokenVerifier(IdTokenSettings settings, QObject *parent)
    : QObject(parent), m_settings(std::move(settings))
{
}

QCoro::Task<std::optional<QString>> IdTokenVerifier::verify(QByteArray token, QString *why)
{
  // The reason is written only when the caller passed somewhere to put it.
  const auto refuse = [why](const char *reason) -> std::optional<QString> {
    if (why)
      *why = QString::fromLatin1(reason);
    return std::nullopt;
  };
  // The injectable clock lets callers fix "now" for the expiry and cache checks.
  const QDateTime now = m_settings.clock ? m_settings.clock() : QDateTime::currentDateTimeUtc();
  const std::optional<QJsonObject> claims = claimsOf(token);
  if (!claims)
    co_return refuse("not an ID token");
  const QString issuer = QString::fromLatin1("https://securetoken.google.com/") + m_settings.projectId;
  if (claims->value(QLatin1String("aud")).toString() != m_settings.projectId ||
      claims->value(QLatin1String("iss")).toString() != issuer)
    co_return refuse("issued for another project");
  const QDateTime expires =
      QDateTime::fromSecsSinceEpoch(qint64(claims->value(QLatin1String("exp")).toDouble()), Qt::UTC);
  if (expires <= now)
    co_return refuse("expired");
  const QString subject = claims->value(QLatin1String("sub")).toString();
  if (subject.isEmpty())
    co_return refuse("no subject");
  // A cache hit counts only while the cached expiry is still after now. Stale entries stay in the
  // map but are ignored, so those tokens fall through to the checks again.
  if (auto known = m_confirmed.constFind(token); known != m_confirmed.constEnd() && known->second > now)
    co_return known->first;

  // The reply is released with deleteLater when the coroutine leaves this scope, including on each
  // early co_return below.
  QScopedPointer<QNetworkReply, QScopedPointerDeleteLater> reply(
      m_network.post(lookupRequest(m_settings), lookupBody(token)));
  co_await reply.get();
  if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
    co_return refuse("not known to the account service");
  const QJsonArray users = QJsonDocument::fromJson(reply->readAll()).object().value(QLatin1String("users")).toArray();
  // Only the first user in the answer is compared with the token's subject.
  if (users.isEmpty() || users.first().toObject().value(QLatin1String("localId")).toString() != subject)
    co_return refuse("not known to the account service");
  // The cache is filled only after every check has passed, so a refused token is always looked up
  // again.
  m_confirmed.insert(token, qMakePair(subject, expires));
  co_return subject;
}

} // namespace trelmane::tools

/*
 * Sends the sign-ins' HTTP requests and turns each answer into either a reply or an
 * OAuthHttpError. oauthGet and oauthPostForm each create their own network manager and build the
 * request through request(). They hand the pending reply to finish, which waits for it and keeps a
 * 2xx answer's status, body and content type; any other answer is thrown with the text from
 * describeFailure. replyObject turns a body into a JSON object or a readable error. formBody and
 * formFields encode and decode the name/value lists used for forms and redirect queries.
 */
#include "services/oauth_http.h"

#include "core/app_settings.h"
#include "core/delete_later.h"

#include <QCoroNetworkReply>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

#include <memory>

namespace trelmane::services {
namespace {

QNetworkRequest request(const QUrl &url)
{
  QNetworkRequest request(url);
  // A token endpoint that redirects is misconfigured; following it could carry the code on.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  // The setting's count is used as milliseconds, the unit setTransferTimeout takes;
  // describeFailure divides the same count by 1000 to show seconds.
  request.setTransferTimeout(int(core::appSettings().signInRequestTimeout.count()));
  return request;
}

// Only what identifies the failure: the address without its query, the status and an OAuth
// error's own code and description.
QString describeFailure(const QUrl &url, QNetworkReply &reply, int status, const QByteArray &body)
{
  // Query and user info are cut so that anything carried in the address never reaches the message.
  const QString where = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toString();
  // Nothing here aborts a request: a cancelled one is one that ran out of time.
  if (status == 0 && reply.error() == QNetworkReply::OperationCanceledError)
    return QStringLiteral("%1 did not answer within %2 s")
        .arg(where)
        .arg(double(core::appSettings().signInRequestTimeout.count()) / 1000.0);
  // Status 0 means no HTTP answer arrived at all, so Qt's own error text is the only description.
  if (status == 0)
    return QStringLiteral("%1 could not be reached: %2").arg(where, reply.errorString());
  QString text = QStringLiteral("%1 answered HTTP %2").arg(where).arg(status);
  const QJsonObject answer = QJsonDocument::fromJson(body).object();
  const QJsonValue error = answer.value(QLatin1String("error"));
  // Two error shapes are read: an object with code and message, or a string error with
  // error_description beside it. With {"error":"invalid_grant","error_description":"bad code"} and
  // status 400, the text ends "answered HTTP 400 (invalid_grant: bad code)". A body that is not a
  // JSON object adds nothing.
  const QString code = error.isObject() ? error.toObject().value(QLatin1String("code")).toString() : error.toString();
  const QString description = error.isObject() ? error.toObject().value(QLatin1String("message")).toString()
                                               : answer.value(QLatin1String("error_description")).toString();
  if (!code.isEmpty())
    text += QStringLiteral(" (%1%2)").arg(code, description.isEmpty() ? QString() : QStringLiteral(": ") + description);
  return text;
}

QCoro::Task<OAuthHttpReply> finish(QUrl url, core::LaterPtr<QNetworkAccessManager> network, QNetworkReply *sent)
{
  // finish holds the reply from here on. network, taken by value, stays in the coroutine frame
  // until finish returns, so the manager is kept while its reply is awaited.
  const core::LaterPtr<QNetworkReply> reply(sent);
  co_await reply.get();
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // The body is read only while the reply is still open; otherwise an empty body is passed on.
  const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
  // Redirects are not followed, so a 3xx answer lands here as a failure, just like a 4xx or 5xx.
  if (status < 200 || status >= 300)
    throw OAuthHttpError(describeFailure(url, *reply, status, body).toStdString());
  co_return OAuthHttpReply{status, body, reply->rawHeader("Content-Type")};
}

} // namespace

QCoro::Task<OAuthHttpReply> oauthGet(QUrl url, QString bearerToken)
{
  core::LaterPtr<QNetworkAccessManager> network(new QNetworkAccessManager);
  QNetworkRequest get = request(url);
  // An empty token sends no Authorization header at all.
  if (!bearerToken.isEmpty())
    get.setRawHeader("Authorization", "Bearer " + bearerToken.toUtf8());
  QNetworkReply *reply = network->get(get);
  co_return co_await finish(std::move(url), std::move(network), reply);
}

QCoro::Task<OAuthHttpReply> oauthPostForm(QUrl url, QByteArray form)
{
  core::LaterPtr<QNetworkAccessManager> network(new QNetworkAccessManager);
  QNetworkRequest post = request(url);
  post.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
  QNetworkReply *reply = network->post(post, form);
  co_return co_await finish(std::move(url), std::move(network), reply);
}

QJsonObject replyObject(const OAuthHttpReply &reply, const char *failure)
{
  QJsonParseError parsed;
  const QJsonDocument document = QJsonDocument::fromJson(reply.body, &parsed);
  if (document.isObject())
    return document.object();
  // The type is named only when it reads as one, since the text is shown as it is.
  static const QRegularExpression mediaType(QStringLiteral("^[A-Za-z0-9.+-]{1,40}/[A-Za-z0-9.+-]{1,60}$"));
  // Parameters after ';' are dropped and the case is folded, so "Text/HTML; charset=UTF-8" becomes
  // "text/html".
  const QString type = QString::fromLatin1(reply.contentType).section(QLatin1Char(';'), 0, 0).trimmed().toLower();
  QString instead = QStringLiteral("the answer was not JSON");
  // If the body parsed but is not an object (a top-level array, say), or is labelled as JSON, it
  // is called not a JSON object. Otherwise the media type is named only when it matches the
  // pattern above; failing that, the message stays generic.
  if (parsed.error == QJsonParseError::NoError || type.endsWith(QLatin1String("json")))
    instead = QStringLiteral("the answer was not a JSON object");
  else if (mediaType.match(type).hasMatch())
    instead = QStringLiteral("the answer was %1, not JSON").arg(type);
  throw OAuthHttpError(QStringLiteral("%1: %2").arg(QString::fromLatin1(failure), instead).toStdString());
}

QByteArray formBody(const QList<QPair<QString, QString>> &fields)
{
  QByteArray body;
  for (const auto &[name, value] : fields) {
    if (!body.isEmpty())
      body += '&';
    // toPercentEncoding keeps only unreserved characters, so '+', '&' and '=' in a value become
    // %2B, %26 and %3D, and only a space turns into '+'. For example, the pair q and "a+b c" gives
    // q=a%2Bb+c.
    body +=
        QUrl::toPercentEncoding(name).replace("%20", "+") + '=' + QUrl::toPercentEncoding(value).replace("%20", "+");
  }
  return body;
}

QList<QPair<QString, QString>> formFields(const QByteArray &encoded)
{
  QList<QPair<QString, QString>> fields;
  // Empty pieces, as in "a=1&&b=2" or after a trailing '&', are skipped. Duplicate names are all
  // kept, in order.
  for (QByteArray pair : encoded.split('&')) {
    if (pair.isEmpty())
      continue;
    // '+' becomes a space before percent decoding, so an encoded %2B still decodes to a literal
    // '+'.
    pair.replace('+', ' ');
    // Splits at the first '=' only, so a value may itself contain '='. A piece without any '='
    // gives an empty value.
    const qsizetype equals = pair.indexOf('=');
    fields.append(
        {QString::fromUtf8(QByteArray::fromPercentEncoding(equals < 0 ? pair : pair.left(equals))),
         QString::fromUtf8(QByteArray::fromPercentEncoding(equals < 0 ? QByteArray() : pair.mid(equals + 1)))});
  }
  return fields;
}

} // namespace trelmane::services

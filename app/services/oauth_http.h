// The one way the cloud sign-ins reach their outside parties: a plain client (no base address,
// no bearer of the backend's), no redirects followed, one time-out, and failures thrown with a
// text that names the address and status but never a token, a code or a body's secret.
#pragma once

#include "services/cloud_sign_in.h"

#include <QByteArray>
#include <QCoroTask>
#include <QJsonObject>
#include <QUrl>

namespace trelmane::services {

struct OAuthHttpReply {
  int status = 0;
  QByteArray body;
  QByteArray contentType; // as the answer named it, parameters included
};

// A failure of the request itself: no answer (none within the sign-in's time-out included), a
// status outside 200-299, or an answer that is not the JSON object asked for.
class OAuthHttpError : public CloudSignInError
{
public:
  using CloudSignInError::CloudSignInError;
};

// GET with "Authorization: Bearer <token>" when a token is given.
QCoro::Task<OAuthHttpReply> oauthGet(QUrl url, QString bearerToken);
// POST of a form (application/x-www-form-urlencoded) built by formBody.
QCoro::Task<OAuthHttpReply> oauthPostForm(QUrl url, QByteArray form);

// The answer's body as a JSON object. Anything else (a captive portal's or a proxy's page
// answered in the party's place, say) throws OAuthHttpError: `failure`, then what came instead.
QJsonObject replyObject(const OAuthHttpReply &reply, const char *failure);

// "a=1&b=two+words": values encoded as an HTML form does, a space becoming "+".
QByteArray formBody(const QList<QPair<QString, QString>> &fields);
// The reverse, for queries and forms; "+" reads as a space.
QList<QPair<QString, QString>> formFields(const QByteArray &encoded);

} // namespace trelmane::services

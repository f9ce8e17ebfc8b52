/*
 * Signs the user in with Google for read-only Cloud Platform access, then lists the account's
 * active projects from Cloud Resource Manager with that access token. signInAndGetProjects turns a
 * cancelled sign-in or an empty token into CloudSignInError before any request; fetchProjects
 * builds the request and rejects any reply other than 200; parseProjects checks the JSON shape
 * element by element.
 */
#include "services/gcp_auth_service.h"

#include "services/oauth_clients.h"
#include "services/oauth_http.h"

#include <QJsonArray>
#include <QJsonObject>

namespace trelmane::services {
namespace {

QString member(const QJsonObject &element, const char *key)
{
  const QJsonValue value = element.value(QLatin1String(key));
  // An absent member gives an empty string; any present value that is not a string fails the whole
  // list.
  if (value.isUndefined())
    return {};
  if (!value.isString())
    throw CloudSignInError("The project list could not be read");
  return value.toString();
}

} // namespace

GcpSignIn::GcpSignIn(SignInDialogs &dialogs) : m_dialogs(dialogs) {}

QList<GcpProject> GcpSignIn::parseProjects(const OAuthHttpReply &reply)
{
  const QJsonValue list = replyObject(reply, "The project list could not be read").value(QLatin1String("projects"));
  // A missing or null "projects" passes, and toArray on it yields an empty array, so the result is
  // an empty list.
  if (!list.isUndefined() && !list.isNull() && !list.isArray())
    throw CloudSignInError("The project list could not be read");
  QList<GcpProject> projects;
  for (const QJsonValue &element : list.toArray()) {
    if (!element.isObject())
      throw CloudSignInError("The project list could not be read");
    projects.append({member(element.toObject(), "projectId"), member(element.toObject(), "name")});
  }
  return projects;
}

QCoro::Task<QList<GcpProject>> GcpSignIn::fetchProjects(QString accessToken)
{
  QUrl url = core::appSettings().googleCloudResourceManagerUrl;
  // The path is appended to the configured base's own path, so a base with a path prefix keeps it.
  url.setPath(url.path() + QStringLiteral("/v1/projects"));
  // setQuery replaces any query the base URL carried.
  url.setQuery(QStringLiteral("filter=lifecycleState:ACTIVE"));
  const OAuthHttpReply reply = co_await oauthGet(url, accessToken);
  // The reply body goes into the message, so the server's own error text reaches the caller.
  if (reply.status != 200)
    throw CloudSignInError(("Failed to fetch projects: " + QString::fromUtf8(reply.body)).toStdString());
  co_return parseProjects(reply);
}

QCoro::Task<QList<GcpProject>> GcpSignIn::signInAndGetProjects()
{
  const std::optional<GoogleAccount> account = co_await googleSignIn(m_dialogs, scope);
  if (!account)
    throw CloudSignInError("Sign in cancelled");
  if (account->accessToken.isEmpty())
    throw CloudSignInError("Failed to get access token");
  co_return co_await fetchProjects(account->accessToken);
}

} // namespace trelmane::services

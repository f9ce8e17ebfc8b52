/*
 * Answers each request of the loopback HTTP server in the coroutine handle(): it records the
 * request, matches its route, applies the route's fault or the every-route one (delay, then
 * status), checks the bearer token, creates a user's state on their first accepted request and
 * hands it to answer(), which checks body and claw id before asking the claw routes, then the
 * configuration routes. Faults, users and the request log may change while a request waits.
 */
#include "backend_server.h"

#include "demo_fleet.h"
#include "logging.h"

#include <QCoroTimer>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QTimer>

namespace trelmane::tools {
namespace {

// Every route, each area's in turn.
const QStringList &routes()
{
  // Built once; claw routes come first, and match() takes the first pattern that fits.
  static const QStringList all = clawRoutes() + configurationRoutes();
  return all;
}

} // namespace

// m_verifier reads m_settings.idTokens, which works because m_settings is declared, and so built,
// before it.
BackendServer::BackendServer(BackendSettings settings, QObject *parent)
    : QObject(parent), m_settings(std::move(settings)),
      m_http([this](HttpRequest request) { return handle(std::move(request)); }), m_verifier(m_settings.idTokens)
{
}

bool BackendServer::listen(quint16 port)
{
  return m_http.listen(port);
}

void BackendServer::setFault(const QString &route, BackendFault fault)
{
  Q_ASSERT_X(route == kEveryRoute || routes().contains(route), "BackendServer::setFault", "no such route");
  // insert replaces an earlier fault for the same route; the assert checks only in debug builds.
  m_faults.insert(route, fault);
}

void BackendServer::setRefusingConnections(bool refusing)
{
  if (refusing == m_refusing)
    return;
  m_refusing = refusing;
  if (refusing)
    m_http.close();
  else if (!m_http.listen(m_http.port()))
    qCWarning(lcBackend) << "cannot listen on port" << m_http.port() << "again";
}

void BackendServer::clearFaults()
{
  m_faults.clear();
}

QList<QJsonObject> BackendServer::claws(const QString &uid) const
{
  // value() gives an empty list for an unknown user without creating one, while setClaws creates
  // the user, so a user seeded that way never gets the demo fleet.
  return m_users.value(uid).claws;
}

void BackendServer::setClaws(const QString &uid, QList<QJsonObject> claws)
{
  m_users[uid].claws = std::move(claws);
}

std::optional<QPair<QString, QStringList>> BackendServer::match(const QByteArray &method, const QStringList &segments)
{
  for (const QString &route : routes()) {
    const qsizetype space = route.indexOf(QLatin1Char(' '));
    if (route.left(space) != QLatin1String(method))
      continue;
    // "POST /claws/{id}/start" against the segments claws, abc, start: the counts match, {id}
    // takes "abc" and the rest compare equal, giving the parameters [abc].
    const QStringList pattern = route.mid(space + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (pattern.size() != segments.size())
      continue;
    QStringList parameters;
    bool matches = true;
    for (qsizetype i = 0; i < pattern.size() && matches; ++i) {
      if (pattern[i].startsWith(QLatin1Char('{')))
        parameters.append(segments[i]);
      else
        matches = pattern[i] == segments[i];
    }
    if (matches)
      return qMakePair(route, parameters);
  }
  return std::nullopt;
}

QCoro::Task<HttpResponse> BackendServer::handle(HttpRequest request)
{
  // The coroutine can resume after the server is gone (after the timer or the token check), so
  // members are reached only while self is set.
  QPointer<BackendServer> self(this);
  ++m_underWay;
  // Every way out of this coroutine counts the request as answered, if there is still a count.
  const auto answered = qScopeGuard([self] {
    if (self)
      --self->m_underWay;
  });
  // Recorded first, so requests met by a fault or a 401 are in the log too; uid is filled in
  // later.
  m_requests.append({request.method, request.path, request.query, request.header("authorization"), request.body, {}});
  const qsizetype recorded = m_requests.size() - 1;
  // If clearRequests() runs during an await, `recorded` no longer names this entry; comparing
  // m_clears keeps the uid from being written into the wrong one.
  const quint64 clears = m_clears;
  QString user;
  const std::optional<QPair<QString, QStringList>> route = match(request.method, request.segments());
  const QString pattern = route ? route->first : QString();
  // The one place where faults meet a request: the route's own, else the one for every route.
  const BackendFault fault = m_faults.value(pattern, m_faults.value(kEveryRoute));
  if (fault.delayMs > 0) {
    QTimer delay;
    delay.setSingleShot(true);
    delay.start(fault.delayMs);
    co_await delay;
    if (!self)
      co_return HttpResponse::json(503, "{}");
  }

  Answer answer;
  // A fault status skips the token check and the route, yet still passes through faultyResponse,
  // so "500,text" sends the failure as text.
  if (fault.status) {
    answer = {fault.status, failure(QString::fromLatin1("fault switched on for this route"))};
  } else {
    const QByteArray authorization = request.header("authorization");
    std::optional<QString> uid;
    QString why = QString::fromLatin1("no bearer token");
    // 7 is the length of "Bearer "; any other scheme keeps the reason "no bearer token".
    if (authorization.startsWith("Bearer "))
      uid = co_await m_verifier.verify(authorization.mid(7), &why);
    if (!self)
      co_return HttpResponse::json(503, "{}");
    if (uid) {
      user = *uid;
      if (clears == m_clears)
        m_requests[recorded].uid = user;
    }
    if (!uid) {
      answer = {401, failure(QString::fromLatin1("unauthorized: ") + why)};
    } else if (!route) {
      answer = {404, failure(QString::fromLatin1("no such route"))};
    } else {
      const bool newUser = !m_users.contains(*uid);
      UserState &user = m_users[*uid];
      // The demo fleet is seeded only when the user's state is created here.
      if (newUser && m_settings.demoFleet)
        seedDemoFleet(user, m_settings.demoGatewayToken);
      // Copied on every request, so setProvisioning reaches existing users from their next
      // request.
      user.provisioningSettings = m_settings.provisioning;
      answer = this->answer(user, route->first, route->second, request);
    }
  }
  // The user, not the token: whose account each request reached can be read off the log.
  qCInfo(lcBackend).noquote() << request.method << request.path << answer.status
                              << (user.isEmpty() ? QStringLiteral("no user") : QStringLiteral("user ") + user);
  // For an unknown path `pattern` is empty, so malformed-record leaves the body alone.
  co_return faultyResponse(pattern, answer.status, answer.body, fault);
}

Answer BackendServer::answer(UserState &state, const QString &route, const QStringList &parameters,
                             const HttpRequest &request) const
{
  // An empty or invalid body gives a null document, which fails the object check below.
  const QJsonDocument document = QJsonDocument::fromJson(request.body);
  static const QStringList withBody = {QStringLiteral("POST /claws"),
                                       QStringLiteral("POST /claws/{id}/provision-logs"),
                                       QStringLiteral("PUT /claws/{id}/agent-config"),
                                       QStringLiteral("POST /claws/{id}/mount"),
                                       QStringLiteral("PUT /provider-configs"),
                                       QStringLiteral("PUT /cloud-storage"),
                                       QStringLiteral("POST /cloud-storage/sync")};
  if (withBody.contains(route) && !document.isObject())
    return {400, failure(QStringLiteral("the body must be a JSON object"))};
  // Only patterns with {id} are checked, with the claw id as their first parameter; "{provider}"
  // routes are not checked here.
  if (route.contains(QLatin1String("{id}")) && state.clawIndex(parameters.value(0)) < 0)
    return {404, failure(QStringLiteral("no such claw"))};

  const RouteCall call{route, parameters, document.object(), request, &m_backupScript, m_settings.requireProviderToken};
  if (std::optional<Answer> answer = answerClawRoute(state, call))
    return *answer;
  if (std::optional<Answer> answer = answerConfigurationRoute(state, call))
    return *answer;
  return {404, failure(QStringLiteral("no such route"))};
}

} // namespace trelmane::tools

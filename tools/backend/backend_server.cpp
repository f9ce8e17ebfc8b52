#include "backend_server.h"

#include <QCoroTimer>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>

Q_LOGGING_CATEGORY(lcBackend, "trelmane.tools.backend", QtInfoMsg)

namespace trelmane::tools {
namespace {

const QStringList routes = {
    QStringLiteral("GET /claws"),
    QStringLiteral("POST /claws"),
    QStringLiteral("POST /claws/{id}/start"),
    QStringLiteral("POST /claws/{id}/stop"),
    QStringLiteral("DELETE /claws/{id}"),
    QStringLiteral("DELETE /claws/{id}/force"),
    QStringLiteral("POST /claws/{id}/provision-progress"),
    QStringLiteral("POST /claws/{id}/provision-logs"),
    QStringLiteral("PUT /claws/{id}/agent-config"),
    QStringLiteral("GET /claws/{id}/mount"),
    QStringLiteral("POST /claws/{id}/mount"),
    QStringLiteral("DELETE /claws/{id}/mount"),
    QStringLiteral("GET /provider-configs"),
    QStringLiteral("PUT /provider-configs"),
    QStringLiteral("DELETE /provider-configs/{provider}"),
    QStringLiteral("PUT /cloud-storage"),
    QStringLiteral("DELETE /cloud-storage/{storage}"),
    QStringLiteral("POST /cloud-storage/sync"),
    QStringLiteral("GET /cloud-storage/sync/status"),
};

QJsonObject envelope(const QJsonValue &data = QJsonValue::Undefined)
{
  QJsonObject body{{QStringLiteral("success"), true}};
  if (!data.isUndefined())
    body.insert(QStringLiteral("data"), data);
  return body;
}

QJsonObject failure(const QString &message)
{
  return {{QStringLiteral("success"), false}, {QStringLiteral("message"), message}};
}

QString newId()
{
  return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString nowText()
{
  return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

QJsonArray listOf(const QMap<QString, QJsonObject> &objects)
{
  QJsonArray list;
  for (const QJsonObject &object : objects)
    list.append(object);
  return list;
}

HttpResponse respond(int status, const QJsonValue &body, const BackendFault &fault)
{
  if (fault.malformedBody)
    return HttpResponse::json(status, "{\"success\": true, \"data\": [");
  QJsonValue sent = body;
  if (fault.nullData && sent.isObject()) {
    QJsonObject object = sent.toObject();
    object.insert(QStringLiteral("data"), QJsonValue::Null);
    sent = object;
  }
  const QByteArray text = sent.isArray() ? QJsonDocument(sent.toArray()).toJson(QJsonDocument::Compact)
                                         : QJsonDocument(sent.toObject()).toJson(QJsonDocument::Compact);
  return fault.textContentType ? HttpResponse::text(status, text) : HttpResponse::json(status, text);
}

} // namespace

BackendServer::BackendServer(BackendSettings settings, QObject *parent)
    : QObject(parent), m_settings(std::move(settings)),
      m_http([this](HttpRequest request) { return handle(std::move(request)); }),
      m_verifier(m_settings.idTokens)
{
}

bool BackendServer::listen(quint16 port)
{
  return m_http.listen(port);
}

void BackendServer::setFault(const QString &route, BackendFault fault)
{
  Q_ASSERT_X(routes.contains(route), "BackendServer::setFault", "no such route");
  m_faults.insert(route, fault);
}

void BackendServer::clearFaults()
{
  m_faults.clear();
}

QList<QJsonObject> BackendServer::claws(const QString &uid) const
{
  return m_users.value(uid).claws;
}

void BackendServer::setClaws(const QString &uid, QList<QJsonObject> claws)
{
  m_users[uid].claws = std::move(claws);
}

std::optional<QPair<QString, QStringList>> BackendServer::match(const QByteArray &method, const QStringList &segments)
{
  for (const QString &route : routes) {
    const qsizetype space = route.indexOf(QLatin1Char(' '));
    if (route.left(space) != QLatin1String(method))
      continue;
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
  QPointer<BackendServer> self(this);
  m_requests.append({request.method, request.path, request.query, request.header("authorization"), request.body});
  const std::optional<QPair<QString, QStringList>> route = match(request.method, request.segments());
  const BackendFault fault = route ? m_faults.value(route->first) : BackendFault();
  if (fault.delayMs > 0) {
    QTimer delay;
    delay.setSingleShot(true);
    delay.start(fault.delayMs);
    co_await delay;
    if (!self)
      co_return HttpResponse::json(503, "{}");
  }

  const QByteArray authorization = request.header("authorization");
  std::optional<QString> uid;
  QString why = QString::fromLatin1("no bearer token");
  if (authorization.startsWith("Bearer "))
    uid = co_await m_verifier.verify(authorization.mid(7), &why);
  if (!self)
    co_return HttpResponse::json(503, "{}");

  Answer answer;
  if (!uid) {
    answer = {401, failure(QString::fromLatin1("unauthorized: ") + why)};
  } else if (!route) {
    answer = {404, failure(QString::fromLatin1("no such route"))};
  } else if (fault.status) {
    answer = {fault.status, failure(QString::fromLatin1("fault switched on for this route"))};
  } else {
    answer = this->answer(m_users[*uid], route->first, route->second, request);
  }
  qCInfo(lcBackend).noquote() << request.method << request.path << answer.status;
  co_return respond(answer.status, answer.body, fault);
}

qsizetype BackendServer::clawIndex(const UserState &state, const QString &clawId) const
{
  for (qsizetype i = 0; i < state.claws.size(); ++i) {
    if (state.claws[i].value(QLatin1String("id")).toString() == clawId)
      return i;
  }
  return -1;
}

BackendServer::Answer BackendServer::answer(UserState &state, const QString &route, const QStringList &parameters,
                                            const HttpRequest &request)
{
  const QJsonDocument document = QJsonDocument::fromJson(request.body);
  const QJsonObject body = document.object();
  static const QStringList withBody = {
      QStringLiteral("POST /claws"), QStringLiteral("POST /claws/{id}/provision-logs"),
      QStringLiteral("PUT /claws/{id}/agent-config"), QStringLiteral("POST /claws/{id}/mount"),
      QStringLiteral("PUT /provider-configs"), QStringLiteral("PUT /cloud-storage"),
      QStringLiteral("POST /cloud-storage/sync")};
  const bool needsBody = withBody.contains(route);
  if (needsBody && !document.isObject())
    return {400, failure(QStringLiteral("the body must be a JSON object"))};

  const QString id = parameters.value(0);
  const qsizetype claw = route.contains(QLatin1String("{id}")) ? clawIndex(state, id) : -1;
  if (route.contains(QLatin1String("{id}")) && claw < 0)
    return {404, failure(QStringLiteral("no such claw"))};

  if (route == QLatin1String("GET /claws")) {
    QJsonArray list;
    for (const QJsonObject &each : state.claws)
      list.append(each);
    return {200, envelope(list)};
  }
  if (route == QLatin1String("POST /claws")) {
    const QString name = body.value(QLatin1String("name")).toString();
    const QString provider = body.value(QLatin1String("provider")).toString();
    if (name.isEmpty() || provider.isEmpty())
      return {400, failure(QStringLiteral("name and provider are required"))};
    const QJsonObject token = body.value(QLatin1String("providerToken")).toObject();
    QJsonObject created{{QStringLiteral("id"), newId()},
                        {QStringLiteral("name"), name},
                        {QStringLiteral("provider"), provider},
                        {QStringLiteral("status"), QStringLiteral("configuring")},
                        {QStringLiteral("planId"), body.value(QLatin1String("planId"))},
                        {QStringLiteral("location"), body.value(QLatin1String("location"))},
                        {QStringLiteral("priceMonthly"), body.value(QLatin1String("priceMonthly"))},
                        {QStringLiteral("appTypes"), body.value(QLatin1String("appTypes"))},
                        {QStringLiteral("deploymentMethod"), body.value(QLatin1String("deploymentMethod"))},
                        {QStringLiteral("createdAt"), nowText()}};
    if (body.contains(QLatin1String("storageConfigId")))
      created.insert(QStringLiteral("storageConfigId"), body.value(QLatin1String("storageConfigId")));
    state.claws.append(created);
    return {201, envelope(QJsonObject{{QStringLiteral("id"), created.value(QLatin1String("id"))},
                                      {QStringLiteral("tokenSource"), token.isEmpty() ? QStringLiteral("cloud") : QStringLiteral("user")}})};
  }
  if (route == QLatin1String("POST /claws/{id}/start") || route == QLatin1String("POST /claws/{id}/stop")) {
    const bool start = route.endsWith(QLatin1String("start"));
    state.claws[claw].insert(QStringLiteral("status"), start ? QStringLiteral("running") : QStringLiteral("stopped"));
    return {200, envelope()};
  }
  if (route == QLatin1String("DELETE /claws/{id}") || route == QLatin1String("DELETE /claws/{id}/force")) {
    state.claws.removeAt(claw);
    state.mounts.remove(id);
    state.provisionLogs.remove(id);
    state.agentConfigs.remove(id);
    return {200, envelope()};
  }
  if (route == QLatin1String("POST /claws/{id}/provision-progress")) {
    const QJsonObject &record = state.claws[claw];
    const QString status = record.value(QLatin1String("status")).toString();
    return {200, envelope(QJsonObject{{QStringLiteral("clawId"), id},
                                      {QStringLiteral("status"), status},
                                      {QStringLiteral("logs"), state.provisionLogs.value(id)}})};
  }
  if (route == QLatin1String("POST /claws/{id}/provision-logs")) {
    const QJsonValue entries = body.value(QLatin1String("logEntries"));
    if (!entries.isArray())
      return {400, failure(QStringLiteral("logEntries must be a list"))};
    QJsonArray &log = state.provisionLogs[id];
    for (const QJsonValue &entry : entries.toArray())
      log.append(entry);
    return {200, envelope()};
  }
  if (route == QLatin1String("PUT /claws/{id}/agent-config")) {
    state.agentConfigs.insert(id, body);
    return {200, envelope()};
  }
  if (route == QLatin1String("GET /claws/{id}/mount")) {
    QJsonObject status{{QStringLiteral("mounted"), state.mounts.contains(id)}};
    if (state.mounts.contains(id))
      status.insert(QStringLiteral("storageConfigId"), state.mounts.value(id));
    return {200, envelope(status)};
  }
  if (route == QLatin1String("POST /claws/{id}/mount")) {
    const QString storage = body.value(QLatin1String("storageConfigId")).toString();
    if (!state.cloudStorage.contains(storage))
      return {404, failure(QStringLiteral("no such storage remote"))};
    state.mounts.insert(id, storage);
    return {200, envelope(QJsonObject{{QStringLiteral("mounted"), true}, {QStringLiteral("storageConfigId"), storage}})};
  }
  if (route == QLatin1String("DELETE /claws/{id}/mount")) {
    state.mounts.remove(id);
    return {200, envelope()};
  }
  if (route == QLatin1String("GET /provider-configs"))
    return {200, envelope(listOf(state.providerConfigs))};
  if (route == QLatin1String("PUT /provider-configs")) {
    const QString provider = body.value(QLatin1String("provider")).toString();
    if (provider.isEmpty() || !body.value(QLatin1String("tokens")).isObject())
      return {400, failure(QStringLiteral("provider and tokens are required"))};
    state.providerConfigs.insert(provider, QJsonObject{{QStringLiteral("provider"), provider},
                                                       {QStringLiteral("tokens"), body.value(QLatin1String("tokens"))}});
    return {200, envelope()};
  }
  if (route == QLatin1String("DELETE /provider-configs/{provider}")) {
    if (!state.providerConfigs.remove(id))
      return {404, failure(QStringLiteral("no such provider configuration"))};
    return {200, envelope()};
  }
  if (route == QLatin1String("PUT /cloud-storage")) {
    const QString storage = body.value(QLatin1String("id")).toString();
    if (storage.isEmpty() || body.value(QLatin1String("type")).toString().isEmpty())
      return {400, failure(QStringLiteral("id and type are required"))};
    QJsonObject stored = body;
    stored.insert(QStringLiteral("updatedAt"), nowText());
    state.cloudStorage.insert(storage, stored);
    return {200, envelope(stored)};
  }
  if (route == QLatin1String("DELETE /cloud-storage/{storage}")) {
    if (!state.cloudStorage.remove(id))
      return {404, failure(QStringLiteral("no such storage remote"))};
    return {200, envelope()};
  }
  if (route == QLatin1String("POST /cloud-storage/sync")) {
    const QString storage = body.value(QLatin1String("storageConfigId")).toString();
    if (!state.cloudStorage.contains(storage) || clawIndex(state, body.value(QLatin1String("clawId")).toString()) < 0)
      return {404, failure(QStringLiteral("no such claw or storage remote"))};
    const QString backupId = newId();
    state.backups.insert(backupId, QJsonObject{{QStringLiteral("backupId"), backupId},
                                               {QStringLiteral("clawId"), body.value(QLatin1String("clawId"))},
                                               {QStringLiteral("storageConfigId"), storage},
                                               {QStringLiteral("status"), QStringLiteral("running")},
                                               {QStringLiteral("startedAt"), nowText()}});
    return {200, envelope(QJsonObject{{QStringLiteral("backupId"), backupId}})};
  }
  if (route == QLatin1String("GET /cloud-storage/sync/status")) {
    const QString backupId = QUrlQuery(QString::fromUtf8(request.query)).queryItemValue(QStringLiteral("backupId"), QUrl::FullyDecoded);
    if (backupId.isEmpty())
      return {200, envelope(listOf(state.backups))};
    if (!state.backups.contains(backupId))
      return {404, failure(QStringLiteral("no such backup"))};
    return {200, envelope(state.backups.value(backupId))};
  }
  return {404, failure(QStringLiteral("no such route"))};
}

} // namespace trelmane::tools

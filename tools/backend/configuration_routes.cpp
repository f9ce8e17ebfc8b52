// The configuration's routes: a claw's agent configuration and storage mount, provider
// credentials, cloud-storage remotes and their backups.
#include "backend_state.h"

#include <QUrlQuery>

namespace trelmane::tools {
namespace {

// A backup record as the backend lists it, just started.
QJsonObject startedBackup(const QString &backupId, const QString &clawId, const QString &storage)
{
  // A single timestamp fills both startedAt and createdAt, so the two match exactly; the result
  // fields stay null until advanceBackup fills them.
  const QString now = nowText();
  return {{QStringLiteral("id"), backupId},
          {QStringLiteral("clawId"), clawId},
          {QStringLiteral("storageConfigId"), storage},
          {QStringLiteral("status"), QStringLiteral("running")},
          {QStringLiteral("fileSize"), QJsonValue::Null},
          {QStringLiteral("filePath"), QJsonValue::Null},
          {QStringLiteral("errorMessage"), QJsonValue::Null},
          {QStringLiteral("startedAt"), now},
          {QStringLiteral("completedAt"), QJsonValue::Null},
          {QStringLiteral("createdAt"), now}};
}

// One status read of a running backup: it runs on for the reads its script gives it, then ends.
void advanceBackup(UserState &state, const QString &backupId)
{
  // Only backups still in runningBackups move. Once a backup is erased from there, later reads
  // leave its record as it is.
  const auto running = state.runningBackups.find(backupId);
  if (running == state.runningBackups.end())
    return;
  // The count is post-decremented, so runningPolls 2 answers "running" on two reads (2 to 1, then
  // 1 to 0) and the backup finishes on the third read.
  if (running->runningPolls-- > 0)
    return;
  // The status route checks that the backup exists before calling here, so this finds the record
  // the sync route inserted.
  QJsonObject &backup = state.backups[backupId];
  if (running->fails) {
    backup.insert(QStringLiteral("status"), QStringLiteral("failed"));
    // Without a message, errorMessage stays null, as startedBackup set it.
    if (running->failureMessage)
      backup.insert(QStringLiteral("errorMessage"), *running->failureMessage);
  } else {
    backup.insert(QStringLiteral("status"), QStringLiteral("completed"));
    backup.insert(QStringLiteral("fileSize"), 1536);
    backup.insert(
        QStringLiteral("filePath"),
        QStringLiteral("backups/%1/%2.tar.gz").arg(backup.value(QLatin1String("clawId")).toString(), backupId));
    backup.insert(QStringLiteral("completedAt"), nowText());
  }
  // Erasing ends the run, which fixes the record's final status from here on.
  state.runningBackups.erase(running);
}

// The claw's record tells whether storage is mounted into it, as the fleet list shows it.
void markMounted(UserState &state, const QString &clawId, bool mounted)
{
  // An unknown claw id is skipped, but the caller has already changed state.mounts by then.
  if (const qsizetype at = state.clawIndex(clawId); at >= 0)
    state.claws[at].insert(QStringLiteral("storageMountEnabled"), mounted);
}

} // namespace

// `{provider}` and `{storage}` also arrive as parameter 0, which is read below as `id`.
const QStringList &configurationRoutes()
{
  static const QStringList routes = {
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
  return routes;
}

std::optional<Answer> answerConfigurationRoute(UserState &state, const RouteCall &call)
{
  const QString &route = call.route;
  const QJsonObject &body = call.body;
  // On the provider and storage routes, `id` holds a provider name or a storage id rather than a
  // claw id.
  const QString id = call.parameters.value(0);

  if (route == QLatin1String("PUT /claws/{id}/agent-config")) {
    // The body replaces any earlier configuration for the claw and is stored as sent.
    state.agentConfigs.insert(id, body);
    return Answer{200, envelope()};
  }
  if (route == QLatin1String("GET /claws/{id}/mount")) {
    // `mounts` maps a claw id to the id of the storage remote mounted into that claw.
    QJsonObject status{{QStringLiteral("mounted"), state.mounts.contains(id)}};
    if (state.mounts.contains(id))
      status.insert(QStringLiteral("storageConfigId"), state.mounts.value(id));
    return Answer{200, envelope(status)};
  }
  if (route == QLatin1String("POST /claws/{id}/mount")) {
    const QString storage = body.value(QLatin1String("storageConfigId")).toString();
    // Only a stored remote can be mounted; a missing storageConfigId reads as an empty string.
    if (!state.cloudStorage.contains(storage))
      return Answer{404, failure(QStringLiteral("no such storage remote"))};
    // Mounting again replaces the claw's earlier storage remote.
    state.mounts.insert(id, storage);
    markMounted(state, id, true);
    return Answer{
        200, envelope(QJsonObject{{QStringLiteral("mounted"), true}, {QStringLiteral("storageConfigId"), storage}})};
  }
  if (route == QLatin1String("DELETE /claws/{id}/mount")) {
    // Unmounting a claw that has no mount still answers 200.
    state.mounts.remove(id);
    markMounted(state, id, false);
    return Answer{200, envelope()};
  }
  if (route == QLatin1String("GET /provider-configs"))
    return Answer{200, envelope(listOf(state.providerConfigs))};
  if (route == QLatin1String("PUT /provider-configs")) {
    const QString provider = body.value(QLatin1String("provider")).toString();
    // `tokens` must be a JSON object; a string, an array or a missing value is refused.
    if (provider.isEmpty() || !body.value(QLatin1String("tokens")).isObject())
      return Answer{400, failure(QStringLiteral("provider and tokens are required"))};
    // Tokens are stored per provider, replacing any earlier ones. POST /claws reads this map when
    // a provider token is required.
    state.providerConfigs.insert(provider,
                                 QJsonObject{{QStringLiteral("provider"), provider},
                                             {QStringLiteral("tokens"), body.value(QLatin1String("tokens"))}});
    return Answer{200, envelope()};
  }
  if (route == QLatin1String("DELETE /provider-configs/{provider}")) {
    // remove returns the number of entries removed, so 0 means the provider is unknown and the
    // route answers 404.
    if (!state.providerConfigs.remove(id))
      return Answer{404, failure(QStringLiteral("no such provider configuration"))};
    return Answer{200, envelope()};
  }
  if (route == QLatin1String("PUT /cloud-storage")) {
    const QString storage = body.value(QLatin1String("id")).toString();
    if (storage.isEmpty() || body.value(QLatin1String("type")).toString().isEmpty())
      return Answer{400, failure(QStringLiteral("id and type are required"))};
    QJsonObject stored = body;
    // The whole body is stored with an updatedAt stamp. Putting an existing id replaces that
    // remote, and the answer echoes the stored record.
    stored.insert(QStringLiteral("updatedAt"), nowText());
    state.cloudStorage.insert(storage, stored);
    return Answer{200, envelope(stored)};
  }
  if (route == QLatin1String("DELETE /cloud-storage/{storage}")) {
    if (!state.cloudStorage.remove(id))
      return Answer{404, failure(QStringLiteral("no such storage remote"))};
    return Answer{200, envelope()};
  }
  if (route == QLatin1String("POST /cloud-storage/sync")) {
    const QString storage = body.value(QLatin1String("storageConfigId")).toString();
    const QString clawId = body.value(QLatin1String("clawId")).toString();
    // Both the claw and the storage remote must already exist before a backup starts.
    if (!state.cloudStorage.contains(storage) || state.clawIndex(clawId) < 0)
      return Answer{404, failure(QStringLiteral("no such claw or storage remote"))};
    const QString backupId = newId();
    state.backups.insert(backupId, startedBackup(backupId, clawId, storage));
    // A script sent with the call decides how many reads stay "running" and whether the backup
    // fails; otherwise a default BackupScript is used.
    state.runningBackups.insert(backupId, call.backupScript ? *call.backupScript : BackupScript());
    return Answer{200, envelope(QJsonObject{{QStringLiteral("backupId"), backupId}})};
  }
  if (route == QLatin1String("GET /cloud-storage/sync/status")) {
    // backupId comes from the URL query, fully percent-decoded.
    const QString backupId =
        QUrlQuery(QString::fromUtf8(call.request.query)).queryItemValue(QStringLiteral("backupId"), QUrl::FullyDecoded);
    // Without a backupId, the route lists every backup and advances none of them.
    if (backupId.isEmpty())
      return Answer{200, envelope(listOf(state.backups))};
    if (!state.backups.contains(backupId))
      return Answer{404, failure(QStringLiteral("no such backup"))};
    // Each status read that names a backup moves it on by one read, so the client's polling is
    // what drives it to completion.
    advanceBackup(state, backupId);
    return Answer{200, envelope(state.backups.value(backupId))};
  }
  return std::nullopt;
}

} // namespace trelmane::tools

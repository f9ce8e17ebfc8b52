// What the backend stand-in holds per user, and the answer shapes its routes share.
#pragma once

#include "loopback_http_server.h"
#include "provisioning.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QStringList>

#include <optional>

namespace trelmane::tools {

// How the stand-in's backups run: each reads as "running" for this many status reads of it,
// then as "completed", or as "failed" (with failureMessage as its "errorMessage", when set).
struct BackupScript {
  int runningPolls = 2;
  bool fails = false;
  std::optional<QString> failureMessage;
};

struct UserState {
  QList<QJsonObject> claws;
  QMap<QString, QJsonArray> provisionLogs;
  QMap<QString, QJsonObject> agentConfigs;
  QMap<QString, QString> mounts; // claw → storage remote
  QMap<QString, QJsonObject> providerConfigs;
  QMap<QString, QJsonObject> cloudStorage;
  QMap<QString, QJsonObject> backups;
  // What is left of each running backup's script.
  QMap<QString, BackupScript> runningBackups;
  QMap<QString, Provisioning> provisioning;
  // How claws created from now on are provisioned.
  ProvisioningSettings provisioningSettings;

  // The claw's place in `claws`, or -1.
  qsizetype clawIndex(const QString &clawId) const;
};

struct Answer {
  int status = 200;
  QJsonValue body;
};

// One matched call: its route pattern, path parameters, decoded body and the raw request.
struct RouteCall {
  QString route;
  QStringList parameters;
  QJsonObject body;
  const HttpRequest &request;
  const BackupScript *backupScript = nullptr;
  // A deployment needs the provider's token, sent or kept in the account.
  bool providerTokenRequired = false;
};

// {"success": true[, "data": data]}
QJsonObject envelope(const QJsonValue &data = QJsonValue::Undefined);
// {"success": false, "message": message}
QJsonObject failure(const QString &message);
QString newId();
QString nowText();
QJsonArray listOf(const QMap<QString, QJsonObject> &objects);

// The routes of each area, and their answers (absent when the route is not the area's).
const QStringList &clawRoutes();
std::optional<Answer> answerClawRoute(UserState &state, const RouteCall &call);
const QStringList &configurationRoutes();
std::optional<Answer> answerConfigurationRoute(UserState &state, const RouteCall &call);

} // namespace trelmane::tools

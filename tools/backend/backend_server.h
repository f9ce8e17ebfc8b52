// A stand-in of the product's backend on loopback: every REST route the application calls,
// with in-memory state per user, behind the same bearer-token check (ID tokens of the account
// service for the configured project; 401 otherwise). Tests run it in-process and switch
// faults on per route; tools/backend/main.cpp runs it as a program for the demo.
//
// It logs method, path and status only: never a body, a header or a token.
#pragma once

#include "backend_state.h"
#include "id_token_verifier.h"
#include "loopback_http_server.h"

#include <QObject>

#include <optional>

namespace trelmane::tools {

struct BackendSettings {
  IdTokenSettings idTokens;
  ProvisioningSettings provisioning;
  // Each user starts with the demo fleet (demo_fleet.h) instead of no claws.
  bool demoFleet = false;
};

// What a route does instead of (or on top of) its normal answer.
struct BackendFault {
  // Answer with this status (and a JSON error body) instead.
  int status = 0;
  // Wait this long before answering.
  int delayMs = 0;
  // Send the normal body as text/plain.
  bool textContentType = false;
  // Send a body that is not valid JSON, with a JSON content type.
  bool malformedBody = false;
  // Send the normal body with "data": null.
  bool nullData = false;
  // Send a record with a member of the wrong type: the first listed claw's "cpu", or the
  // progress report's "percentComplete", as a fraction.
  bool malformedRecord = false;
};

struct RecordedRequest {
  QByteArray method;
  QByteArray path;
  QByteArray query;
  QByteArray authorization;
  QByteArray body;
};

class BackendServer : public QObject
{
  Q_OBJECT
public:
  explicit BackendServer(BackendSettings settings, QObject *parent = nullptr);

  bool listen(quint16 port = 0);
  QUrl url() const { return m_http.url(); }

  // Routes are named by method and pattern: "GET /claws", "POST /claws/{id}/start",
  // "DELETE /provider-configs/{provider}", ...
  void setFault(const QString &route, BackendFault fault);
  void clearFaults();
  // How backups started from now on run.
  void setBackupScript(BackupScript script) { m_backupScript = std::move(script); }

  const QList<RecordedRequest> &requests() const { return m_requests; }
  void clearRequests() { m_requests.clear(); }

  // One user's claws as the backend holds them (tests seed and inspect them).
  QList<QJsonObject> claws(const QString &uid) const;
  void setClaws(const QString &uid, QList<QJsonObject> claws);
  // How claws created from now on are provisioned.
  void setProvisioning(ProvisioningSettings provisioning) { m_settings.provisioning = provisioning; }

private:
  QCoro::Task<HttpResponse> handle(HttpRequest request);
  // The route's pattern and its parameters, or absent for an unknown path.
  static std::optional<QPair<QString, QStringList>> match(const QByteArray &method, const QStringList &segments);
  Answer answer(UserState &state, const QString &route, const QStringList &parameters, const HttpRequest &request) const;

  BackendSettings m_settings;
  LoopbackHttpServer m_http;
  IdTokenVerifier m_verifier;
  QMap<QString, BackendFault> m_faults;
  QMap<QString, UserState> m_users;
  QList<RecordedRequest> m_requests;
  BackupScript m_backupScript;
};

} // namespace trelmane::tools

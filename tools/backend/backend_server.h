// A stand-in of the product's backend on loopback: every REST route the application calls,
// with in-memory state per user, behind the same bearer-token check (ID tokens of the account
// service for the configured project; 401 otherwise). Tests run it in-process and switch
// faults on per route or for every route; tools/backend/main.cpp runs it as a program for the
// demo.
//
// It logs method, path, status and the user its token names: never a body, a header or a token.
#pragma once

#include "backend_faults.h"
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
  // As the backend with no credentials of its own: a deployment without the provider's token,
  // and without a copy of it in the user's account, is refused (400, "No API token configured
  // for <provider>").
  bool requireProviderToken = false;
  // The gateway token of the demo fleet's claws (a gateway stand-in's); empty: a random one each.
  QString demoGatewayToken;
};

struct RecordedRequest {
  QByteArray method;
  QByteArray path;
  QByteArray query;
  QByteArray authorization;
  QByteArray body;
  // The user whose ID token the request carried, once checked; empty when none was accepted.
  QString uid;
};

class BackendServer : public QObject
{
  Q_OBJECT
public:
  explicit BackendServer(BackendSettings settings, QObject *parent = nullptr);

  bool listen(quint16 port = 0);
  QUrl url() const { return m_http.url(); }

  // Routes are named by method and pattern: "GET /claws", "POST /claws/{id}/start",
  // "DELETE /provider-configs/{provider}", ...; kEveryRoute ("*") names every request, also
  // those of no route. A route's own fault takes the place of the one for every route. Faults
  // stay until cleared.
  void setFault(const QString &route, BackendFault fault);
  void clearFaults();
  // While set, connections are refused: the listening socket is closed and the open connections
  // dropped. Cleared, it listens on its port again.
  void setRefusingConnections(bool refusing);
  // Requests received and not yet answered (a delayed one, say), so a test can let them end.
  int requestsUnderWay() const { return m_underWay; }
  // How backups started from now on run.
  void setBackupScript(BackupScript script) { m_backupScript = std::move(script); }

  const QList<RecordedRequest> &requests() const { return m_requests; }
  void clearRequests()
  {
    m_requests.clear();
    ++m_clears;
  }

  // One user's claws as the backend holds them (tests seed and inspect them).
  QList<QJsonObject> claws(const QString &uid) const;
  void setClaws(const QString &uid, QList<QJsonObject> claws);
  // How claws created from now on are provisioned.
  void setProvisioning(ProvisioningSettings provisioning) { m_settings.provisioning = provisioning; }
  void setRequireProviderToken(bool required) { m_settings.requireProviderToken = required; }

private:
  QCoro::Task<HttpResponse> handle(HttpRequest request);
  // The route's pattern and its parameters, or absent for an unknown path.
  static std::optional<QPair<QString, QStringList>> match(const QByteArray &method, const QStringList &segments);
  Answer answer(UserState &state, const QString &route, const QStringList &parameters,
                const HttpRequest &request) const;

  BackendSettings m_settings;
  LoopbackHttpServer m_http;
  IdTokenVerifier m_verifier;
  QMap<QString, BackendFault> m_faults;
  int m_underWay = 0;
  bool m_refusing = false;
  QMap<QString, UserState> m_users;
  QList<RecordedRequest> m_requests;
  // How often the log was cleared: a request checked after a clear is no longer in it.
  quint64 m_clears = 0;
  BackupScript m_backupScript;
};

} // namespace trelmane::tools

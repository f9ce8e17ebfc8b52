// The one client of the product's backend: every path, verb, body and reply unwrapping. Each
// method catches its own failure, logs one line and returns a neutral value, except
// deployTestClaw, which passes its failure on (as ApiError) to the deploy wizard.
#pragma once

#include "models/provision_progress.h"
#include "services/not_signed_in.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>

namespace trelmane::services {

// A failed backend call: no reply, a status outside 2xx, or a reply of the wrong shape.
class ApiError : public std::runtime_error
{
public:
  ApiError(QString message, int status = 0, QJsonValue body = {});
  // No reply came because the connection or the reply took longer than its time-out.
  static ApiError timedOut(QString message, bool requestSent);
  // No reply came, though the request had gone out whole: the server may have carried it out.
  static ApiError unanswered(QString message);
  // Not sent: it needs a signed-in user and there is none, for this reason.
  static ApiError notSignedIn(NotSignedIn why, QString message);
  const QString &message() const { return m_message; }
  // The HTTP status; 0 when no reply came.
  int status() const { return m_status; }
  bool isTimeOut() const { return m_timedOut; }
  const std::optional<NotSignedIn> &notSignedIn() const { return m_notSignedIn; }
  // The request reached the server: a reply came (whatever it said), or it had gone out whole
  // before the answer failed to come.
  bool requestSent() const { return m_status != 0 || m_sent; }
  // The reply body, decoded when it was JSON (text otherwise).
  const QJsonValue &body() const { return m_body; }

private:
  QString m_message;
  int m_status;
  QJsonValue m_body;
  bool m_timedOut = false;
  std::optional<NotSignedIn> m_notSignedIn;
  bool m_sent = false;
};

// How one request of ApiClient goes, beyond its verb, path and body.
struct Sending {
  QString query;
  // Asked just before the request leaves (after the token is taken): false sends nothing.
  std::function<bool()> stillWanted;
  // Sent at most once. The transport sends a request again by itself when its connection
  // closes before the answer; a request the server may already have carried out, and that
  // must not be carried out twice, fails instead.
  bool once = false;
};

class ApiClient : public QObject
{
  Q_OBJECT
public:
  // The base address and time-outs come from the application's settings.
  explicit ApiClient(QObject *parent = nullptr);
  // Requests still under way fail at once: their callers are resumed, not left waiting.
  ~ApiClient() override;

  // Sent as "Authorization: Bearer …" with every request while set.
  std::optional<QString> authToken;

  // Asked for the current token before each request leaves; a token it yields replaces
  // authToken, an empty one (nobody is signed in) clears it, absent leaves it as it is. It
  // throws ApiError::notSignedIn when the request is not to be sent at all.
  using TokenSource = std::function<QCoro::Task<std::optional<QString>>()>;
  void setTokenSource(TokenSource source) { m_tokenSource = std::move(source); }

  QUrl baseUrl() const { return m_baseUrl; }

  struct DeployRequest {
    QStringList appTypes;
    QString deploymentMethod;
    QString location;
    QString name;
    QString planId;
    double priceMonthly = 0;
    QString provider;
    // Environment-variable name to value.
    std::optional<QMap<QString, QString>> providerToken;
    std::optional<QString> storageConfigId;
  };

  struct CloudStorageConfig {
    bool autoSync = false;
    QMap<QString, QString> config;
    QString id;
    bool isEnabled = true;
    QString name;
    QString type;
  };

  QCoro::Task<QList<QJsonObject>> getClaws();
  // What getClaws and getProvisionProgress ask, for callers that must tell a failure from an
  // empty fleet or a claw the backend no longer knows: they throw the ApiError instead of
  // printing it and falling back.
  QCoro::Task<QList<QJsonObject>> fetchClaws();
  QCoro::Task<std::optional<QJsonObject>> fetchProvisionProgress(QString clawId);
  QCoro::Task<bool> startClaw(QString clawId);
  QCoro::Task<bool> stopClaw(QString clawId);
  QCoro::Task<bool> deleteClaw(QString clawId);
  QCoro::Task<bool> forceDeleteClaw(QString clawId);
  // `stillWanted`, when given, is asked just before the request leaves (after the token is
  // taken): false sends nothing and fails with an ApiError whose request was not sent.
  QCoro::Task<std::optional<QJsonObject>> deployTestClaw(DeployRequest request, std::function<bool()> stillWanted = {});
  QCoro::Task<std::optional<QJsonObject>> getProvisionProgress(QString clawId);
  QCoro::Task<bool> appendProvisionLogs(QString clawId, QList<models::LogEntry> logEntries);
  QCoro::Task<bool> updateClawAgentConfig(QString clawId, std::optional<QMap<QString, QString>> envVars,
                                          std::optional<QString> model);
  QCoro::Task<std::optional<QJsonObject>> getClawMountStatus(QString clawId);
  QCoro::Task<std::optional<QJsonObject>> mountClawStorage(QString clawId, QString storageConfigId);
  QCoro::Task<bool> unmountClawStorage(QString clawId);
  QCoro::Task<std::optional<QList<QJsonObject>>> getProviderConfigs();
  QCoro::Task<bool> upsertProviderConfig(QString provider, QMap<QString, QString> tokens);
  QCoro::Task<bool> deleteProviderConfig(QString provider);
  // What the three above ask, for the credentials screen, which says why a request failed
  // (no connection, 401, 404, 5xx): they throw the ApiError instead of printing it. A reply
  // without a `data` list is absent.
  QCoro::Task<std::optional<QList<QJsonObject>>> fetchProviderConfigs();
  QCoro::Task<> putProviderConfig(QString provider, QMap<QString, QString> tokens);
  QCoro::Task<> removeProviderConfig(QString provider);
  QCoro::Task<std::optional<QJsonObject>> upsertCloudStorageConfig(CloudStorageConfig storage);
  // What upsertCloudStorageConfig sends, for the storage holder, which must know whether the
  // backend has a remote: the ApiError is thrown after its line is printed.
  QCoro::Task<> putCloudStorageConfig(CloudStorageConfig storage);
  QCoro::Task<bool> deleteCloudStorageConfig(QString storageConfigId);
  QCoro::Task<std::optional<QJsonObject>> triggerCloudSync(QString clawId, QString storageConfigId);
  QCoro::Task<QList<QJsonObject>> getCloudSyncStatus(std::optional<QString> backupId = std::nullopt);

private:
  struct Reply {
    int status = 0;
    // Null for an empty body; a string for a body that is not JSON.
    QJsonValue body;
  };
  // Builds, sends and checks one request; a failure is logged once ("API Error: …") and thrown.
  QCoro::Task<Reply> send(QByteArray verb, QString path, std::optional<QByteArray> body = std::nullopt,
                          Sending sending = {});
  QCoro::Task<bool> succeeds(QByteArray verb, QString path, const char *failureLine,
                             std::optional<QByteArray> body = std::nullopt);
  QCoro::Task<std::optional<QJsonObject>> unwrapped(QByteArray verb, QString path, const char *failureLine,
                                                    std::optional<QByteArray> body = std::nullopt);

  QNetworkAccessManager *const _transport;
  const QUrl m_baseUrl;
  const std::chrono::milliseconds m_connectTimeout;
  const std::chrono::milliseconds m_receiveTimeout;
  TokenSource m_tokenSource;
  bool m_closing = false;
};

} // namespace trelmane::services

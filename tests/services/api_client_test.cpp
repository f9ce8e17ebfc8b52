// The backend client over real loopback HTTP: against the backend stand-in (with ID tokens of
// the account-service emulator) for every route, and against a responder of the test's own
// for the exact bytes sent and the reply shapes the stand-in would never send.
#include "account_emulator.h"
#include "backend_fixture.h"
#include "coro_test.h"
#include "log_capture.h"
#include "loopback_http_server.h"
#include "memory_secure_store.h"

#include "core/app_settings.h"
#include "services/api_client.h"

#include <QCoroTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QUuid>
#include <QTest>

using namespace trelmane;
using services::ApiClient;
using services::ApiError;
using tools::HttpRequest;
using tools::HttpResponse;

namespace {

// Answers every request with what the test set, and keeps what it received.
class Responder
{
public:
  Responder()
      : server([this](HttpRequest request) -> QCoro::Task<HttpResponse> {
          received.append(request);
          const HttpResponse response = answer ? answer(request) : HttpResponse::json(200, "{}");
          if (delayMs > 0) {
            QTimer delay;
            delay.setSingleShot(true);
            delay.start(delayMs);
            co_await delay;
          }
          ++answered;
          co_return response;
        })
  {
    server.listen();
  }

  std::function<HttpResponse(const HttpRequest &)> answer;
  int delayMs = 0;
  QList<HttpRequest> received;
  int answered = 0;
  tools::LoopbackHttpServer server;
};

QString text(const QJsonValue &value)
{
  return QString::fromUtf8(value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                           : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
}

QString text(const QJsonObject &object)
{
  return text(QJsonValue(object));
}

QString text(bool value)
{
  return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString text(const QList<QJsonObject> &objects)
{
  QJsonArray array;
  for (const QJsonObject &object : objects)
    array.append(object);
  return text(array);
}

QString text(const std::optional<QJsonObject> &object)
{
  return object ? text(*object) : QStringLiteral("absent");
}

QString text(const std::optional<QList<QJsonObject>> &objects)
{
  return objects ? text(*objects) : QStringLiteral("absent");
}

// The call sites below are plain lambdas that hand their task to these, so their braced lists
// stand outside any co_await (GCC 12: see the README).
template <class T>
QCoro::Task<> discard(QCoro::Task<T> task)
{
  co_await std::move(task);
}

template <class T>
QCoro::Task<QString> asText(QCoro::Task<T> task)
{
  co_return text(co_await std::move(task));
}

// One call of the client, its result written as text for comparison.
using Call = std::function<QCoro::Task<QString>(ApiClient &)>;

template <class T>
Call call(QCoro::Task<T> (ApiClient::*method)())
{
  return [method](ApiClient &client) { return asText((client.*method)()); };
}

struct BodyCase {
  const char *name;
  std::function<QCoro::Task<>(ApiClient &)> call;
  QByteArray verb;
  QByteArray path;
  QByteArray query;
  QByteArray body;
};

const QList<BodyCase> &bodyCases()
{
  static const QList<BodyCase> cases = {
      {"deploy, everything given",
       [](ApiClient &c) {
         ApiClient::DeployRequest request{{QStringLiteral("openclaw")}, QStringLiteral("docker"), QStringLiteral("fra"),
                                          QStringLiteral("Ada"), QStringLiteral("g6-nanode-1"), 5.5,
                                          QStringLiteral("linode"),
                                          QMap<QString, QString>{{QStringLiteral("LINODE_TOKEN"), QStringLiteral("t")}},
                                          QStringLiteral("remote-1")};
         return discard(c.deployTestClaw(request));
       },
       "POST", "/claws", "",
       R"({"name":"Ada","provider":"linode","planId":"g6-nanode-1","location":"fra","priceMonthly":5.5,)"
       R"("appTypes":["openclaw"],"deploymentMethod":"docker","providerToken":{"LINODE_TOKEN":"t"},"storageConfigId":"remote-1"})"},
      {"deploy, no credentials, no storage",
       [](ApiClient &c) {
         ApiClient::DeployRequest request{{}, QStringLiteral("docker"), QStringLiteral("fra"), QStringLiteral("Ada"),
                                          QStringLiteral("p"), 4, QStringLiteral("hetzner"), QMap<QString, QString>{},
                                          std::nullopt};
         return discard(c.deployTestClaw(request));
       },
       "POST", "/claws", "",
       R"({"name":"Ada","provider":"hetzner","planId":"p","location":"fra","priceMonthly":4,"appTypes":[],"deploymentMethod":"docker"})"},
      {"agent config, model only",
       [](ApiClient &c) { return discard(c.updateClawAgentConfig(QStringLiteral("c1"), QMap<QString, QString>{}, QStringLiteral("gpt-5")));},
       "PUT", "/claws/c1/agent-config", "", R"({"agentId":"main","model":"gpt-5"})"},
      {"agent config, keys only",
       [](ApiClient &c) {
         return discard(c.updateClawAgentConfig(QStringLiteral("c1"), QMap<QString, QString>{{QStringLiteral("OPENAI_API_KEY"), QStringLiteral("k")}}, std::nullopt));},
       "PUT", "/claws/c1/agent-config", "", R"({"agentId":"main","envVars":{"OPENAI_API_KEY":"k"}})"},
      {"cloud storage always sends its id",
       [](ApiClient &c) {
         return discard(c.upsertCloudStorageConfig({true, {{QStringLiteral("bucket"), QStringLiteral("b")}}, QStringLiteral("r1"), false, QStringLiteral("Backups"), QStringLiteral("s3")}));},
       "PUT", "/cloud-storage", "", R"({"name":"Backups","type":"s3","config":{"bucket":"b"},"isEnabled":false,"autoSync":true,"id":"r1"})"},
      {"backup start",
       [](ApiClient &c) { return discard(c.triggerCloudSync(QStringLiteral("c1"), QStringLiteral("r1")));},
       "POST", "/cloud-storage/sync", "", R"({"clawId":"c1","storageConfigId":"r1","mode":"incremental"})"},
      {"backup status without an id sends no query",
       [](ApiClient &c) { return discard(c.getCloudSyncStatus()); }, "GET", "/cloud-storage/sync/status", "", ""},
      {"backup status of one backup",
       [](ApiClient &c) { return discard(c.getCloudSyncStatus(QStringLiteral("b 1&x")));},
       "GET", "/cloud-storage/sync/status", "backupId=b%201%26x", ""},
      {"provision logs",
       [](ApiClient &c) {
         return discard(c.appendProvisionLogs(QStringLiteral("c1"), {{QStringLiteral("t"), QStringLiteral("step"), QStringLiteral("m")},
                                                                    {QStringLiteral("u"), QStringLiteral("info"), QString()}}));},
       "POST", "/claws/c1/provision-logs", "",
       R"({"logEntries":[{"timestamp":"t","level":"step","message":"m"},{"timestamp":"u","level":"info","message":""}]})"},
      {"mount",
       [](ApiClient &c) { return discard(c.mountClawStorage(QStringLiteral("c1"), QStringLiteral("r1")));},
       "POST", "/claws/c1/mount", "", R"({"storageConfigId":"r1"})"},
      {"provider credentials",
       [](ApiClient &c) {
         return discard(c.upsertProviderConfig(QStringLiteral("vultr"), {{QStringLiteral("VULTR_API_KEY"), QStringLiteral("v")}}));},
       "PUT", "/provider-configs", "", R"({"provider":"vultr","tokens":{"VULTR_API_KEY":"v"}})"},
      {"a claw identifier stays one segment",
       [](ApiClient &c) { return discard(c.startClaw(QStringLiteral("../a/b?c#d")));},
       "POST", "/claws/..%2Fa%2Fb%3Fc%23d/start", "", ""},
      {"a provider identifier stays one segment",
       [](ApiClient &c) { return discard(c.deleteProviderConfig(QStringLiteral("x/../y")));},
       "DELETE", "/provider-configs/x%2F..%2Fy", "", ""},
      {"a storage identifier stays one segment",
       [](ApiClient &c) { return discard(c.deleteCloudStorageConfig(QStringLiteral("r 1/2")));},
       "DELETE", "/cloud-storage/r%201%2F2", "", ""},
  };
  return cases;
}

struct ShapeCase {
  const char *name;
  Call call;
  QByteArray contentType;
  QByteArray body;
  QString expected;
};

Call provisionProgress()
{
  return [](ApiClient &c) { return asText(c.getProvisionProgress(QStringLiteral("c1"))); };
}
Call mountStatus()
{
  return [](ApiClient &c) { return asText(c.getClawMountStatus(QStringLiteral("c1"))); };
}
Call syncStatus()
{
  return [](ApiClient &c) { return asText(c.getCloudSyncStatus()); };
}

const QList<ShapeCase> &shapeCases()
{
  static const QByteArray json = "application/json";
  static const QList<ShapeCase> cases = {
      {"claws under data", call(&ApiClient::getClaws), json, R"({"data":[{"id":"a"}]})", R"([{"id":"a"}])"},
      {"claws under claws", call(&ApiClient::getClaws), json, R"({"claws":[{"id":"b"}]})", R"([{"id":"b"}])"},
      {"claws under neither", call(&ApiClient::getClaws), json, R"({"items":[{"id":"b"}]})", "[]"},
      {"claws with a non-object element", call(&ApiClient::getClaws), json, R"({"data":[{"id":"a"},7]})", "[]"},
      {"claws as a bare list", call(&ApiClient::getClaws), json, R"([{"id":"a"}])", "[]"},
      {"claws as text", call(&ApiClient::getClaws), "text/plain", R"({"data":[{"id":"a"}]})", "[]"},
      {"claws not valid JSON", call(&ApiClient::getClaws), json, R"({"data":[)", "[]"},
      {"progress under data", provisionProgress(), json, R"({"data":{"currentStep":"boot"}})", R"({"currentStep":"boot"})"},
      {"progress with data null is the body", provisionProgress(), json, R"({"data":null,"currentStep":"x"})",
       R"({"currentStep":"x","data":null})"},
      {"progress without data is the body", provisionProgress(), json, R"({"status":"failed"})", R"({"status":"failed"})"},
      {"progress data that is a list", provisionProgress(), json, R"({"data":[1]})", "absent"},
      {"progress empty", provisionProgress(), json, "", "absent"},
      {"mount status unwrapped", mountStatus(), json, R"({"data":{"mounted":true}})", R"({"mounted":true})"},
      {"mount status as the body", mountStatus(), json, R"({"mounted":false})", R"({"mounted":false})"},
      {"mount status as text", mountStatus(), "text/html", "<html/>", "absent"},
      {"sync status list", syncStatus(), json, R"({"data":[{"status":"running"}]})", R"([{"status":"running"}])"},
      {"sync status single object", syncStatus(), json, R"({"data":{"status":"completed"}})", R"([{"status":"completed"}])"},
      {"sync status without data", syncStatus(), json, R"({"success":true})", "[]"},
      {"provider configs", call(&ApiClient::getProviderConfigs), json, R"({"data":[{"provider":"aws"}]})", R"([{"provider":"aws"}])"},
      {"provider configs not a list", call(&ApiClient::getProviderConfigs), json, R"({"data":{"provider":"aws"}})", "absent"},
      {"provider configs with a non-object", call(&ApiClient::getProviderConfigs), json, R"({"data":["aws"]})", "absent"},
  };
  return cases;
}

struct FailureCase {
  const char *name;
  Call call;
  const char *line;
  QString fallback;
};

Call boolCall(QCoro::Task<bool> (ApiClient::*method)(QString))
{
  return [method](ApiClient &c) { return asText((c.*method)(QStringLiteral("c1"))); };
}

const QList<FailureCase> &failureCases()
{
  static const QList<FailureCase> cases = {
      {"claws", call(&ApiClient::getClaws), "Error fetching claws: ", "[]"},
      {"start", boolCall(&ApiClient::startClaw), "Error starting claw: ", "false"},
      {"stop", boolCall(&ApiClient::stopClaw), "Error stopping claw: ", "false"},
      {"force delete", boolCall(&ApiClient::forceDeleteClaw), "Error force deleting claw: ", "false"},
      {"unmount", boolCall(&ApiClient::unmountClawStorage), "Error unmounting claw storage: ", "false"},
      {"progress", provisionProgress(), "Error fetching provision progress: ", "absent"},
      {"mount status", mountStatus(), "Error getting claw mount status: ", "absent"},
      {"sync status", syncStatus(), "Error fetching cloud sync status: ", "[]"},
      {"provider configs", call(&ApiClient::getProviderConfigs), "Error fetching provider configs: ", "absent"},
      {"provider delete", boolCall(&ApiClient::deleteProviderConfig), "Error deleting provider config: ", "false"},
      {"storage delete", boolCall(&ApiClient::deleteCloudStorageConfig), "Error deleting cloud storage config: ", "false"},
  };
  return cases;
}


using test::Backend;

// An unsigned token with every claim right, for a user the account service never issued.
QString forgedToken()
{
  const QByteArray header = QByteArray(R"({"alg":"none","typ":"JWT"})").toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
  const QString project = test::emulatorOptions().projectId;
  const QJsonObject claims{{"aud", project}, {"iss", "https://securetoken.google.com/" + project},
                           {"sub", "nobody-" + QUuid::createUuid().toString(QUuid::Id128)},
                           {"exp", double(QDateTime::currentSecsSinceEpoch() + 3600)}};
  const QByteArray payload = QJsonDocument(claims).toJson(QJsonDocument::Compact).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
  return QString::fromLatin1(header + '.' + payload + '.');
}

} // namespace

class ApiClientTest : public QObject
{
  Q_OBJECT

private:
  Responder *responder = nullptr;

  std::unique_ptr<ApiClient> clientFor(const QUrl &base)
  {
    core::appSettings().backendBaseUrl = base;
    return std::make_unique<ApiClient>();
  }

private slots:
  void init()
  {
    QStandardPaths::setTestModeEnabled(true);
    core::appSettings().backendConnectTimeout = std::chrono::seconds(5);
    core::appSettings().backendReceiveTimeout = std::chrono::seconds(5);
    responder = new Responder;
  }
  void cleanup() { delete responder; }

  void requestBodies_data()
  {
    QTest::addColumn<int>("index");
    for (int i = 0; i < bodyCases().size(); ++i)
      QTest::newRow(bodyCases()[i].name) << i;
  }

  void requestBodies()
  {
    QFETCH(int, index);
    const BodyCase &expected = bodyCases()[index];
    auto client = clientFor(responder->server.url());
    TRELMANE_AWAIT_OK(done, expected.call(*client));
    QCOMPARE(responder->received.size(), 1);
    const HttpRequest &sent = responder->received.first();
    QCOMPARE(sent.method, expected.verb);
    QCOMPARE(sent.path, expected.path);
    QCOMPARE(sent.query, expected.query);
    QCOMPARE(sent.body, expected.body);
    QCOMPARE(sent.header("content-type"), QByteArray("application/json"));
    QCOMPARE(sent.header("accept"), QByteArray("application/json"));
    QVERIFY2(!sent.headers.contains("authorization"), "no token set, so no Authorization header");
  }

  void theTokenGoesWithEveryRequest()
  {
    auto client = clientFor(responder->server.url());
    client->authToken = QStringLiteral("token-1");
    TRELMANE_AWAIT_OK(first, client->startClaw(QStringLiteral("c1")));
    client->authToken = QStringLiteral("token-2");
    TRELMANE_AWAIT_OK(second, client->stopClaw(QStringLiteral("c1")));
    QCOMPARE(responder->received[0].header("authorization"), QByteArray("Bearer token-1"));
    QCOMPARE(responder->received[1].header("authorization"), QByteArray("Bearer token-2"));
  }

  void replyShapes_data()
  {
    QTest::addColumn<int>("index");
    for (int i = 0; i < shapeCases().size(); ++i)
      QTest::newRow(shapeCases()[i].name) << i;
  }

  void replyShapes()
  {
    QFETCH(int, index);
    const ShapeCase &shape = shapeCases()[index];
    responder->answer = [&shape](const HttpRequest &) { return HttpResponse{200, shape.contentType, shape.body, {}}; };
    auto client = clientFor(responder->server.url());
    TRELMANE_AWAIT_OK(result, shape.call(*client));
    QCOMPARE(*result.value, shape.expected);
  }

  void anyTwoHundredIsSuccess_data()
  {
    QTest::addColumn<int>("status");
    QTest::newRow("200") << 200;
    QTest::newRow("201") << 201;
    QTest::newRow("204") << 204;
    QTest::newRow("299") << 299;
  }

  void anyTwoHundredIsSuccess()
  {
    QFETCH(int, status);
    responder->answer = [status](const HttpRequest &) { return HttpResponse::json(status, status == 204 ? "" : "{}"); };
    auto client = clientFor(responder->server.url());
    TRELMANE_AWAIT_OK(started, client->startClaw(QStringLiteral("c1")));
    QVERIFY(*started.value);
  }

  void failuresPrintTheirLinesAndFallBack_data()
  {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("status");
    for (int i = 0; i < failureCases().size(); ++i) {
      QTest::addRow("%s, 500", failureCases()[i].name) << i << 500;
      QTest::addRow("%s, 404", failureCases()[i].name) << i << 404;
    }
  }

  void failuresPrintTheirLinesAndFallBack()
  {
    QFETCH(int, index);
    QFETCH(int, status);
    const FailureCase &failure = failureCases()[index];
    responder->answer = [status](const HttpRequest &) { return HttpResponse::json(status, R"({"message":"no"})"); };
    auto client = clientFor(responder->server.url());
    test::LogCapture log;
    TRELMANE_AWAIT_OK(result, failure.call(*client));
    QCOMPARE(*result.value, failure.fallback);
    const QStringList messages = log.messages();
    const QStringList apiErrors = log.matching(u"API Error: ");
    const QStringList lines = log.matching(QString::fromLatin1(failure.line));
    QCOMPARE(apiErrors.size(), 1);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(messages.indexOf(apiErrors.first()) < messages.indexOf(lines.first()), "the API Error line comes first");
  }

  void unreachableBackendFallsBack()
  {
    auto client = clientFor(QUrl(QStringLiteral("http://127.0.0.1:1")));
    test::LogCapture log;
    TRELMANE_AWAIT_OK(started, client->startClaw(QStringLiteral("c1")));
    QVERIFY(!*started.value);
    QVERIFY(log.contains(u"API Error: "));
    QVERIFY(log.contains(u"Error starting claw: "));
  }

  void aSilentBackendTimesOutWithoutFreezing()
  {
    core::appSettings().backendReceiveTimeout = std::chrono::milliseconds(300);
    responder->delayMs = 1500;
    auto client = clientFor(responder->server.url());
    test::LogCapture log;
    test::EventLoopTicks ticks;
    TRELMANE_AWAIT_OK(stopped, client->stopClaw(QStringLiteral("c1")));
    QVERIFY(!*stopped.value);
    QVERIFY2(log.contains(u"no reply within"), qPrintable(log.messages().join(u'\n')));
    QVERIFY(ticks.ticks() > 0);
    // The responder finishes its late answer before it goes.
    QTRY_COMPARE(responder->answered, 1);
  }

  void deleteFallsBackToTheForcedDelete()
  {
    responder->answer = [](const HttpRequest &request) {
      return request.path.endsWith("/force") ? HttpResponse::json(200, "{}") : HttpResponse::json(500, "{}");
    };
    auto client = clientFor(responder->server.url());
    test::LogCapture log;
    TRELMANE_AWAIT_OK(deleted, client->deleteClaw(QStringLiteral("c 1")));
    QVERIFY(*deleted.value);
    QCOMPARE(responder->received.size(), 2);
    QCOMPARE(responder->received[0].method + ' ' + responder->received[0].path, QByteArray("DELETE /claws/c%201"));
    QCOMPARE(responder->received[1].method + ' ' + responder->received[1].path, QByteArray("DELETE /claws/c%201/force"));
    QVERIFY(log.contains(u"Error deleting claw: "));

    responder->answer = [](const HttpRequest &) { return HttpResponse::json(500, "{}"); };
    TRELMANE_AWAIT_OK(notDeleted, client->deleteClaw(QStringLiteral("c 1")));
    QVERIFY(!*notDeleted.value);
    QVERIFY(log.contains(u"Error force deleting claw: "));
  }

  void deploymentPassesItsFailureOn_data()
  {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("refused") << 401 << QByteArray("application/json") << QByteArray(R"({"message":"sign in first"})");
    QTest::newRow("server error") << 500 << QByteArray("application/json") << QByteArray(R"({"message":"quota"})");
    QTest::newRow("2xx text") << 200 << QByteArray("text/plain") << QByteArray("deployed!");
    QTest::newRow("2xx list") << 200 << QByteArray("application/json") << QByteArray("[1]");
  }

  void deploymentPassesItsFailureOn()
  {
    QFETCH(int, status);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    responder->answer = [&](const HttpRequest &) { return HttpResponse{status, contentType, body, {}}; };
    auto client = clientFor(responder->server.url());
    test::LogCapture log;
    ApiClient::DeployRequest request;
    request.name = QStringLiteral("Ada");
    TRELMANE_AWAIT_THROWS(deployed, ApiError, client->deployTestClaw(request));
    try {
      std::rethrow_exception(deployed.error);
    } catch (const ApiError &error) {
      QCOMPARE(error.status(), status);
      if (status >= 400)
        QCOMPARE(error.body().toObject().value(QLatin1String("message")).toString(),
                 QJsonDocument::fromJson(body).object().value(QLatin1String("message")).toString());
    }
    QVERIFY(log.contains(u"Error deploying test claw: "));
  }

  void aClientThatGoesFailsItsRequestsUnderWay()
  {
    responder->delayMs = 500;
    auto client = clientFor(responder->server.url());
    QCoro::Task<QList<QJsonObject>> under = client->getClaws();
    QTRY_COMPARE(responder->received.size(), 1);
    client.reset();
    TRELMANE_AWAIT_OK(claws, std::move(under), std::chrono::milliseconds(200));
    QVERIFY(claws.value->isEmpty());
    // The responder's own wait ends too before the test does.
    QTRY_COMPARE(responder->answered, 1);
  }

  void everyRouteAgainstTheBackend()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    Backend backend;
    auto client = clientFor(backend.server->url());
    client->authToken = backend.signIn();
    QVERIFY(!client->authToken->isEmpty());

    TRELMANE_AWAIT_OK(none, client->getClaws());
    QVERIFY(none.value->isEmpty());
    ApiClient::DeployRequest request{{QStringLiteral("openclaw")}, QStringLiteral("docker"), QStringLiteral("fra"),
                                     QStringLiteral("Ada"), QStringLiteral("g6-nanode-1"), 5, QStringLiteral("linode"),
                                     std::nullopt, std::nullopt};
    TRELMANE_AWAIT_OK(deployed, client->deployTestClaw(request));
    QVERIFY((*deployed.value)->value(QLatin1String("success")).toBool());
    const QString id = (*deployed.value)->value(QLatin1String("data")).toObject().value(QLatin1String("id")).toString();
    TRELMANE_AWAIT_OK(one, client->getClaws());
    QCOMPARE(one.value->size(), 1);
    QCOMPARE(one.value->first().value(QLatin1String("name")).toString(), QStringLiteral("Ada"));

    const auto ok = [](const auto &outcome) { return outcome.succeeded() && *outcome.value; };
    QVERIFY(ok(test::runTask(client->startClaw(id))));
    QCOMPARE(backend.server->claws(backend.uid).first().value(QLatin1String("status")).toString(), QStringLiteral("running"));
    QVERIFY(ok(test::runTask(client->stopClaw(id))));
    TRELMANE_AWAIT_OK(progress, client->getProvisionProgress(id));
    QCOMPARE((*progress.value)->value(QLatin1String("clawId")).toString(), id);
    QVERIFY(ok(test::runTask(client->appendProvisionLogs(id, {{QStringLiteral("t"), QStringLiteral("info"), QStringLiteral("hello")}}))));
    QVERIFY(ok(test::runTask(client->updateClawAgentConfig(id, std::nullopt, QStringLiteral("claude-sonnet")))));

    TRELMANE_AWAIT_OK(remote, client->upsertCloudStorageConfig({false, {}, QStringLiteral("r1"), true, QStringLiteral("Drive"), QStringLiteral("drive")}));
    QCOMPARE((*remote.value)->value(QLatin1String("id")).toString(), QStringLiteral("r1"));
    TRELMANE_AWAIT_OK(mounted, client->mountClawStorage(id, QStringLiteral("r1")));
    QVERIFY((*mounted.value)->value(QLatin1String("mounted")).toBool());
    TRELMANE_AWAIT_OK(mountStatus, client->getClawMountStatus(id));
    QCOMPARE((*mountStatus.value)->value(QLatin1String("storageConfigId")).toString(), QStringLiteral("r1"));
    TRELMANE_AWAIT_OK(backup, client->triggerCloudSync(id, QStringLiteral("r1")));
    const QString backupId = (*backup.value)->value(QLatin1String("backupId")).toString();
    TRELMANE_AWAIT_OK(oneBackup, client->getCloudSyncStatus(backupId));
    QCOMPARE(oneBackup.value->size(), 1);
    TRELMANE_AWAIT_OK(allBackups, client->getCloudSyncStatus());
    QCOMPARE(allBackups.value->size(), 1);
    QVERIFY(ok(test::runTask(client->unmountClawStorage(id))));

    QVERIFY(ok(test::runTask(client->upsertProviderConfig(QStringLiteral("vultr"), {{QStringLiteral("VULTR_API_KEY"), QStringLiteral("v")}}))));
    TRELMANE_AWAIT_OK(configs, client->getProviderConfigs());
    QCOMPARE((*configs.value)->size(), 1);
    QVERIFY(ok(test::runTask(client->deleteProviderConfig(QStringLiteral("vultr")))));
    QVERIFY(ok(test::runTask(client->deleteCloudStorageConfig(QStringLiteral("r1")))));
    QVERIFY(ok(test::runTask(client->deleteClaw(id))));
    TRELMANE_AWAIT_OK(gone, client->getClaws());
    QVERIFY(gone.value->isEmpty());

    for (const tools::RecordedRequest &sent : backend.server->requests())
      QCOMPARE(sent.authorization, QByteArray("Bearer ") + client->authToken->toUtf8());
  }

  void theBackendAcceptsOnlyTokensTheAccountServiceIssued_data()
  {
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("none") << QString() << false;
    QTest::newRow("garbage") << QStringLiteral("not-a-token") << false;
    QTest::newRow("forged") << forgedToken() << false;
    QTest::newRow("issued") << QStringLiteral("issued") << true;
  }

  void theBackendAcceptsOnlyTokensTheAccountServiceIssued()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    QFETCH(QString, token);
    QFETCH(bool, accepted);
    Backend backend;
    auto client = clientFor(backend.server->url());
    if (token == QLatin1String("issued"))
      client->authToken = backend.signIn();
    else if (!token.isEmpty())
      client->authToken = token;
    TRELMANE_AWAIT_OK(configs, client->getProviderConfigs());
    QCOMPARE(configs.value->has_value(), accepted);
  }

  void backendFaults_data()
  {
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("expected");
    enum { Status, Text, Malformed, NullData, Delay };
    QTest::newRow("claws as text") << "GET /claws" << int(Text) << "[]";
    QTest::newRow("claws malformed") << "GET /claws" << int(Malformed) << "[]";
    QTest::newRow("claws 503") << "GET /claws" << int(Status) << "[]";
    QTest::newRow("claws slow") << "GET /claws" << int(Delay) << "one";
    QTest::newRow("claws data null") << "GET /claws" << int(NullData) << "[]";
    QTest::newRow("progress data null") << "POST /claws/{id}/provision-progress" << int(NullData) << "body";
  }

  void backendFaults()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    QFETCH(QString, route);
    QFETCH(int, fault);
    QFETCH(QString, expected);
    Backend backend;
    auto client = clientFor(backend.server->url());
    client->authToken = backend.signIn();
    backend.server->setClaws(backend.uid, {QJsonObject{{"id", "c1"}, {"name", "Ada"}, {"status", "running"}}});
    tools::BackendFault switched;
    switch (fault) {
    case 0: switched.status = 503; break;
    case 1: switched.textContentType = true; break;
    case 2: switched.malformedBody = true; break;
    case 3: switched.nullData = true; break;
    default: switched.delayMs = 300; break;
    }
    backend.server->setFault(route, switched);
    if (route == QLatin1String("GET /claws")) {
      TRELMANE_AWAIT_OK(claws, client->getClaws());
      QCOMPARE(expected == QLatin1String("one") ? 1 : 0, claws.value->size());
    } else {
      TRELMANE_AWAIT_OK(progress, client->getProvisionProgress(QStringLiteral("c1")));
      QVERIFY(progress.value->has_value());
      QVERIFY((*progress.value)->contains(QLatin1String("success")));
    }
  }

  void secretsNeverReachTheLog()
  {
    responder->answer = [](const HttpRequest &request) {
      if (request.method == "GET")
        return HttpResponse::json(200, R"({"data":[{"id":"c1","gatewayToken":"gw-secret-1","name":"Ada"}]})");
      return HttpResponse::json(200, R"({"success":true,"data":{"id":"c2","rootPassword":"pw-secret-2",)"
                                     R"("gatewayToken":"gw-secret-3","ip":"203.0.113.9"}})");
    };
    auto client = clientFor(responder->server.url());
    client->authToken = QStringLiteral("bearer-secret-4");
    test::LogCapture log;
    ApiClient::DeployRequest request;
    request.name = QStringLiteral("Ada");
    request.provider = QStringLiteral("hetzner");
    request.providerToken = QMap<QString, QString>{{QStringLiteral("HCLOUD_TOKEN"), QStringLiteral("hc-secret-5")}};
    TRELMANE_AWAIT_OK(deployed, client->deployTestClaw(request));
    QCOMPARE(deployed.value->value()["data"].toObject()["rootPassword"].toString(), QStringLiteral("pw-secret-2"));
    TRELMANE_AWAIT_OK(claws, client->getClaws());
    QCOMPARE(claws.value->first()["gatewayToken"].toString(), QStringLiteral("gw-secret-1"));

    const QString all = log.messages().join(u'\n');
    QVERIFY2(log.contains(QStringLiteral("🚀 deployTestClaw: POST ") + responder->server.url().toString() + QStringLiteral("/claws")), qPrintable(all));
    QVERIFY2(log.contains(u"HCLOUD_TOKEN"), "the variable names stay");
    QVERIFY(log.contains(u"🚀 Response: "));
    QVERIFY(log.contains(u"DEBUG getClaws response: "));
    QVERIFY(log.contains(u"203.0.113.9"));
    for (const char *secret : {"gw-secret-1", "pw-secret-2", "gw-secret-3", "bearer-secret-4", "hc-secret-5"})
      QVERIFY2(!all.contains(QLatin1String(secret)), secret);
  }
};

QTEST_GUILESS_MAIN(ApiClientTest)
#include "api_client_test.moc"

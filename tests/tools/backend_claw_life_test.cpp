// The backend stand-in's claw life through the real client: a new claw provisions step by step
// (per poll, or over time for the demo), ends running with its addresses and token or in either
// failure form, and is unknown (404) once deleted.
#include "account_emulator.h"
#include "backend_fixture.h"
#include "coro_test.h"
#include "log_capture.h"

#include "models/claw.h"
#include "models/json_fields.h"
#include "models/provision_progress.h"
#include "services/api_client.h"

#include <QStandardPaths>
#include <QTest>

using namespace trelmane;
using services::ApiClient;

class BackendClawLifeTest : public QObject
{
  Q_OBJECT

private:
  std::unique_ptr<test::Backend> backend;
  std::unique_ptr<ApiClient> client;

  // Sends a fixed deploy request and returns the new claw's id, read from data.id in the reply. It
  // returns an empty string when the call fails or yields no object. Callers that get an empty id
  // then get default results from poll and listed.
  QString deploy(bool withStorage = false)
  {
    ApiClient::DeployRequest request;
    request.name = QStringLiteral("Ada");
    request.provider = QStringLiteral("vultr");
    request.planId = QStringLiteral("vc2-2c-4gb");
    request.location = QStringLiteral("ewr");
    request.deploymentMethod = QStringLiteral("npm");
    if (withStorage)
      request.storageConfigId = QStringLiteral("remote-1");
    const auto deployed = test::runTask(client->deployTestClaw(request));
    return deployed.succeeded() && *deployed.value
               ? (*deployed.value)->value(QLatin1String("data")).toObject().value(QLatin1String("id")).toString()
               : QString();
  }

  // Each call is one progress fetch, and under the default provisioning each fetch moves the claw
  // on by one step. A failed fetch returns a default-constructed progress, so the caller's
  // comparisons fail rather than reading a missing value.
  models::ProvisionProgress poll(const QString &id)
  {
    const auto reply = test::runTask(client->fetchProvisionProgress(id));
    if (!reply.succeeded() || !*reply.value)
      return {};
    return models::ProvisionProgress::fromJson(**reply.value);
  }

  // Fetches the fleet list afresh on every call and looks for the id. A missing id or a failed
  // fetch returns a default Claw, whose fields then fail the caller's checks.
  models::Claw listed(const QString &id)
  {
    const auto claws = test::runTask(client->fetchClaws());
    for (const models::Claw &claw : models::clawsFromJson(claws.value.value_or(QList<QJsonObject>()))) {
      if (claw.id == id)
        return claw;
    }
    return {};
  }

private slots:
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    backend = std::make_unique<test::Backend>();
    client = backend->signedInClient();
  }

  void init()
  {
    // Before every slot, the empty provisioning settings, the switched-off token rule and the
    // cleared faults undo whatever the previous slot set. oneStepPerPollToARunningClaw relies on
    // these default settings.
    backend->server->setProvisioning({});
    backend->server->setRequireProviderToken(false);
    backend->server->clearFaults();
  }

  void oneStepPerPollToARunningClaw()
  {
    // The capture stays open for the whole slot, so the last check covers everything logged while
    // the token was issued.
    test::LogCapture log;
    const QString id = deploy(true);
    QCOMPARE(listed(id).status, models::ClawStatus::configuring);
    // Each expected percentage is the step order times 100 over 8, rounded half up. For example,
    // step 3 gives 37.5, listed as 38, and step 7 gives 87.5, listed as 88.
    const QList<qint64> percents = {13, 25, 38, 50, 63, 75, 88};
    for (int order = 1; order <= 7; ++order) {
      const models::ProvisionProgress progress = poll(id);
      QCOMPARE(progress.currentStepOrder, order);
      QCOMPARE(models::provision_step::order(progress.currentStep), order);
      QCOMPARE(progress.percentComplete, percents[order - 1]);
      QVERIFY(!progress.isComplete && !progress.isFailed);
      // Each poll adds exactly one log entry, so after poll n there are n entries.
      QCOMPARE(progress.logEntries.size(), order);
    }
    // The eighth poll, one past the seven steps, is the one that reports ready and 100 percent.
    const models::ProvisionProgress done = poll(id);
    QCOMPARE(done.currentStep, models::ProvisionStep::ready);
    QVERIFY(done.isComplete);
    QCOMPARE(done.percentComplete, 100);
    QCOMPARE(done.logEntries.last().level, QStringLiteral("success"));
    // Finished: later polls report the same.
    QCOMPARE(poll(id).logEntries.size(), done.logEntries.size());

    // Once provisioning is done, the fleet list itself must show the running claw with all its
    // addresses, flags and token.
    const models::Claw claw = listed(id);
    QCOMPARE(claw.status, models::ClawStatus::running);
    QVERIFY(claw.ipAddress && claw.providerUrl());
    QVERIFY(claw.subdomain && !claw.subdomain->isEmpty());
    // The token must be at least 32 characters long.
    QVERIFY(claw.gatewayToken && claw.gatewayToken->size() >= 32);
    QVERIFY(claw.gatewayReady && claw.sslReady && claw.storageMountEnabled);
    // The claw record carries the same log that the final progress report did.
    QCOMPARE(claw.provisionLogs->size(), done.logEntries.size());
    // The stand-in logs method, path and status only.
    QVERIFY(!log.contains(*claw.gatewayToken));
  }

  void bothFailureForms_data()
  {
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("order");
    // With failsAtStep and a step of 6, the claw stops on the sixth step, configuring_firewall,
    // and keeps that step's order. With failsOnFailedStep, it reports the failed step instead,
    // whose order is 0.
    QTest::newRow("failed step") << int(tools::ProvisioningOutcome::failsAtStep) << "configuring_firewall" << 6;
    QTest::newRow("the failed step") << int(tools::ProvisioningOutcome::failsOnFailedStep) << "failed" << 0;
  }

  void bothFailureForms()
  {
    QFETCH(int, outcome);
    QFETCH(QString, step);
    QFETCH(int, order);
    // Only the outcome changes between rows; the first field is 0 and the last is 6. Six polls
    // below are enough to reach the sixth step when the claw moves one step per poll.
    backend->server->setProvisioning({0, tools::ProvisioningOutcome(outcome), 6});
    const QString id = deploy();
    models::ProvisionProgress progress;
    // Only the last report is kept and checked.
    for (int polls = 0; polls < 6; ++polls)
      progress = poll(id);
    QVERIFY(progress.isFailed && !progress.isComplete);
    QCOMPARE(models::provision_step::key(progress.currentStep), step);
    QCOMPARE(progress.currentStepOrder, order);
    QVERIFY(progress.errorMessage && !progress.errorMessage->isEmpty());
    QCOMPARE(progress.logEntries.last().level, QStringLiteral("error"));
    // Each listed call fetches the fleet again. A failed claw must show the error status and carry
    // no gateway token.
    QCOMPARE(listed(id).status, models::ClawStatus::error);
    QVERIFY(!listed(id).gatewayToken);
  }

  void overTimeForTheDemo()
  {
    // The first field is 30 here and 0 in the other slots. With the completes outcome, the claw
    // must reach running within test::kPatienceMs without being polled.
    backend->server->setProvisioning({30, tools::ProvisioningOutcome::completes, 5});
    const QString id = deploy();
    // Nobody polls: the fleet list alone shows it finish.
    QTRY_COMPARE_WITH_TIMEOUT(listed(id).status, models::ClawStatus::running, trelmane::test::kPatienceMs);
    // After finishing on its own, the claw's first poll already reports complete.
    QVERIFY(poll(id).isComplete);
  }

  void aDeletedClawIsUnknown()
  {
    const QString id = deploy();
    // One poll first, so the claw is deleted after provisioning has begun.
    poll(id);
    // The deletion must report true before the progress route is asked again.
    QVERIFY(*test::runTask(client->deleteClaw(id)).value);
    const auto reply = test::runTask(client->fetchProvisionProgress(id));
    QVERIFY(reply.error);
    try {
      // The error is rethrown only to read its status. Only ApiError is caught, so any other
      // exception type escapes and fails the slot.
      std::rethrow_exception(reply.error);
    } catch (const services::ApiError &error) {
      QCOMPARE(error.status(), 404);
    }
  }

  // Switched on, a deployment goes ahead only with the provider's token, sent or kept in the
  // account; refused, it says so in the words the wizard looks for.
  void aRequiredProviderToken_data()
  {
    QTest::addColumn<bool>("required");
    QTest::addColumn<QString>("provider");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QString>("keptFor");     // the provider whose token the account keeps
    QTest::addColumn<QString>("tokenSource"); // empty: refused
    QTest::newRow("neither sent nor kept") << true << "hetzner" << false << ""
                                           << "";
    QTest::newRow("sent") << true << "vultr" << true << ""
                          << "user";
    QTest::newRow("kept in the account") << true << "linode" << false << "linode"
                                         << "cloud";
    QTest::newRow("kept for another provider") << true << "digitalocean" << false << "ovh"
                                               << "";
    QTest::newRow("switched off") << false << "flyio" << false << ""
                                  << "cloud";
  }

  void aRequiredProviderToken()
  {
    QFETCH(bool, required);
    QFETCH(QString, provider);
    QFETCH(bool, sent);
    QFETCH(QString, keptFor);
    QFETCH(QString, tokenSource);
    // The rule is set per row, and init switches it off again before the next slot.
    backend->server->setRequireProviderToken(required);
    const QMap<QString, QString> tokens{{QStringLiteral("PROVIDER_TOKEN"), QStringLiteral("t0k3n-for-the-test")}};
    // Only rows that name keptFor store a token, and they store it under that provider. The row
    // with a token kept for ovh but a deploy to digitalocean expects a refusal.
    if (!keptFor.isEmpty())
      QVERIFY(test::runTask(client->putProviderConfig(keptFor, tokens)).succeeded());
    ApiClient::DeployRequest request;
    request.name = QStringLiteral("Ada");
    request.provider = provider;
    request.planId = QStringLiteral("any-plan");
    request.location = QStringLiteral("any-region");
    request.deploymentMethod = QStringLiteral("npm");
    if (sent)
      request.providerToken = tokens;
    // The claw count is taken before deploying, so a refusal can be shown to add no claw and an
    // acceptance to add exactly one.
    const int before = int(backend->server->claws(backend->uid).size());

    const auto deployed = test::runTask(client->deployTestClaw(request));
    // An empty tokenSource means the row expects a refusal: status 400 with a message naming the
    // provider, for example "No API token configured for hetzner".
    if (tokenSource.isEmpty()) {
      QVERIFY(deployed.error);
      try {
        std::rethrow_exception(deployed.error);
      } catch (const services::ApiError &error) {
        QCOMPARE(error.status(), 400);
        QCOMPARE(error.body().toObject().value(QLatin1String("message")).toString(),
                 QStringLiteral("No API token configured for ") + provider);
      }
      QCOMPARE(backend->server->claws(backend->uid).size(), before);
      return;
    }
    QVERIFY(deployed.succeeded() && *deployed.value);
    // The reply's tokenSource must equal the row's value: "user" when the token was sent, and
    // "cloud" when it was kept in the account or the rule was switched off.
    QCOMPARE((*deployed.value)->value(QLatin1String("data")).toObject().value(QLatin1String("tokenSource")).toString(),
             tokenSource);
    QCOMPARE(backend->server->claws(backend->uid).size(), before + 1);
  }

  void aMalformedReportFault()
  {
    const QString id = deploy();
    tools::BackendFault fault;
    fault.malformedRecord = true;
    // Faults are keyed by method and route pattern. malformedRecord lets the reply arrive as a
    // JSON object while its record does not parse.
    backend->server->setFault(QStringLiteral("POST /claws/{id}/provision-progress"), fault);
    const auto reply = test::runTask(client->fetchProvisionProgress(id));
    // The transport and the JSON both succeed, so the client returns the object.
    QVERIFY(reply.succeeded() && *reply.value);
    const QJsonObject report = **reply.value;
    // Only the model's parse throws, and it throws RecordError.
    QVERIFY_THROWS_EXCEPTION(models::RecordError, models::ProvisionProgress::fromJson(report));
  }
};

// QTEST_GUILESS_MAIN runs the slots under a non-GUI application object.
QTEST_GUILESS_MAIN(BackendClawLifeTest)
#include "backend_claw_life_test.moc"

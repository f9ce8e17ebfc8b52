// The demo fleet as the application reads it: a claw in each status across several providers,
// the provisioning one part-way with its log, the failed one with its error.
#include "account_emulator.h"
#include "backend_fixture.h"
#include "coro_test.h"

#include "models/claw.h"
#include "models/provision_progress.h"
#include "services/api_client.h"

#include <QSet>
#include <QStandardPaths>
#include <QTest>

using namespace trelmane;
using models::ClawStatus;

// The fleet list read once in initTestCase is shared by the status and progress slots. The mount
// and second-user slots sign in new users through backend->signIn and read those users' own lists
// instead.
class BackendDemoFleetTest : public QObject
{
  Q_OBJECT

  std::unique_ptr<test::Backend> backend;
  std::unique_ptr<services::ApiClient> client;
  QList<models::Claw> fleet;

  // Returns the progress of the first claw with the given status whose fetch succeeds. If there is
  // none, it returns a default progress, so the caller's checks fail.
  models::ProvisionProgress progressOf(ClawStatus status)
  {
    for (const models::Claw &claw : fleet) {
      if (claw.status == status) {
        const auto reply = test::runTask(client->fetchProvisionProgress(claw.id));
        if (reply.succeeded() && *reply.value)
          return models::ProvisionProgress::fromJson(**reply.value);
      }
    }
    return {};
  }

private slots:
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    // The Backend is built with true here, unlike in the other test files, and the fleet this user
    // reads is the one the later slots check against.
    backend = std::make_unique<test::Backend>(true);
    client = backend->signedInClient();
    const auto claws = test::runTask(client->fetchClaws());
    QVERIFY(claws.succeeded());
    fleet = models::clawsFromJson(claws.value.value_or(QList<QJsonObject>()));
  }

  void everyStatusOnSeveralProviders()
  {
    QSet<int> statuses;
    QSet<QString> providers;
    for (const models::Claw &claw : fleet) {
      statuses.insert(int(claw.status));
      providers.insert(claw.provider);
    }
    // The set must hold exactly these five statuses and no others. Claws that share a status
    // collapse into one set entry.
    QCOMPARE(statuses, (QSet<int>{int(ClawStatus::running), int(ClawStatus::configuring), int(ClawStatus::stopped),
                                  int(ClawStatus::error), int(ClawStatus::unknown)}));
    // At least five distinct providers must appear among the fleet's claws.
    QVERIFY(providers.size() >= 5);
    for (const models::Claw &claw : fleet) {
      // Every running claw must carry an address, a token and a ready gateway.
      if (claw.status == ClawStatus::running)
        QVERIFY(claw.ipAddress && claw.gatewayToken && claw.gatewayReady);
    }
  }

  void theProvisioningClawIsPartWay()
  {
    const models::ProvisionProgress progress = progressOf(ClawStatus::configuring);
    QVERIFY(!progress.isFinished());
    // The current step must lie strictly between the first step and the last.
    QVERIFY(progress.currentStepOrder > 1 && progress.currentStepOrder < progress.totalSteps);
    // The application's own deployment lines, then one per step begun.
    QCOMPARE(progress.logEntries.size(), 2 + progress.currentStepOrder);
  }

  void theFailedClawSaysWhy()
  {
    const models::ProvisionProgress progress = progressOf(ClawStatus::error);
    QVERIFY(progress.isFailed);
    QVERIFY(progress.errorMessage && !progress.errorMessage->isEmpty());
    QCOMPARE(progress.logEntries.last().level, QStringLiteral("error"));
  }

  // The fleet list shows what a mount or an unmount did, as the claw card reloads it.
  void theRecordFollowsAMount()
  {
    // A separate client is signed in as a new user, so the unmount and mount change only that
    // user's fleet.
    services::ApiClient user;
    user.authToken = backend->signIn();
    auto claws = test::runTask(user.fetchClaws());
    QVERIFY(claws.succeeded());
    const QString id = models::clawsFromJson(*claws.value).first().id;
    // Refetches the list on every call, so each check sees the first claw's record as it stands
    // after the last change.
    auto mountedFlag = [&] {
      const auto reply = test::runTask(user.fetchClaws());
      return reply.succeeded() && models::clawsFromJson(*reply.value).first().storageMountEnabled;
    };
    QVERIFY(mountedFlag()); // the demo's first claw starts mounted
    QVERIFY(test::runTask(user.unmountClawStorage(id)).value.value_or(false));
    QVERIFY(!mountedFlag());
    services::ApiClient::CloudStorageConfig storage;
    storage.id = QStringLiteral("remote-1");
    storage.type = QStringLiteral("dropbox");
    storage.name = QStringLiteral("Team Dropbox");
    // A storage config with the id remote-1 is stored first, and the mount then names that id.
    QVERIFY(test::runTask(user.upsertCloudStorageConfig(storage)).succeeded());
    QVERIFY(test::runTask(user.mountClawStorage(id, storage.id)).succeeded());
    QVERIFY(mountedFlag());
  }

  void anotherUserGetsAFleetOfTheirOwn()
  {
    services::ApiClient other;
    other.authToken = backend->signIn(); // a second anonymous user
    const auto claws = test::runTask(other.fetchClaws());
    QVERIFY(claws.succeeded());
    const QList<models::Claw> theirs = models::clawsFromJson(claws.value.value_or(QList<QJsonObject>()));
    // The second user's fleet has the same size as the first, but its first claw has a different
    // id.
    QCOMPARE(theirs.size(), fleet.size());
    QVERIFY(theirs.first().id != fleet.first().id);
  }
};

QTEST_GUILESS_MAIN(BackendDemoFleetTest)
#include "backend_demo_fleet_test.moc"

// The provisioning tracker against the backend stand-in's claw life over loopback (one step
// per poll), and against a responder of the test's own for replies out of order: seeding,
// polling to completion or failure, the log merge, stale replies, and when polling ends.
#include "account_emulator.h"
#include "backend_fixture.h"
#include "coro_test.h"
#include "log_capture.h"

#include "core/app_settings.h"
#include "providers/claw_provider.h"
#include "providers/provision_progress_provider.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace trelmane;
using models::LogEntry;
using models::ProvisionProgress;
using models::ProvisionStep;
using providers::ClawNotifier;
using providers::MultiProvisionProgressNotifier;

namespace {

// The poll interval used by every test. The quiet windows of 5 * kPeriod below come to 100 ms.
constexpr std::chrono::milliseconds kPeriod{20};

// Counts the recorded requests whose method and path both match; each match adds true as 1.
int requestsTo(const QList<tools::RecordedRequest> &requests, const char *method, const QByteArray &path)
{
  int count = 0;
  for (const tools::RecordedRequest &request : requests)
    count += request.method == method && request.path == path;
  return count;
}

// Every entry gets the same timestamp and the "info" level, so only the message differs, and that
// is what logMessages compares.
LogEntry entry(const char *message)
{
  return {QStringLiteral("2026-01-01T00:00:00.000"), QStringLiteral("info"), QString::fromUtf8(message)};
}

QByteArray progressPath(const QString &clawId)
{
  // For "c1" this gives "/claws/c1/provision-progress", the path the tracker POSTs each poll to.
  return "/claws/" + clawId.toUtf8() + "/provision-progress";
}

// A progress reply of the test's own.
tools::HttpResponse report(const char *step, int order, bool complete)
{
  // percentComplete is order * 100 / 8 in integer arithmetic: order 2 gives 25, 5 gives 62 and 8
  // gives 100. The reply carries no logs.
  return tools::HttpResponse::json(200,
                                   QStringLiteral(R"({"success":true,"data":{"currentStep":"%1",)"
                                                  R"("currentStepOrder":%2,"percentComplete":%3,"isComplete":%4}})")
                                       .arg(QString::fromLatin1(step))
                                       .arg(order)
                                       .arg(order * 100 / 8)
                                       .arg(complete ? QStringLiteral("true") : QStringLiteral("false"))
                                       .toUtf8());
}

} // namespace

class ProvisionProgressProviderTest : public QObject
{
  Q_OBJECT

private:
  // Shared by every test: it is made once in initTestCase and reset in init.
  std::unique_ptr<test::Backend> backend;
  // Signed in once; clientOf copies its token for clients that point at a test's own responder.
  std::unique_ptr<services::ApiClient> client;

  // Writes the responder's URL into the app settings before it constructs the client, then copies
  // the signed-in token onto the new client.
  std::unique_ptr<services::ApiClient> clientOf(const QUrl &url)
  {
    core::appSettings().backendBaseUrl = url;
    auto made = std::make_unique<services::ApiClient>();
    made->authToken = client->authToken;
    return made;
  }

private slots:
  // The poll interval and the timeouts are set before the Backend is built. A 5 s connect and
  // receive timeout limits each request.
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    core::appSettings().provisionPollInterval = kPeriod;
    core::appSettings().backendConnectTimeout = std::chrono::seconds(5);
    core::appSettings().backendReceiveTimeout = std::chrono::seconds(5);
    backend = std::make_unique<test::Backend>();
    client = backend->signedInClient();
    QVERIFY(!client->authToken->isEmpty());
  }

  // Resets the backend before each test, so request counts and claw records start fresh.
  void init() { backend->reset(); }

  void seededLogsShowAtOnce()
  {
    // With no claw notifier there is no fleet, so nothing is reloaded and nothing is read from
    // stored claw records.
    MultiProvisionProgressNotifier tracker{QPointer(client.get()), nullptr};
    const QString id = test::deploy(*client);
    // Clearing the requests after the deploy means the counts cover only the tracker's traffic.
    backend->server->clearRequests();
    tracker.setInitialLogs(id, {entry("Deploying"), entry("Request sent")});
    tracker.startTracking(id);
    // The state is read straight after startTracking, before any poll reply, and already shows
    // step 1 of 8 and the seeded lines.
    const ProvisionProgress seeded = tracker.state().value(id);
    QCOMPARE(seeded.currentStep, ProvisionStep::serverCreating);
    QCOMPARE(seeded.currentStepOrder, 1);
    QCOMPARE(seeded.totalSteps, 8);
    QCOMPARE(seeded.percentComplete, 13);
    QVERIFY(!seeded.isComplete && !seeded.isFailed);
    QCOMPARE(test::logMessages(seeded), QStringList({"Deploying", "Request sent"}));
    QVERIFY(tracker.isTracking(id));
  }

  void aProvisioningIsFollowedToCompletion()
  {
    auto notifier = std::make_unique<ClawNotifier>(QPointer(client.get()));
    // The fleet must be loaded before the tracker is built against the notifier.
    QTRY_VERIFY(notifier->state().hasValue());
    MultiProvisionProgressNotifier tracker{QPointer(client.get()), notifier.get()};
    const QString id = test::deploy(*client);
    // The deploy action uploads its lines too; the backend's copy and the seed share "Deploying".
    QVERIFY(*test::runTask(client->appendProvisionLogs(id, {entry("Deploying")})).value);
    backend->server->clearRequests();
    test::LogCapture log;
    tracker.setInitialLogs(id, {entry("Deploying"), entry("Waiting for the server")});
    tracker.startTracking(id);

    QTRY_VERIFY(tracker.state().value(id).isComplete);
    QVERIFY(!tracker.isTracking(id));
    const ProvisionProgress done = tracker.state().value(id);
    QCOMPARE(done.currentStep, ProvisionStep::ready);
    QCOMPARE(done.percentComplete, 100);
    // After the merge the shared "Deploying" appears once, the backend's step lines follow it, and
    // the seed's "Waiting for the server", which the backend lacks, comes last.
    QCOMPARE(test::logMessages(done), QStringList({"Deploying", "Creating VPS instance", "Booting server",
                                                   "Installing Node.js 22", "Installing OpenClaw", "Configuring Nginx",
                                                   "Configuring firewall", "Starting OpenClaw gateway", "Ready",
                                                   "OpenClaw gateway is ready", "Waiting for the server"}));
    // Eight steps, one per poll. The polls that left before the completing reply was in count
    // too, as many as a loaded machine lets leave; that polling then stops is checked below.
    const int polls = requestsTo(backend->server->requests(), "POST", progressPath(id));
    // The count is printed on failure, so a shortfall shows how many polls were made.
    QVERIFY2(polls >= 8, qPrintable(QString::number(polls)));

    // Completion reloads the fleet once; the claw is then running with its addresses.
    QTRY_COMPARE(requestsTo(backend->server->requests(), "GET", "/claws"), 1);
    QTRY_VERIFY(notifier->state().hasValue());
    const models::Claw running = notifier->state().valueOrNull()->first();
    QCOMPARE(running.status, models::ClawStatus::running);
    QVERIFY(running.gatewayReady && running.sslReady);
    QVERIFY(running.gatewayUrl() && running.gatewayToken);
    // After 100 ms of quiet the POST count must still equal polls, so polling stopped at
    // completion.
    QTest::qWait(5 * kPeriod.count());
    QCOMPARE(requestsTo(backend->server->requests(), "POST", progressPath(id)), polls);
    QVERIFY(log.contains(u"DEBUG _fetchProgress: Refreshing claws list after completion"));
    // The gateway token must not reach the log, though the claw record that carries it was loaded.
    QVERIFY(!log.contains(*running.gatewayToken));
  }

  void aFailedProvisioningStopsAndReloads_data()
  {
    QTest::addColumn<int>("outcome");
    QTest::addColumn<ProvisionStep>("step");
    QTest::addColumn<int>("order");
    // The outcome is passed as an int and cast back to tools::ProvisioningOutcome in the test.
    // Failing at a step keeps that step and its order, 4.
    QTest::newRow("a failed step") << int(tools::ProvisioningOutcome::failsAtStep) << ProvisionStep::installingOpenclaw
                                   << 4;
    // When the failed step itself is reported, the step is ProvisionStep::failed with order 0.
    QTest::newRow("the failed step") << int(tools::ProvisioningOutcome::failsOnFailedStep) << ProvisionStep::failed
                                     << 0;
  }

  void aFailedProvisioningStopsAndReloads()
  {
    QFETCH(int, outcome);
    QFETCH(ProvisionStep, step);
    QFETCH(int, order);
    backend->server->setProvisioning({0, tools::ProvisioningOutcome(outcome), 4});
    auto notifier = std::make_unique<ClawNotifier>(QPointer(client.get()));
    QTRY_VERIFY(notifier->state().hasValue());
    MultiProvisionProgressNotifier tracker{QPointer(client.get()), notifier.get()};
    const QString id = test::deploy(*client);
    backend->server->clearRequests();
    tracker.startTracking(id);
    QTRY_VERIFY(tracker.state().value(id).isFailed);
    QVERIFY(!tracker.isTracking(id));
    const ProvisionProgress failed = tracker.state().value(id);
    QCOMPARE(failed.currentStep, step);
    QCOMPARE(failed.currentStepOrder, order);
    // In both rows the error message names the step, "installing openclaw".
    QVERIFY(failed.errorMessage && failed.errorMessage->contains(QLatin1String("installing openclaw")));
    const int polls = requestsTo(backend->server->requests(), "POST", progressPath(id));
    // At least four polls are needed to reach the failure. The count is printed if there are
    // fewer.
    QVERIFY2(polls >= 4, qPrintable(QString::number(polls)));
    QTest::qWait(5 * kPeriod.count());
    QCOMPARE(requestsTo(backend->server->requests(), "POST", progressPath(id)), polls);
    // The claw's record changed with it: the fleet is read again, as after a completion.
    QCOMPARE(requestsTo(backend->server->requests(), "GET", "/claws"), 1);
    // The backend's record for the claw now has the status "error".
    QCOMPARE(backend->server->claws(backend->uid).first().value(QLatin1String("status")).toString(),
             QStringLiteral("error"));
    QTRY_VERIFY(notifier->state().hasValue() && notifier->state().valueOrNull()->size() == 1);
    QCOMPARE(notifier->state().valueOrNull()->first().status, models::ClawStatus::error);
    // The reload keeps what the failure said.
    QVERIFY(tracker.state().value(id).isFailed);
    // Reloading the fleet must not overwrite the failure's message or logs with the record's
    // state.
    QCOMPARE(tracker.state().value(id).errorMessage, failed.errorMessage);
    QCOMPARE(test::logMessages(tracker.state().value(id)), test::logMessages(failed));

    // After a restart the stored log makes the same failure, with its reason, never a finished
    // deployment, and a failed claw is not polled.
    backend->server->clearRequests();
    // A fresh notifier and tracker stand in for a restart. Their state comes only from the stored
    // claw record.
    auto restarted = std::make_unique<ClawNotifier>(QPointer(client.get()));
    MultiProvisionProgressNotifier again{QPointer(client.get()), restarted.get()};
    QTRY_VERIFY(again.state().contains(id));
    const ProvisionProgress stored = again.state().value(id);
    QVERIFY(stored.isFailed);
    QVERIFY(!stored.isComplete);
    QCOMPARE(stored.errorMessage, failed.errorMessage);
    // The stored log must itself contain the failure's message.
    QVERIFY(test::logMessages(stored).contains(*failed.errorMessage));
    QVERIFY(!again.isTracking(id));
    // Zero POSTs: the restarted tracker never polls a claw that has failed.
    QCOMPARE(requestsTo(backend->server->requests(), "POST", progressPath(id)), 0);
  }

  void aReplyWithoutLogsKeepsTheSeed()
  {
    test::Responder responder;
    // Every request gets the same step-2 reply, which carries no logs.
    responder.answer = [](const tools::HttpRequest &) { return report("server_booting", 2, false); };
    auto direct = clientOf(responder.server.url());
    MultiProvisionProgressNotifier tracker{QPointer(direct.get()), nullptr};
    tracker.setInitialLogs(QStringLiteral("c1"), {entry("A"), entry("X")});
    tracker.startTracking(QStringLiteral("c1"));
    QTRY_COMPARE(tracker.state().value(QStringLiteral("c1")).currentStep, ProvisionStep::serverBooting);
    // A reply without logs keeps the seeded lines "A" and "X" unchanged.
    QCOMPARE(test::logMessages(tracker.state().value(QStringLiteral("c1"))), QStringList({"A", "X"}));
    // Step 2 of 8 gives 2 * 100 / 8 = 25.
    QCOMPARE(tracker.state().value(QStringLiteral("c1")).percentComplete, 25);
  }

  void progressDumpsLeaveOutSecrets()
  {
    test::Responder responder;
    responder.answer = [](const tools::HttpRequest &) {
      // The reply carries rootPassword and gatewayToken. The test checks that the debug dump of
      // the data leaves both out.
      return tools::HttpResponse::json(200, R"({"data":{"currentStep":"ready","currentStepOrder":8,"isComplete":true,)"
                                            R"("rootPassword":"pw-secret-7","gatewayToken":"gw-secret-7"}})");
    };
    auto direct = clientOf(responder.server.url());
    MultiProvisionProgressNotifier tracker{QPointer(direct.get()), nullptr};
    test::LogCapture log;
    tracker.startTracking(QStringLiteral("c1"));
    QTRY_VERIFY(tracker.state().value(QStringLiteral("c1")).isComplete);
    // The data is still dumped; only the secret values must be missing from it.
    QVERIFY(log.contains(u"DEBUG _fetchProgress: Got data: "));
    QVERIFY(!log.contains(u"pw-secret-7"));
    QVERIFY(!log.contains(u"gw-secret-7"));
  }

  void anOlderReplyNeverReplacesANewerOne_data()
  {
    QTest::addColumn<bool>("newerCompletes");
    QTest::newRow("in progress") << false;
    QTest::newRow("complete") << true;
  }

  void anOlderReplyNeverReplacesANewerOne()
  {
    QFETCH(bool, newerCompletes);
    // The first poll's reply (step 2) arrives after the second's (step 5, or complete).
    test::Responder responder;
    // The first request received gets step 2, and each later one gets step 5 or, in the "complete"
    // row, step 8 complete.
    responder.answer = [&responder, newerCompletes](const tools::HttpRequest &) {
      if (responder.received.size() == 1)
        return report("server_booting", 2, false);
      return newerCompletes ? report("ready", 8, true) : report("configuring_nginx", 5, false);
    };
    // The first reply is held back 10 periods (200 ms) and the second is sent at once, so the
    // newer reply arrives first.
    responder.delayMs = [](int request) { return request == 0 ? 10 * int(kPeriod.count()) : 0; };
    auto direct = clientOf(responder.server.url());
    MultiProvisionProgressNotifier tracker{QPointer(direct.get()), nullptr};
    tracker.startTracking(QStringLiteral("c1"));
    // The test waits until both replies have arrived and every request received has been answered
    // before it reads the state.
    QTRY_VERIFY(responder.answered >= 2);
    QTRY_COMPARE(responder.answered, int(responder.received.size()));
    const ProvisionProgress shown = tracker.state().value(QStringLiteral("c1"));
    // The older step-2 reply came in last, yet the state still shows the newer order, 8 or 5.
    QCOMPARE(shown.currentStepOrder, newerCompletes ? 8 : 5);
    QCOMPARE(shown.isComplete, newerCompletes);
    // Tracking continues only when the newer reply was not complete.
    QCOMPARE(tracker.isTracking(QStringLiteral("c1")), !newerCompletes);
  }

  void startingTwiceKeepsOneTimer()
  {
    test::Responder responder;
    responder.answer = [](const tools::HttpRequest &) { return report("server_booting", 2, false); };
    auto direct = clientOf(responder.server.url());
    // The interval is 60 s only while the two calls run. The test then expects exactly two
    // requests, no more after 100 ms of quiet, and one QTimer child.
    core::appSettings().provisionPollInterval = std::chrono::seconds(60);
    MultiProvisionProgressNotifier tracker{QPointer(direct.get()), nullptr};
    tracker.startTracking(QStringLiteral("c1"));
    tracker.startTracking(QStringLiteral("c1"));
    core::appSettings().provisionPollInterval = kPeriod;
    QTRY_COMPARE(responder.answered, 2);
    QTest::qWait(100);
    QCOMPARE(responder.received.size(), 2);
    QVERIFY(tracker.isTracking(QStringLiteral("c1")));
    // Counts the QTimer children of the tracker: a second startTracking for the same id must not
    // add a timer.
    QCOMPARE(tracker.findChildren<QTimer *>().size(), 1);
  }

  void pollingEndsWhenTheClawIsGone_data()
  {
    QTest::addColumn<bool>("throughTheHolder");
    QTest::newRow("deleted through the holder") << true;
    QTest::newRow("unknown to the backend (404)") << false;
  }

  void pollingEndsWhenTheClawIsGone()
  {
    QFETCH(bool, throughTheHolder);
    backend->server->setProvisioning({3600 * 1000, tools::ProvisioningOutcome::completes, 5});
    auto notifier = std::make_unique<ClawNotifier>(QPointer(client.get()));
    QTRY_VERIFY(notifier->state().hasValue());
    MultiProvisionProgressNotifier tracker{QPointer(client.get()), notifier.get()};
    const QString id = test::deploy(*client);
    tracker.startTracking(id);
    QTRY_VERIFY(tracker.state().contains(id));
    // The claw goes away in one of two ways: it is deleted through the notifier, or the backend
    // drops the record so the progress endpoint no longer knows it.
    if (throughTheHolder)
      QVERIFY(*test::runTask(notifier->deleteClaw(id)).value);
    else
      backend->server->setClaws(backend->uid, {});
    QTRY_VERIFY(!tracker.isTracking(id));
    // The requests are cleared only after tracking has stopped, so any POST counted in the next
    // 100 ms would be a stray poll.
    backend->server->clearRequests();
    QTest::qWait(5 * kPeriod.count());
    QCOMPARE(requestsTo(backend->server->requests(), "POST", progressPath(id)), 0);
    // The last report stays for the card.
    QVERIFY(tracker.state().contains(id));
  }

  void failuresChangeNothingAndPollingGoesOn_data()
  {
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("badRecord");
    QTest::addColumn<QString>("line");
    QTest::newRow("503") << 503 << false << "Error fetching provision progress: ";
    // A malformed record with status 0 logs a different line, one that ends in "for ".
    QTest::newRow("unreadable report") << 0 << true << "Error fetching provision progress for ";
  }

  void failuresChangeNothingAndPollingGoesOn()
  {
    QFETCH(int, status);
    QFETCH(bool, badRecord);
    QFETCH(QString, line);
    MultiProvisionProgressNotifier tracker{QPointer(client.get()), nullptr};
    const QString id = test::deploy(*client);
    tracker.setInitialLogs(id, {entry("Deploying")});
    tools::BackendFault fault;
    fault.status = status;
    fault.malformedRecord = badRecord;
    // The fault is keyed by the route pattern, so it hits every progress POST for any id.
    backend->server->setFault(QStringLiteral("POST /claws/{id}/provision-progress"), fault);
    backend->server->clearRequests();
    test::LogCapture log;
    tracker.startTracking(id);
    // At least three polls must arrive, showing that failed polls do not stop the timer.
    QTRY_VERIFY(requestsTo(backend->server->requests(), "POST", progressPath(id)) >= 3);
    QVERIFY(log.contains(line));
    QVERIFY(tracker.isTracking(id));
    // The state keeps the seeded 13% and the single seeded line: a failure changes nothing.
    QCOMPARE(tracker.state().value(id).percentComplete, 13);
    QCOMPARE(test::logMessages(tracker.state().value(id)), QStringList({"Deploying"}));
  }

  void theFleetDecidesWhatIsFollowed()
  {
    backend->server->setProvisioning({3600 * 1000, tools::ProvisioningOutcome::completes, 5});
    // One stored log entry, shared below by one configuring claw and one running claw.
    const QJsonArray stored{QJsonObject{{"timestamp", "t"}, {"level", "success"}, {"message", "Done"}}};
    backend->server->setClaws(
        backend->uid,
        {QJsonObject{{"id", "configuring-with-logs"}, {"status", "configuring"}, {"provisionLogs", stored}},
         QJsonObject{{"id", "running-with-logs"}, {"status", "running"}, {"provisionLogs", stored}},
         QJsonObject{{"id", "running-without-logs"}, {"status", "running"}}});
    auto notifier = std::make_unique<ClawNotifier>(QPointer(client.get()));
    QTRY_VERIFY(notifier->state().hasValue());
    MultiProvisionProgressNotifier tracker{QPointer(client.get()), notifier.get()};
    // A configuring claw is tracked from the moment the tracker is built; a running claw with
    // stored logs is not.
    QVERIFY(tracker.isTracking(QStringLiteral("configuring-with-logs")));
    QVERIFY(!tracker.isTracking(QStringLiteral("running-with-logs")));
    const ProvisionProgress finished = tracker.state().value(QStringLiteral("running-with-logs"));
    // The running claw is shown as complete at step ready and 100%, built from its stored log
    // alone.
    QVERIFY(finished.isComplete);
    QCOMPARE(finished.currentStep, ProvisionStep::ready);
    QCOMPARE(finished.percentComplete, 100);
    QCOMPARE(test::logMessages(finished), QStringList({"Done"}));
    // A running claw without stored logs gets no entry at all.
    QVERIFY(!tracker.state().contains(QStringLiteral("running-without-logs")));
    // Tracking starts at once, but the configuring claw's entry appears only later, hence the QTRY
    // wait.
    QTRY_VERIFY(tracker.state().contains(QStringLiteral("configuring-with-logs")));
    QVERIFY(!tracker.state().value(QStringLiteral("configuring-with-logs")).isComplete);
  }

  // A fleet of finished claws shows complete in one change, not one per claw.
  void aLoadedFleetIsFollowedInOneChange()
  {
    const QJsonArray stored{QJsonObject{{"timestamp", "t"}, {"level", "success"}, {"message", "Done"}}};
    QList<QJsonObject> fleet;
    for (int i = 0; i < 5; ++i)
      fleet.append(QJsonObject{{"id", QStringLiteral("c%1").arg(i)}, {"status", "running"}, {"provisionLogs", stored}});
    // The stopped claw without logs is left out, so the five running claws make up the whole
    // state.
    fleet.append(QJsonObject{{"id", "no-logs"}, {"status", "stopped"}});
    backend->server->setClaws(backend->uid, fleet);
    auto notifier = std::make_unique<ClawNotifier>(QPointer(client.get()));
    MultiProvisionProgressNotifier tracker{QPointer(client.get()), notifier.get()};
    // The spy is attached before the fleet finishes loading, so it counts the change made by the
    // load.
    QSignalSpy changed(&tracker, &MultiProvisionProgressNotifier::stateChanged);
    QTRY_VERIFY(notifier->state().hasValue());
    // One stateChanged is expected for all five finished claws, not one per claw.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(tracker.state().size(), 5);
    for (int i = 0; i < 5; ++i)
      QVERIFY(tracker.state().value(QStringLiteral("c%1").arg(i)).isComplete);

    // Reloaded, the same fleet changes nothing.
    notifier->refresh();
    QTRY_VERIFY(notifier->state().hasValue());
    // Still one change: a reload with the same fleet emits nothing.
    QCOMPARE(changed.count(), 1);
  }

  void theProviderSharesTheClientAndTheFleet()
  {
    state::ProviderContainer container;
    MultiProvisionProgressNotifier *tracker = container.read(providers::multiProvisionProgressProvider);
    QVERIFY(tracker);
    // A second read gives the same tracker instance.
    QCOMPARE(container.read(providers::multiProvisionProgressProvider), tracker);
    // Reading the tracker also creates the claw notifier's provider in the same container.
    QVERIFY(container.exists(providers::clawNotifierProvider));
    // Nothing is tracked until the fleet loads, so the state starts empty.
    QVERIFY(tracker->state().isEmpty());
  }
};

QTEST_GUILESS_MAIN(ProvisionProgressProviderTest)
#include "provision_progress_provider_test.moc"

// The fleet's holder against the backend stand-in over loopback: the first load with the
// signed-in user's token, failures (a reply without a list among them) as an error state with
// retry, reloads on demand or when another user signs in, the load started last winning, and
// start, stop and delete with their reloads.
#include "account_emulator.h"
#include "backend_fixture.h"
#include "coro_test.h"
#include "log_capture.h"
#include "test_doubles.h"

#include "core/app_settings.h"
#include "providers/claw_provider.h"
#include "providers/provision_progress_provider.h"
#include "services/app_startup.h"

#include <trelmane/engine_binding.h>

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace trelmane;
using providers::ClawList;
using providers::ClawNotifier;

namespace {

// Builds a fleet record in the shape the test backend serves. The name is the id upper-cased, so
// "a" gives "A", and status defaults to running. Every record carries the same gateway token so
// the logging test can search the log for it.
QJsonObject claw(const char *id, const char *status = "running")
{
  return {{"id", id}, {"name", QString::fromLatin1(id).toUpper()}, {"status", status}, {"gatewayToken", "gw-secret-1"}};
}

// Counts recorded requests whose method and whole path both match, adding the bool as 0 or 1.
// "/claws" therefore never counts "/claws/a/start", and a recorded path has its id filled in, such
// as "/claws/a/force".
int requestsTo(const tools::BackendServer &server, const char *method, const char *path)
{
  int count = 0;
  for (const tools::RecordedRequest &request : server.requests())
    count += request.method == method && request.path == path;
  return count;
}

// Returns the ids in list order. The result is empty when the state holds no value (loading or
// error), so an empty result alone does not mean an empty fleet.
QStringList ids(const ClawList &state)
{
  QStringList list;
  if (const QList<models::Claw> *claws = state.valueOrNull()) {
    for (const models::Claw &each : *claws)
      list.append(each.id);
  }
  return list;
}

} // namespace

// Qt Test runs initTestCase once, then init, the test and cleanup around each test and each data
// row. All tests share one backend and one signed-in client; init puts the fleet, faults and
// request log back before each.
class ClawNotifierTest : public QObject
{
  Q_OBJECT

private:
  // Made once for the whole run; the fleet is keyed by its uid, and setClaws for that uid decides
  // what the signed-in client sees.
  std::unique_ptr<test::Backend> backend;
  // Signed in once in initTestCase and shared by every holder that loadedNotifier makes, so those
  // holders send that user's token.
  std::unique_ptr<services::ApiClient> client;

  // A holder with a client of its own, signed in as the test's user; its first load done.
  std::unique_ptr<ClawNotifier> loadedNotifier()
  {
    // The constructor starts the first load itself, so the wait below only has to poll until the
    // state leaves loading.
    auto notifier = std::make_unique<ClawNotifier>(QPointer(client.get()));
    // On a timeout this only warns, so the caller's own assertions on the still-loading state
    // report the failure.
    if (!QTest::qWaitFor([&] { return !notifier->state().isLoading(); }, 5000))
      qWarning("the first load did not finish");
    return notifier;
  }

private slots:
  // Test mode keeps standard paths away from the user's own. The timeouts are set before the
  // backend and client exist. The 150 ms provisioning interval lets the sign-out test wait five
  // intervals (750 ms) for polls that must not come.
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    core::appSettings().backendConnectTimeout = std::chrono::seconds(5);
    core::appSettings().backendReceiveTimeout = std::chrono::seconds(5);
    core::appSettings().provisionPollInterval = std::chrono::milliseconds(150);
    backend = std::make_unique<test::Backend>();
    client = backend->signedInClient();
    // Without a token every load below would go out unsigned and the backend's per-user fleet
    // would not apply.
    QVERIFY(!client->authToken->isEmpty());
  }

  // Each test starts from a running "a" and a stopped "b", with no faults and an empty request
  // log, so request counts start at zero.
  void init()
  {
    backend->server->setClaws(backend->uid, {claw("a"), claw("b", "stopped")});
    backend->server->clearFaults();
    backend->server->clearRequests();
  }

  // Clears the published sign-in service and the initialized flag, so the next test's holders run
  // without the sign-in service unless they publish it again.
  void cleanup()
  {
    services::firebaseInitialized = false;
    ServiceRegistry::clear();
  }

  // With the sign-in service published and firebaseInitialized set, the provider's holder loads
  // with a bearer token. Exactly one request reaches the backend, and reading the provider again
  // gives the same holder.
  void theFirstLoadUsesTheSignedInUsersToken()
  {
    test::publishSignInService(backend->auth.get());
    services::firebaseInitialized = true;
    state::ProviderContainer container;
    ClawNotifier *notifier = container.read(providers::clawNotifierProvider);
    // The load has started in the constructor but its reply cannot have been handled yet, so the
    // state is loading right after the read.
    QVERIFY(notifier->state().isLoading());
    QTRY_VERIFY(notifier->state().hasValue());
    QCOMPARE(ids(notifier->state()), QStringList({"a", "b"}));
    QCOMPARE(notifier->state().valueOrNull()->at(1).status, models::ClawStatus::stopped);
    QCOMPARE(backend->server->requests().size(), 1);
    QVERIFY(backend->server->requests().first().authorization.startsWith("Bearer "));
    // Kept: no periodic reload.
    QTest::qWait(100);
    // After 100 ms the count is still one: the holder does not reload on its own.
    QCOMPARE(requestsTo(*backend->server, "GET", "/claws"), 1);
    QCOMPARE(container.read(providers::clawNotifierProvider), notifier);
  }

  // Cleanup cleared the registry, so no sign-in service is published here; the holder still loads,
  // using the client's own token.
  void withoutTheSignInServiceTheFirstLoadStillRuns()
  {
    auto notifier = loadedNotifier();
    QCOMPARE(ids(notifier->state()), QStringList({"a", "b"}));
  }

  // An empty list is a value, not an error: hasValue holds and the list is empty.
  void anEmptyFleetIsData()
  {
    backend->server->setClaws(backend->uid, {});
    auto notifier = loadedNotifier();
    QVERIFY(notifier->state().hasValue());
    QVERIFY(notifier->state().valueOrNull()->isEmpty());
  }

  // Each row turns on one fault for GET /claws, and message is a substring expected in the error.
  // The last three rows leave status at 0 and set one of the body flags instead.
  void aFailedLoadIsAnErrorWithRetry_data()
  {
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("text");
    QTest::addColumn<bool>("malformed");
    QTest::addColumn<bool>("badRecord");
    QTest::addColumn<QString>("message");
    QTest::newRow("503") << 503 << false << false << false << "HTTP 503";
    QTest::newRow("401") << 401 << false << false << false << "HTTP 401";
    QTest::newRow("text reply") << 0 << true << false << false << "not a JSON object";
    QTest::newRow("not JSON") << 0 << false << true << false << "not valid JSON";
    QTest::newRow("a record of the wrong type") << 0 << false << false << true << "\"cpu\" must be an integer";
  }

  // A failed first load ends in an error state that carries the fault's message and writes a debug
  // line. After the faults are cleared, refresh goes back to loading at once and then shows the
  // fleet again.
  void aFailedLoadIsAnErrorWithRetry()
  {
    QFETCH(int, status);
    QFETCH(bool, text);
    QFETCH(bool, malformed);
    QFETCH(bool, badRecord);
    QFETCH(QString, message);
    tools::BackendFault fault;
    fault.status = status;
    fault.textContentType = text;
    fault.malformedBody = malformed;
    fault.malformedRecord = badRecord;
    backend->server->setFault(QStringLiteral("GET /claws"), fault);
    test::LogCapture log;
    auto notifier = loadedNotifier();
    QVERIFY(notifier->state().hasError());
    QVERIFY2(notifier->state().errorOrNull()->message.contains(message),
             qPrintable(notifier->state().errorOrNull()->message));
    QVERIFY(log.contains(u"DEBUG loadClaws: Error: "));

    backend->server->clearFaults();
    // The refresh switches to loading before it returns, which the next check sees without
    // waiting.
    notifier->refresh();
    QVERIFY(notifier->state().isLoading());
    QTRY_VERIFY(notifier->state().hasValue());
    QCOMPARE(ids(notifier->state()), QStringList({"a", "b"}));
  }

  // The Responder is destroyed at the end of the inner scope, so its URL names a port nothing
  // listens on any more.
  void anUnreachableBackendIsAnError()
  {
    QUrl closedPort;
    {
      test::Responder gone;
      closedPort = gone.server.url();
    }
    // The address is set only while this client is made and is restored right after, so other
    // clients keep the real backend.
    core::appSettings().backendBaseUrl = closedPort;
    services::ApiClient unreachable;
    core::appSettings().backendBaseUrl = backend->server->url();
    ClawNotifier notifier{QPointer(&unreachable)};
    QTRY_VERIFY(notifier.state().hasError());
  }

  // A record without an id fails the whole load. No partial list with "a" and "b" is shown: the
  // state has an error and no value.
  void oneBadRecordFailsTheWholeLoad()
  {
    QJsonObject nameless = claw("c");
    nameless.remove(QStringLiteral("id"));
    backend->server->setClaws(backend->uid, {claw("a"), claw("b"), nameless});
    auto notifier = loadedNotifier();
    QVERIFY(notifier->state().hasError());
    QVERIFY(!notifier->state().valueOrNull());
  }

  // The reply is delayed by 200 ms. The spy sees exactly two state changes, first loading and then
  // the list, and the tick count taken during the awaited load must exceed 10.
  void aReloadShowsLoadingUntilItsReply()
  {
    auto notifier = loadedNotifier();
    QVERIFY(notifier->state().hasValue());
    tools::BackendFault slow;
    slow.delayMs = 200;
    backend->server->setFault(QStringLiteral("GET /claws"), slow);
    QSignalSpy changes(notifier.get(), &ClawNotifier::stateChanged);
    test::EventLoopTicks ticks;
    TRELMANE_AWAIT_OK(reloaded, notifier->loadClaws());
    QCOMPARE(changes.size(), 2); // loading, then the list
    QVERIFY(ticks.ticks() > 10);
    QVERIFY(notifier->state().hasValue());
  }

  // Whichever reply is handled last, the state must show the reply to the load started last.
  void theLoadStartedLastWins()
  {
    // The first reply (still configuring) arrives after the second (running).
    test::Responder responder;
    // The first request gets "configuring" and every later one gets "running", which tells the two
    // replies apart in the final state.
    responder.answer = [&responder](const tools::HttpRequest &) {
      // When the answer is built, received already holds this request, so a size of 1 marks the
      // first.
      const bool first = responder.received.size() == 1;
      return tools::HttpResponse::json(200, first ? R"({"data":[{"id":"a","status":"configuring"}]})"
                                                  : R"({"data":[{"id":"a","status":"running"}]})");
    };
    // Requests are counted from 0: the first waits 300 ms and later ones are not delayed, so the
    // second reply arrives first.
    responder.delayMs = [](int request) { return request == 0 ? 300 : 0; };
    core::appSettings().backendBaseUrl = responder.server.url();
    services::ApiClient direct;
    core::appSettings().backendBaseUrl = backend->server->url();
    ClawNotifier notifier{QPointer(&direct)};
    // The refresh is issued only after the first request has arrived, which fixes the order of the
    // two loads.
    QTRY_COMPARE(responder.received.size(), 1);
    notifier.refresh();
    QTRY_COMPARE(responder.answered, 2);
    // The 50 ms wait gives the late first reply time to be handled before the state is checked.
    QTest::qWait(50);
    QVERIFY(notifier.state().hasValue());
    QCOMPARE(notifier.state().valueOrNull()->first().status, models::ClawStatus::running);
  }

  // Claw "b" starts stopped, so a start moves it to running and a stop leaves it stopped. A
  // rejected operation (500 on its route) leaves it stopped either way.
  void lifecycle_data()
  {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("failingRoute");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QString>("status");
    QTest::newRow("start") << "start"
                           << "" << true << "running";
    QTest::newRow("stop") << "stop"
                          << "" << true << "stopped";
    QTest::newRow("start rejected") << "start"
                                    << "POST /claws/{id}/start" << false << "stopped";
    QTest::newRow("stop rejected") << "stop"
                                   << "POST /claws/{id}/stop" << false << "stopped";
  }

  // The request log is cleared after the first load, so the GET count reflects only the reload
  // after the operation: one on success, none on failure. Index 1 of the reloaded list is "b".
  void lifecycle()
  {
    QFETCH(QString, operation);
    QFETCH(QString, failingRoute);
    QFETCH(bool, succeeds);
    QFETCH(QString, status);
    auto notifier = loadedNotifier();
    if (!failingRoute.isEmpty())
      backend->server->setFault(failingRoute, {500});
    backend->server->clearRequests();
    const QString id = QStringLiteral("b");
    TRELMANE_AWAIT_OK(done, operation == QLatin1String("start") ? notifier->startClaw(id) : notifier->stopClaw(id));
    QCOMPARE(*done.value, succeeds);
    QCOMPARE(requestsTo(*backend->server, "GET", "/claws"), succeeds ? 1 : 0);
    QCOMPARE(models::clawStatusName(notifier->state().valueOrNull()->at(1).status), status);
  }

  // The three rows cover the ordinary delete succeeding, the forced delete rescuing a failed
  // ordinary one, and both failing.
  void deleteFallsBackToTheForcedDelete_data()
  {
    QTest::addColumn<bool>("ordinaryFails");
    QTest::addColumn<bool>("forcedFails");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("ordinary") << false << false << true;
    QTest::newRow("forced") << true << false << true;
    QTest::newRow("neither") << true << true << false;
  }

  // The forced route is asked only when the ordinary delete failed. A successful delete reloads
  // once and emits clawDeleted once, leaving ["b"]. A failed one changes neither the fleet nor the
  // signal.
  void deleteFallsBackToTheForcedDelete()
  {
    QFETCH(bool, ordinaryFails);
    QFETCH(bool, forcedFails);
    QFETCH(bool, deleted);
    auto notifier = loadedNotifier();
    if (ordinaryFails)
      backend->server->setFault(QStringLiteral("DELETE /claws/{id}"), {500});
    if (forcedFails)
      backend->server->setFault(QStringLiteral("DELETE /claws/{id}/force"), {500});
    backend->server->clearRequests();
    QSignalSpy gone(notifier.get(), &ClawNotifier::clawDeleted);
    TRELMANE_AWAIT_OK(done, notifier->deleteClaw(QStringLiteral("a")));
    QCOMPARE(*done.value, deleted);
    QCOMPARE(requestsTo(*backend->server, "DELETE", "/claws/a/force"), ordinaryFails ? 1 : 0);
    QCOMPARE(requestsTo(*backend->server, "GET", "/claws"), deleted ? 1 : 0);
    QCOMPARE(gone.size(), deleted ? 1 : 0);
    QCOMPARE(ids(notifier->state()), deleted ? QStringList({"b"}) : QStringList({"a", "b"}));
  }

  // clawsProvider loads the fleet once with the sign-in service's token. Invalidating it after a
  // 503 fault makes it load again and show the error.
  void theFleetOnceWithAFreshToken()
  {
    test::publishSignInService(backend->auth.get());
    services::firebaseInitialized = true;
    // Clears any token the shared client kept from an earlier test, so this load cannot rely on
    // one left in the field.
    providers::_apiClient().authToken.reset();
    state::ProviderContainer container;
    QTRY_VERIFY(container.read(providers::clawsProvider).hasValue());
    QCOMPARE(container.read(providers::clawsProvider).valueOrNull()->size(), 2);

    backend->server->setFault(QStringLiteral("GET /claws"), {503});
    container.invalidate(providers::clawsProvider);
    QTRY_VERIFY(container.read(providers::clawsProvider).hasError());
  }

  // A reply without a list of claws is no fleet: the error with Retry, not "No Claws Yet".
  void aReplyWithoutAListIsAnError_data()
  {
    // Every body reports success, but none carries an array under data: data is null, an object or
    // a text, or is absent along with any claws key.
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("data null") << QByteArray(R"({"success":true,"data":null})");
    QTest::newRow("data an object") << QByteArray(R"({"success":true,"data":{"id":"a"}})");
    QTest::newRow("data a text") << QByteArray(R"({"success":true,"data":"a"})");
    QTest::newRow("neither data nor claws") << QByteArray(R"({"success":true})");
  }

  // A Responder serves the row's body with status 200 to a client of its own. The load must end in
  // an error naming the missing list, not in an empty fleet.
  void aReplyWithoutAListIsAnError()
  {
    QFETCH(QByteArray, body);
    test::Responder responder;
    responder.answer = [body](const tools::HttpRequest &) { return tools::HttpResponse::json(200, body); };
    core::appSettings().backendBaseUrl = responder.server.url();
    services::ApiClient direct;
    core::appSettings().backendBaseUrl = backend->server->url();
    ClawNotifier notifier{QPointer(&direct)};
    QTRY_VERIFY(!notifier.state().isLoading());
    QVERIFY(notifier.state().hasError());
    QVERIFY2(notifier.state().errorOrNull()->message.contains("no list of claws"),
             qPrintable(notifier.state().errorOrNull()->message));
  }

  // Signing out, or in as someone else, shows that user's fleet (or what the backend says to
  // nobody), never the previous one's; the previous one's provisioning is no longer polled.
  void anotherUserSeesOnlyTheirOwnFleet()
  {
    // A sign-in client of its own with an in-memory store, so signing this user out and in leaves
    // the fixture's client signed in for other tests.
    test::MemorySecureStore store;
    platform::FirebaseAuthClient auth(test::emulatorSettings(),
                                      [&store]() -> platform::SecureStore & { return store; });
    QVERIFY(test::runTask(auth.initialize(test::emulatorOptions())).succeeded());
    const auto first = test::runTask(auth.signInAnonymously());
    QVERIFY(first.succeeded());
    const QString firstUid = first.value->uid;
    // Claw "p" is configuring, which the provisioning tracker polls; the claw ids are read from
    // the first user's own fleet.
    backend->server->setClaws(firstUid, {claw("a"), claw("p", "configuring")});
    test::publishSignInService(&auth);
    services::firebaseInitialized = true;
    state::ProviderContainer container;
    ClawNotifier *notifier = container.read(providers::clawNotifierProvider);
    providers::MultiProvisionProgressNotifier *tracker = container.read(providers::multiProvisionProgressProvider);
    QTRY_COMPARE(ids(notifier->state()), QStringList({"a", "p"}));
    QTRY_VERIFY(requestsTo(*backend->server, "POST", "/claws/p/provision-progress") > 0);
    QVERIFY(tracker->isTracking("p"));

    // Signed out: nobody's claws, and no more polls of the claw being provisioned.
    QVERIFY(test::runTask(auth.signOut()).succeeded());
    // Once loading ends, no ids remain. The state may hold an empty list or an error, and either
    // gives an empty list here.
    QTRY_VERIFY(!notifier->state().isLoading() && ids(notifier->state()).isEmpty());
    QVERIFY(!tracker->isTracking("p"));
    QVERIFY(tracker->state().isEmpty());
    // A poll that was in flight at sign-out may still arrive within 100 ms, so the log is cleared
    // after it. Then five intervals pass with no poll.
    QTest::qWait(100);
    backend->server->clearRequests();
    QTest::qWait(5 * int(core::appSettings().provisionPollInterval.count()));
    QCOMPARE(requestsTo(*backend->server, "POST", "/claws/p/provision-progress"), 0);

    // Another guest: their own fleet, asked for with their token.
    const auto second = test::runTask(auth.signInAnonymously());
    QVERIFY(second.succeeded());
    QVERIFY(second.value->uid != firstUid);
    // The second guest's uid has no fleet set on the backend, so the list they receive is empty.
    // The container keeps the same holder across the change.
    QTRY_VERIFY(requestsTo(*backend->server, "GET", "/claws") > 0);
    QTRY_VERIFY(notifier->state().hasValue());
    QVERIFY(notifier->state().valueOrNull()->isEmpty());
    QCOMPARE(container.read(providers::clawNotifierProvider), notifier);
  }

  // The debug lines report the counts received and parsed, 2 each for the default fleet, but never
  // the gateway token that every record carries.
  void debugLinesNeverHoldTheGatewayToken()
  {
    test::LogCapture log;
    auto notifier = loadedNotifier();
    QVERIFY(log.contains(u"DEBUG loadClaws: Got 2 claws: "));
    QVERIFY(log.contains(u"DEBUG loadClaws: Parsed 2 claws"));
    QVERIFY(!log.contains(u"gw-secret-1"));
  }
};

QTEST_GUILESS_MAIN(ClawNotifierTest)
#include "claw_notifier_test.moc"

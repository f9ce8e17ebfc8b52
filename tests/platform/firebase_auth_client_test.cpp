// The sign-in client against the official account-service emulator over loopback, and against
// small responders of the test's own for what the emulator does not do (gzip, outages, expiry).
#include "account_emulator.h"
#include "coro_test.h"
#include "log_capture.h"
#include "fake_account_service.h"
#include "memory_secure_store.h"
#include "test_namespace.h"

#include <trelmane/platform/firebase_auth_client.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

using namespace trelmane;
using platform::AuthError;
using platform::FirebaseAuthClient;
using platform::FirebaseAuthSettings;
using platform::FirebaseOptions;
using test::FakeAccountService;

namespace {

// A host where nothing answers. Settings built from it make each request the client sends fail at
// the network level.
QString unreachable()
{
  return test::unreachableHost();
}

} // namespace

class FirebaseAuthClientTest : public QObject
{
  Q_OBJECT

private:
  // An in-memory store shared by every client made within one test function, so a client made
  // later reads what an earlier one wrote. init empties it and turns off failure mode before each
  // test.
  test::MemorySecureStore store;

  // The client gets a callback returning a reference to the store, not the store itself, so the
  // store must outlive the client. The default settings point at the emulator.
  std::unique_ptr<FirebaseAuthClient> makeClient(FirebaseAuthSettings settings = test::emulatorSettings())
  {
    return std::make_unique<FirebaseAuthClient>(std::move(settings),
                                                [this]() -> platform::SecureStore & { return store; });
  }

  // Awaits initialize with the emulator options. On failure it only logs a warning and still
  // returns the client, so a failed initialisation shows up in the test's later checks.
  std::unique_ptr<FirebaseAuthClient> initialisedClient(FirebaseAuthSettings settings = test::emulatorSettings())
  {
    auto client = makeClient(std::move(settings));
    const auto outcome = test::runTask(client->initialize(test::emulatorOptions()));
    if (!outcome.succeeded())
      qWarning().noquote() << outcome.describe();
    return client;
  }

  // The key the client files its record under, derived from the project id. Tests use it to
  // inspect or plant the stored record directly.
  static QString storeKey() { return FirebaseAuthClient::storeKey(test::emulatorOptions().projectId); }

private slots:
  void init()
  {
    QStandardPaths::setTestModeEnabled(true);
    store.clear();
    store.setAllFailing(false);
  }

  void anonymousSignInSurvivesARestart()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    auto client = initialisedClient();
    QVERIFY(!client->currentUser());
    QSignalSpy changed(client.get(), &platform::SignInService::currentUserChanged);
    // Counts event-loop turns while the sign-in is awaited. The check after it shows the request
    // did not block the loop.
    test::EventLoopTicks ticks;
    TRELMANE_AWAIT_OK(signedIn, client->signInAnonymously());
    const platform::SignInUser user = *signedIn.value;
    QVERIFY(!user.uid.isEmpty());
    QVERIFY(user.isAnonymous);
    QVERIFY(user.createdAt.has_value());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(client->currentUser(), user);
    QVERIFY2(ticks.ticks() > 0, "the event loop stood still while the account service answered");
    QVERIFY(store.contains(storeKey()));
    // A stored JSON record would contain the field name, so its absence shows the record is stored
    // encoded.
    QVERIFY2(!store.entries().value(storeKey()).contains(QLatin1String("refresh")),
             "the record is stored encoded, as one opaque value");

    // A new process: the user is restored from the store without asking the account service.
    auto restarted = makeClient(FirebaseAuthSettings::forEmulator(unreachable()));
    // The restarted client can reach no service. Successful initialisation and the same current
    // user therefore prove the user was restored from the store alone.
    TRELMANE_AWAIT_OK(initialised, restarted->initialize(test::emulatorOptions()));
    QCOMPARE(restarted->currentUser(), user);
  }

  void anUnreadableRecordIsDroppedWithALine()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    store.setEntry(storeKey(), QStringLiteral("bm90IGEgcmVjb3Jk")); // "not a record"
    test::LogCapture log;
    // Initialisation still succeeds. The unreadable record is removed from the store and one log
    // line reports it, leaving no user signed in.
    auto client = initialisedClient();
    QVERIFY(client->isInitialized());
    QVERIFY(!client->currentUser());
    QVERIFY(log.contains(u"the stored signed-in user could not be read and was dropped"));
    QVERIFY(!store.contains(storeKey()));
  }

  // Each row breaks one field of otherwise valid emulator options and names the error code
  // initialize must throw.
  void initialisationRefusesOptionsThatCannotBeRight_data()
  {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("code");
    QTest::newRow("empty API key") << "apiKey"
                                   << ""
                                   << "invalid-api-key";
    // API keys are refused for being too short or for holding a space, not only for being empty.
    QTest::newRow("short API key") << "apiKey"
                                   << "AIzaSyShort"
                                   << "invalid-api-key";
    QTest::newRow("API key with a space") << "apiKey"
                                          << "AIzaSy B7tR3lmAnE0pQx4Kd9Vw2sHj6LcYf1Zo"
                                          << "invalid-api-key";
    QTest::newRow("malformed app id") << "appId"
                                      << "android-app"
                                      << "invalid-app-id";
    QTest::newRow("app id of another project") << "appId"
                                               << "1:999:android:abcdef"
                                               << "invalid-app-id";
    QTest::newRow("empty project") << "projectId"
                                   << ""
                                   << "invalid-project-id";
    // A project id holding upper-case letters is refused.
    QTest::newRow("project with upper case") << "projectId"
                                             << "Demo-Project"
                                             << "invalid-project-id";
  }

  void initialisationRefusesOptionsThatCannotBeRight()
  {
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, code);
    FirebaseOptions options = test::emulatorOptions();
    if (field == QLatin1String("apiKey"))
      options.apiKey = value;
    else if (field == QLatin1String("appId"))
      options.appId = value;
    else
      options.projectId = value;
    auto client = makeClient();
    // The macro defines both outcome and outcomeMessage. outcome.error holds the exception, which
    // is rethrown here to read its code.
    TRELMANE_AWAIT_THROWS(outcome, AuthError, client->initialize(options));
    try {
      std::rethrow_exception(outcome.error);
    } catch (const AuthError &error) {
      QCOMPARE(error.code(), code);
    }
    QVERIFY(!client->isInitialized());
    // After a failed initialisation, currentUser throws instead of returning an empty user.
    QVERIFY_THROWS_EXCEPTION(AuthError, client->currentUser());
  }

  void initialisationFailsWhenTheStoreCannotBeRead()
  {
    // Every store operation fails. Initialisation needs no network, but it cannot read the record,
    // so it fails with keychain-error.
    store.setAllFailing(true);
    auto client = makeClient();
    TRELMANE_AWAIT_THROWS(outcome, AuthError, client->initialize(test::emulatorOptions()));
    QVERIFY(outcomeMessage->contains(QLatin1String("keychain-error")));
    QVERIFY(!client->isInitialized());
  }

  void googleLinkingKeepsTheUserAndRefusesAnAccountLinkedElsewhere()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    // A subject unique to this run keeps an account linked by an earlier run against the same
    // emulator from causing a conflict.
    const QString subject = test::uniqueGoogleSubject();
    const QString email = subject + QStringLiteral("@example.com");
    const platform::GoogleCredential google = test::googleCredential(subject, email);

    auto first = initialisedClient();
    TRELMANE_AWAIT_OK(guest, first->signInAnonymously());
    TRELMANE_AWAIT_OK(linked, first->linkWithGoogle(google));
    // Linking keeps the guest's uid and only adds the Google provider.
    QCOMPARE(linked.value->uid, guest.value->uid);
    QVERIFY(!linked.value->isAnonymous);
    QCOMPARE(linked.value->email, email);
    QVERIFY(linked.value->providerIds.contains(QStringLiteral("google.com")));

    // Another anonymous user cannot take the same Google account.
    store.clear();
    // The store was emptied, so this client starts with no saved user and signs in as a new guest.
    auto second = initialisedClient();
    TRELMANE_AWAIT_OK(otherGuest, second->signInAnonymously());
    TRELMANE_AWAIT_THROWS(conflict, AuthError, second->linkWithGoogle(google));
    QVERIFY2(conflictMessage->contains(QLatin1String("credential-already-in-use")), qPrintable(*conflictMessage));
    // The failed link leaves the second client signed in as its own guest.
    QCOMPARE(second->currentUser()->uid, otherGuest.value->uid);

    // Signing in with it reaches the linked account.
    TRELMANE_AWAIT_OK(signedIn, second->signInWithGoogle(google));
    // Signing in with the credential replaces the guest with the account the first client linked.
    QCOMPARE(signedIn.value->uid, guest.value->uid);
  }

  void aRefusedRefreshCredentialSignsTheUserOut()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    auto client = initialisedClient();
    TRELMANE_AWAIT_OK(signedIn, client->signInAnonymously());
    TRELMANE_AWAIT_OK(token, client->getIdToken(false));
    // Deletes the account on the service through a test helper. The client still holds its refresh
    // credential.
    TRELMANE_AWAIT_OK(deleted, test::deleteAccount(*token.value));
    QVERIFY(*deleted.value);

    QSignalSpy changed(client.get(), &platform::SignInService::currentUserChanged);
    // A forced refresh is refused. This signs the user out, emits one change and removes the
    // stored record.
    TRELMANE_AWAIT_THROWS(refresh, AuthError, client->getIdToken(true));
    try {
      std::rethrow_exception(refresh.error);
    } catch (const AuthError &error) {
      // The real service says user-not-found, the emulator invalid-user-token: both are final.
      QVERIFY2(error.isCredentialRejected(), qPrintable(error.code()));
    }
    QVERIFY(!client->currentUser());
    QCOMPARE(changed.count(), 1);
    QVERIFY(!store.contains(storeKey()));
  }

  void aNetworkFailureKeepsTheUser()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    FirebaseAuthSettings settings = test::emulatorSettings();
    // Only the token-refresh endpoint is unreachable. Sign-in still reaches the emulator, so the
    // later refresh fails at the network level.
    settings.secureTokenBase = FirebaseAuthSettings::forEmulator(unreachable()).secureTokenBase;
    auto client = initialisedClient(settings);
    TRELMANE_AWAIT_OK(signedIn, client->signInAnonymously());
    TRELMANE_AWAIT_THROWS(refresh, AuthError, client->getIdToken(true));
    QVERIFY2(refreshMessage->contains(QLatin1String("network-request-failed")), qPrintable(*refreshMessage));
    // A network failure is not a rejection: the user and the stored record both stay.
    QCOMPARE(client->currentUser(), *signedIn.value);
    QVERIFY(store.contains(storeKey()));
  }

  void signInWithoutTheServiceFailsAsANetworkError()
  {
    // Initialisation reads only the store, so it succeeds without any service. The first request
    // is what fails.
    auto client = initialisedClient(FirebaseAuthSettings::forEmulator(unreachable()));
    TRELMANE_AWAIT_THROWS(outcome, AuthError, client->signInAnonymously());
    QVERIFY2(outcomeMessage->contains(QLatin1String("network-request-failed")), qPrintable(*outcomeMessage));
    QVERIFY(!client->currentUser());
  }

  void tokensAreCachedUntilShortlyBeforeTheyExpire()
  {
    FakeAccountService service;
    // The clock is passed by pointer and the fake service reads it as the current time. Assigning
    // to it moves time forward without waiting.
    QDateTime clock = QDateTime::currentDateTimeUtc();
    auto client = initialisedClient(service.settings(&clock));
    TRELMANE_AWAIT_OK(signedIn, client->signInAnonymously());
    QCOMPARE(signedIn.value->createdAt, QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC));

    TRELMANE_AWAIT_OK(cached, client->getIdToken(false));
    QCOMPARE(*cached.value, QStringLiteral("id-token-0"));
    QCOMPARE(service.refreshes, 0);

    // The token lasts 3600 s. After 3299 s, 301 s remain, which is more than the 300 s margin, so
    // the cached token is returned.
    clock = clock.addSecs(3600 - 301);
    TRELMANE_AWAIT_OK(stillCached, client->getIdToken(false));
    // Handing out the cached token keeps it for the next caller.
    QCOMPARE(*stillCached.value, QStringLiteral("id-token-0"));
    QCOMPARE(service.refreshes, 0);

    // After 3301 s only 299 s remain, which is within the margin, so the client refreshes.
    clock = clock.addSecs(2); // inside the five minutes before expiry
    TRELMANE_AWAIT_OK(refreshed, client->getIdToken(false));
    QCOMPARE(*refreshed.value, QStringLiteral("id-token-1"));
    QCOMPARE(service.refreshes, 1);

    // The refreshed token is cached again, and only a forced call refreshes it.
    TRELMANE_AWAIT_OK(again, client->getIdToken(false));
    QCOMPARE(*again.value, QStringLiteral("id-token-1"));
    QCOMPARE(service.refreshes, 1);
    TRELMANE_AWAIT_OK(forced, client->getIdToken(true));
    QCOMPARE(*forced.value, QStringLiteral("id-token-2"));
    QCOMPARE(service.refreshes, 2);
  }

  void gzipRepliesAreInflated()
  {
    FakeAccountService service;
    service.gzip = true;
    QDateTime clock = QDateTime::currentDateTimeUtc();
    auto client = initialisedClient(service.settings(&clock));
    TRELMANE_AWAIT_OK(signedIn, client->signInAnonymously());
    QCOMPARE(signedIn.value->uid, QStringLiteral("fake-user"));
    TRELMANE_AWAIT_OK(forced, client->getIdToken(true));
    QCOMPARE(*forced.value, QStringLiteral("id-token-1"));
  }

  void repliesAreBoundInSize_data()
  {
    QTest::addColumn<bool>("gzip");
    QTest::addColumn<int>("padding");
    QTest::addColumn<bool>("signsIn");
    // The 4 MB limit applies both to the size as sent and to the inflated size. 1 << 20 inflates
    // to 1 MB and passes. 16 << 20 is refused even though the compressed reply is small. 8 << 20
    // sent uncompressed is refused.
    QTest::newRow("1 MB inflated") << true << (1 << 20) << true;
    QTest::newRow("16 MB inflated from a small reply") << true << (16 << 20) << false;
    QTest::newRow("8 MB as sent") << false << (8 << 20) << false;
  }

  void repliesAreBoundInSize()
  {
    QFETCH(bool, gzip);
    QFETCH(int, padding);
    QFETCH(bool, signsIn);
    FakeAccountService service;
    service.gzip = gzip;
    service.padding = padding;
    QDateTime clock = QDateTime::currentDateTimeUtc();
    auto client = initialisedClient(service.settings(&clock));
    // runTask is used directly because some rows must succeed and others fail.
    const auto signedIn = test::runTask(client->signInAnonymously());
    QVERIFY2(signedIn.finished, qPrintable(signedIn.describe()));
    QCOMPARE(signedIn.succeeded(), signsIn);
    if (!signsIn)
      QCOMPARE(signedIn.thrown<AuthError>(),
               std::optional<QString>("[firebase_auth/network-request-failed] the reply is larger than 4 MB"));
  }

  void serviceErrorsCarryTheirClientCodes_data()
  {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("rejected");
    // Each row maps the service's error message to a client code. rejected marks the codes that
    // end the session.
    QTest::newRow("expired") << 400 << QByteArray(R"({"error":{"message":"TOKEN_EXPIRED"}})") << "user-token-expired"
                             << true;
    QTest::newRow("disabled") << 400 << QByteArray(R"({"error":{"message":"USER_DISABLED"}})") << "user-disabled"
                              << true;
    QTest::newRow("revoked") << 400 << QByteArray(R"({"error":{"message":"INVALID_REFRESH_TOKEN"}})")
                             << "invalid-user-token" << true;
    // Detail after " : " is dropped before the message is mapped.
    QTest::newRow("with detail") << 400 << QByteArray(R"({"error":{"message":"USER_NOT_FOUND : gone"}})")
                                 << "user-not-found" << true;
    QTest::newRow("bad key") << 400
                             << QByteArray(R"({"error":{"message":"API key not valid. Please pass a valid API key."}})")
                             << "invalid-api-key" << false;
    QTest::newRow("throttled") << 400 << QByteArray(R"({"error":{"message":"TOO_MANY_ATTEMPTS_TRY_LATER"}})")
                               << "too-many-requests" << false;
    // A non-JSON body with status 503 still maps to a code.
    QTest::newRow("outage") << 503 << QByteArray("upstream unavailable") << "internal-error" << false;
  }

  void serviceErrorsCarryTheirClientCodes()
  {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, code);
    QFETCH(bool, rejected);
    FakeAccountService service;
    // The fake answers only the refresh request with this status and body, so the sign-in before
    // it succeeds.
    service.refreshStatus = status;
    service.refreshError = body;
    QDateTime clock = QDateTime::currentDateTimeUtc();
    auto client = initialisedClient(service.settings(&clock));
    TRELMANE_AWAIT_OK(signedIn, client->signInAnonymously());
    TRELMANE_AWAIT_THROWS(refresh, AuthError, client->getIdToken(true));
    try {
      std::rethrow_exception(refresh.error);
    } catch (const AuthError &error) {
      QCOMPARE(error.code(), code);
    }
    // Only a refused credential ends the session; anything else keeps the user for a retry.
    QCOMPARE(!client->currentUser().has_value(), rejected);
  }

  void noTokenReachesTheLog()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    test::LogCapture log;
    auto client = initialisedClient();
    TRELMANE_AWAIT_OK(signedIn, client->signInAnonymously());
    TRELMANE_AWAIT_OK(token, client->getIdToken(true));
    // The stored encoded record. Neither it nor the token may appear in any captured message.
    const QString record = store.entries().value(storeKey());
    for (const QString &message : log.messages()) {
      QVERIFY2(!message.contains(*token.value), qPrintable(message));
      QVERIFY2(!message.contains(record), qPrintable(message));
    }
  }
};

QTEST_GUILESS_MAIN(FirebaseAuthClientTest)
#include "firebase_auth_client_test.moc"

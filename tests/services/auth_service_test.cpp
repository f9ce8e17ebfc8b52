// The sign-in façade over the real sign-in client and the account-service emulator.
#include "account_emulator.h"
#include "account_relay.h"
#include "coro_test.h"
#include "log_capture.h"
#include "memory_secure_store.h"
#include "test_doubles.h"
#include "test_namespace.h"

#include "services/auth_service.h"

#include <trelmane/engine_binding.h>

#include <QStandardPaths>
#include <QTest>

using namespace trelmane;
using models::AppUser;
using services::AuthService;

// Every test publishes a fresh client before it constructs AuthService, and no test uses more than
// one published client. init and cleanup wipe the stored credential and the registry, so no
// sign-in carries over from one test to the next.
class AuthServiceTest : public QObject
{
  Q_OBJECT

private:
  // Credentials for every client live only in this in-memory store. init clears it, so a
  // credential one test stores cannot sign the next test in.
  test::MemorySecureStore store;
  // Kept as a member so the client outlives every task a test awaits. cleanup resets it only after
  // the registry is cleared, so the registry never points at a destroyed client.
  std::unique_ptr<platform::FirebaseAuthClient> client;

  // A fresh client, published as the sign-in service, initialised with the demo project.
  platform::FirebaseAuthClient &publish(platform::FirebaseAuthSettings settings = test::emulatorSettings(),
                                        bool initialise = true)
  {
    // The client reaches the store through a callback that captures this, so each client uses the
    // fixture's store. Assigning here destroys any client a test published earlier.
    client = std::make_unique<platform::FirebaseAuthClient>(std::move(settings),
                                                            [this]() -> platform::SecureStore & { return store; });
    // Only the raw pointer is published; ownership stays with the client member.
    test::publishSignInService(client.get());
    // Passing initialise=false leaves a published but uninitialised client.
    // withoutASignInServiceEverythingYieldsAbsent relies on exactly that state.
    if (initialise)
      test::runTask(client->initialize(test::emulatorOptions()));
    return *client;
  }

private slots:
  void init()
  {
    // Test mode sends QStandardPaths to test locations, so nothing a test writes reaches the
    // user's own directories.
    QStandardPaths::setTestModeEnabled(true);
    store.clear();
  }
  void cleanup()
  {
    // The registry is cleared before the client is destroyed. The reverse order would leave a
    // dangling pointer published between the two steps.
    ServiceRegistry::clear();
    client.reset();
  }

  // With nobody signed in, ensureSignedIn makes an anonymous user. A second call returns an equal
  // user instead of signing up again, and currentUser reports that same user.
  void ensureSignedInKeepsTheUserItMade()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    publish();
    AuthService auth;
    QVERIFY(!auth.currentUser());
    TRELMANE_AWAIT_OK(first, auth.ensureSignedIn());
    QVERIFY(first.value->has_value());
    QVERIFY((*first.value)->isAnonymous);
    TRELMANE_AWAIT_OK(second, auth.ensureSignedIn());
    // The double dereference compares the users themselves rather than the optionals that wrap
    // them.
    QCOMPARE(**second.value, **first.value);
    QCOMPARE(auth.currentUser(), *first.value);
  }

  // With nobody signed in, a token asked for a user action signs a guest in first. The empty log
  // check shows this path is not reported as a getIdToken failure.
  void getIdTokenSignsInWhenNobodyIs()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    publish();
    AuthService auth;
    test::LogCapture log;
    TRELMANE_AWAIT_OK(token, auth.getIdToken(services::SignInUse::action));
    QVERIFY(token.value->has_value());
    QVERIFY(auth.currentUser().has_value());
    QVERIFY2(log.matching(u"getIdToken").isEmpty(), "signing in first prints nothing");
  }

  void afterASignOutNoTokenRequestSignsAGuestIn()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    // The relay in front of the emulator counts the sign-ups.
    const QString emulator = test::accountEmulatorHost();
    tools::AccountRelay relay;
    // The emulator address is split at its colon: section 0 is the host and section 1 the port.
    // For example, "localhost:1234" becomes host "localhost" and port 1234.
    relay.setTarget(emulator.section(QLatin1Char(':'), 0, 0), quint16(emulator.section(QLatin1Char(':'), 1).toUInt()));
    QVERIFY(relay.listen());
    // The client talks to the relay, not to the emulator, so every sign-up passes through the
    // relay's counter.
    publish(platform::FirebaseAuthSettings::forEmulator(relay.hostAndPort()));
    AuthService auth;
    TRELMANE_AWAIT_OK(guest, auth.ensureSignedIn());
    QVERIFY(guest.value->has_value());
    QCOMPARE(relay.requestsTo(QStringLiteral("accounts:signUp")), 1);

    TRELMANE_AWAIT_OK(signedOut, auth.signOut());
    // What a poll, a timer or a follow-up asks for after the sign-out: no token, and no guest.
    TRELMANE_AWAIT_OK(forced, auth.getIdToken(services::SignInUse::action, true));
    QVERIFY(!forced.value->has_value());
    TRELMANE_AWAIT_OK(cached, auth.getIdToken(services::SignInUse::request));
    QVERIFY(!cached.value->has_value());
    QVERIFY(!auth.currentUser());
    QCOMPARE(relay.requestsTo(QStringLiteral("accounts:signUp")), 1);

    // The user's own sign-in still makes one.
    TRELMANE_AWAIT_OK(own, auth.ensureSignedIn());
    QVERIFY(own.value->has_value());
    QVERIFY((*own.value)->id != (*guest.value)->id);
    QCOMPARE(relay.requestsTo(QStringLiteral("accounts:signUp")), 2);
    TRELMANE_AWAIT_OK(token, auth.getIdToken(services::SignInUse::request));
    QVERIFY(token.value->has_value());
  }

  // The account service refuses the stored credential (the account disabled or deleted) when a
  // token is asked for. The refused user is dropped; a guest is signed in in its place only for
  // what the user does, and never in a Google user's place, who is to sign in with Google again.
  void aRefusedCredentialSignsAGuestInOnlyForTheUser_data()
  {
    QTest::addColumn<bool>("google");
    QTest::addColumn<QString>("how"); // deleted, disabled
    QTest::addColumn<int>("use");     // services::SignInUse
    QTest::addColumn<bool>("newGuest");
    const int request = int(services::SignInUse::request);
    const int action = int(services::SignInUse::action);
    const int signIn = int(services::SignInUse::signIn);
    // newGuest is true in exactly two rows: a refused guest whose token is asked for an action or
    // a sign-in. A poll (request use) never brings a new guest, and a Google user never does.
    QTest::newRow("guest deleted, a poll asks") << false << "deleted" << request << false;
    QTest::newRow("guest disabled, a poll asks") << false << "disabled" << request << false;
    QTest::newRow("guest deleted, the user acts") << false << "deleted" << action << true;
    QTest::newRow("guest disabled, the user deploys") << false << "disabled" << signIn << true;
    QTest::newRow("Google user disabled, a poll asks") << true << "disabled" << request << false;
    QTest::newRow("Google user disabled, the user acts") << true << "disabled" << action << false;
    QTest::newRow("Google user deleted, the user deploys") << true << "deleted" << signIn << false;
  }

  void aRefusedCredentialSignsAGuestInOnlyForTheUser()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    QFETCH(bool, google);
    QFETCH(QString, how);
    QFETCH(int, use);
    QFETCH(bool, newGuest);
    const QString emulator = test::accountEmulatorHost();
    tools::AccountRelay relay;
    // As in the previous test, the relay sits in front of the emulator so the test can count
    // sign-ups.
    relay.setTarget(emulator.section(QLatin1Char(':'), 0, 0), quint16(emulator.section(QLatin1Char(':'), 1).toUInt()));
    QVERIFY(relay.listen());
    publish(platform::FirebaseAuthSettings::forEmulator(relay.hostAndPort()));
    // A unique subject keeps each data row on its own emulator account. Its email is derived from
    // the subject, so the refused-account check can compare against it.
    const QString subject = test::uniqueGoogleSubject();
    const QString email = subject + QStringLiteral("@example.com");
    if (google)
      test::runTask(client->signInWithGoogle(test::googleCredential(subject, email)));
    else
      test::runTask(client->signInAnonymously());
    // The uid is captured before the refusal. A new guest can then be told apart from the refused
    // account, and the disabled account can be re-enabled later.
    const QString uid = client->currentUser()->uid;
    AuthService auth;
    TRELMANE_AWAIT_OK(token, auth.getIdToken(services::SignInUse::request));
    QVERIFY(token.value->has_value());
    // Deletion is done with the account's own id token, while disabling is done by uid. Either way
    // the stored credential is then refused.
    if (how == QLatin1String("deleted")) {
      TRELMANE_AWAIT_OK(deleted, test::deleteAccount(**token.value));
      QVERIFY(*deleted.value);
    } else {
      TRELMANE_AWAIT_OK(disabled, test::setAccountDisabled(uid, true));
      QVERIFY(*disabled.value);
    }
    // The baseline is taken after the first sign-in. The later comparisons then count only
    // sign-ups caused by the refusal.
    const int signUps = relay.requestsTo(QStringLiteral("accounts:signUp"));

    test::LogCapture log;
    // idToken, unlike getIdToken, returns both the token and a notSignedIn reason. The forced
    // refresh makes the refusal reach the service instead of a cached token being returned.
    TRELMANE_AWAIT_OK(renewed, auth.idToken(services::SignInUse(use), true));
    QVERIFY(log.contains(u"getIdToken error, the stored sign-in was refused: "));
    QCOMPARE(renewed.value->token.has_value(), newGuest);
    QCOMPARE(relay.requestsTo(QStringLiteral("accounts:signUp")), signUps + (newGuest ? 1 : 0));
    if (newGuest) {
      QVERIFY(!renewed.value->notSignedIn);
      QVERIFY(auth.currentUser() && auth.currentUser()->isAnonymous);
      QVERIFY(auth.currentUser()->id != uid);
      return;
    }
    QVERIFY(!auth.currentUser());
    const std::optional<services::NotSignedIn> why = renewed.value->notSignedIn;
    QVERIFY(why);
    // A refusal gives a reason that blocks requests. refusedGuest is set only for a guest;
    // refusedAccount carries the lower-cased email for a Google user and is empty otherwise.
    QCOMPARE(int(why->reason), int(services::NotSignedIn::Reason::refused));
    QVERIFY(why->blocksRequests());
    QCOMPARE(why->refusedGuest, !google);
    QCOMPARE(why->refusedAccount, google ? email.toLower() : QString());

    // Nor does anything later sign a guest in in a Google user's place; a guest's, the user's next
    // action does.
    TRELMANE_AWAIT_OK(later, auth.getIdToken(services::SignInUse::request, true));
    QVERIFY(!later.value->has_value());
    // For a refused guest the next action-use call signs one new guest up. For a Google user none
    // is made, so the count stays at the baseline.
    TRELMANE_AWAIT_OK(acted, auth.signedInFor(services::SignInUse::action));
    QCOMPARE(acted.value->has_value(), google);
    QCOMPARE(relay.requestsTo(QStringLiteral("accounts:signUp")), signUps + (google ? 0 : 1));
    if (!google)
      return;
    // Even an explicit ensureSignedIn makes no guest in a refused Google user's place.
    TRELMANE_AWAIT_OK(deployed, auth.ensureSignedIn());
    QVERIFY(!deployed.value->has_value());
    QCOMPARE(relay.requestsTo(QStringLiteral("accounts:signUp")), signUps);
    // Signing in with Google again is what brings the user back (once the account is enabled).
    if (how == QLatin1String("disabled")) {
      TRELMANE_AWAIT_OK(enabled, test::setAccountDisabled(uid, false));
      QVERIFY(*enabled.value);
      test::runTask(client->signInWithGoogle(test::googleCredential(subject, email)));
      // Signing in with the same Google credential again returns the original uid, not a new
      // account.
      QCOMPARE(client->currentUser()->uid, uid);
      TRELMANE_AWAIT_OK(back, auth.getIdToken(services::SignInUse::request, true));
      QVERIFY(back.value->has_value());
    }
  }

  void aNetworkFailureKeepsTheGuest()
  {
    // Only the token-refresh endpoint points at an unreachable host. Sign-up still reaches the
    // emulator, so the guest is made, but the forced refresh fails by network.
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    platform::FirebaseAuthSettings settings = test::emulatorSettings();
    settings.secureTokenBase = platform::FirebaseAuthSettings::forEmulator(test::unreachableHost()).secureTokenBase;
    publish(settings);
    AuthService auth;
    TRELMANE_AWAIT_OK(first, auth.ensureSignedIn());
    test::LogCapture log;
    TRELMANE_AWAIT_OK(token, auth.getIdToken(services::SignInUse::action, true));
    QVERIFY(!token.value->has_value());
    QVERIFY(log.contains(u"getIdToken failed: "));
    // A network failure is logged as a plain failure, never as a refusal, and the current user is
    // kept.
    QVERIFY(!log.contains(u"sign-in was refused"));
    QCOMPARE(auth.currentUser(), *first.value);
  }

  // No emulator is needed, because the client is never initialised. Each query logs its own error
  // text and yields absent; only signOut propagates an exception.
  void withoutASignInServiceEverythingYieldsAbsent()
  {
    // Published but never initialised, as after a failed start-up.
    publish(test::emulatorSettings(), false);
    AuthService auth;
    test::LogCapture log;
    QVERIFY(!auth.currentUser());
    QVERIFY(log.contains(u"currentUser error: "));
    TRELMANE_AWAIT_OK(ensured, auth.ensureSignedIn());
    QVERIFY(!ensured.value->has_value());
    QVERIFY(log.contains(u"ensureSignedIn error: "));
    TRELMANE_AWAIT_OK(anonymous, auth.signInAnonymously());
    QVERIFY(!anonymous.value->has_value());
    QVERIFY(log.contains(u"Error signing in anonymously: "));
    TRELMANE_AWAIT_OK(token, auth.getIdToken(services::SignInUse::action));
    QVERIFY(!token.value->has_value());
    QVERIFY(log.contains(u"getIdToken failed: "));
    TRELMANE_AWAIT_THROWS(signedOut, std::exception, auth.signOut());
  }

  void authStateChangesFollowSignInAndSignOut()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    publish();
    AuthService auth;
    QObject context;
    QList<std::optional<AppUser>> seen;
    // The callback captures seen by reference; context bounds the subscription's lifetime to this
    // scope.
    auth.authStateChanges(&context, [&seen](std::optional<AppUser> user) { seen.append(user); });
    // The first value is deferred: nothing has arrived right after subscribing, and QTRY waits for
    // the event loop to deliver it.
    QVERIFY2(seen.isEmpty(), "the first value comes on a later turn");
    QTRY_COMPARE(seen.size(), 1);
    QVERIFY(!seen.first());
    TRELMANE_AWAIT_OK(signedIn, auth.signInAnonymously());
    // By the time each awaited sign-in or sign-out returns, exactly one new value has been
    // delivered.
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.last(), *signedIn.value);
    TRELMANE_AWAIT_OK(signedOut, auth.signOut());
    QCOMPARE(seen.size(), 3);
    QVERIFY(!seen.last());
  }

  // The sign-out lands between subscribing and the deferred first value. The assertion then
  // requires that value not to replay the old signed-in user after the change.
  void aChangeBeforeTheFirstValueIsNotUndone()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    publish();
    AuthService auth;
    TRELMANE_AWAIT_OK(signedIn, auth.signInAnonymously());
    QObject context;
    QList<std::optional<AppUser>> seen;
    auth.authStateChanges(&context, [&seen](std::optional<AppUser> user) { seen.append(user); });
    // Signing out announces the change at once, before the subscription's first value is due.
    TRELMANE_AWAIT_OK(signedOut, auth.signOut());
    // A zero wait processes pending events, so the deferred first value has run before the check.
    QTest::qWait(0);
    QVERIFY(!seen.isEmpty());
    QVERIFY2(!seen.last(), "the latest value is the signed-out state");
  }
};

// The QTest main runs without a GUI application object.
QTEST_GUILESS_MAIN(AuthServiceTest)
#include "auth_service_test.moc"

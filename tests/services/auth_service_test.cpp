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

class AuthServiceTest : public QObject
{
  Q_OBJECT

private:
  test::MemorySecureStore store;
  std::unique_ptr<platform::FirebaseAuthClient> client;

  // A fresh client, published as the sign-in service, initialised with the demo project.
  platform::FirebaseAuthClient &publish(platform::FirebaseAuthSettings settings = test::emulatorSettings(),
                                        bool initialise = true)
  {
    client = std::make_unique<platform::FirebaseAuthClient>(std::move(settings),
                                                            [this]() -> platform::SecureStore & { return store; });
    test::publishSignInService(client.get());
    if (initialise)
      test::runTask(client->initialize(test::emulatorOptions()));
    return *client;
  }

private slots:
  void init()
  {
    QStandardPaths::setTestModeEnabled(true);
    store.clear();
  }
  void cleanup()
  {
    ServiceRegistry::clear();
    client.reset();
  }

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
    QCOMPARE(**second.value, **first.value);
    QCOMPARE(auth.currentUser(), *first.value);
  }

  void getIdTokenSignsInWhenNobodyIs()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    publish();
    AuthService auth;
    test::LogCapture log;
    TRELMANE_AWAIT_OK(token, auth.getIdToken());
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
    relay.setTarget(emulator.section(QLatin1Char(':'), 0, 0), quint16(emulator.section(QLatin1Char(':'), 1).toUInt()));
    QVERIFY(relay.listen());
    publish(platform::FirebaseAuthSettings::forEmulator(relay.hostAndPort()));
    AuthService auth;
    TRELMANE_AWAIT_OK(guest, auth.ensureSignedIn());
    QVERIFY(guest.value->has_value());
    QCOMPARE(relay.requestsTo(QStringLiteral("accounts:signUp")), 1);

    TRELMANE_AWAIT_OK(signedOut, auth.signOut());
    // What a poll, a timer or a follow-up asks for after the sign-out: no token, and no guest.
    TRELMANE_AWAIT_OK(forced, auth.getIdToken(true));
    QVERIFY(!forced.value->has_value());
    TRELMANE_AWAIT_OK(cached, auth.getIdToken());
    QVERIFY(!cached.value->has_value());
    QVERIFY(!auth.currentUser());
    QCOMPARE(relay.requestsTo(QStringLiteral("accounts:signUp")), 1);

    // The user's own sign-in still makes one.
    TRELMANE_AWAIT_OK(own, auth.ensureSignedIn());
    QVERIFY(own.value->has_value());
    QVERIFY((*own.value)->id != (*guest.value)->id);
    QCOMPARE(relay.requestsTo(QStringLiteral("accounts:signUp")), 2);
    TRELMANE_AWAIT_OK(token, auth.getIdToken());
    QVERIFY(token.value->has_value());
  }

  void aRefusedCredentialMeansANewGuest()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    publish();
    AuthService auth;
    TRELMANE_AWAIT_OK(first, auth.ensureSignedIn());
    TRELMANE_AWAIT_OK(token, auth.getIdToken());
    TRELMANE_AWAIT_OK(deleted, test::deleteAccount(**token.value));
    test::LogCapture log;
    TRELMANE_AWAIT_OK(renewed, auth.getIdToken(true));
    QVERIFY(renewed.value->has_value());
    QVERIFY(log.contains(u"getIdToken error, re-signing in: "));
    QVERIFY(auth.currentUser().has_value());
    QVERIFY(auth.currentUser()->id != (*first.value)->id);
  }

  void aNetworkFailureKeepsTheGuest()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    platform::FirebaseAuthSettings settings = test::emulatorSettings();
    settings.secureTokenBase = platform::FirebaseAuthSettings::forEmulator(test::unreachableHost()).secureTokenBase;
    publish(settings);
    AuthService auth;
    TRELMANE_AWAIT_OK(first, auth.ensureSignedIn());
    test::LogCapture log;
    TRELMANE_AWAIT_OK(token, auth.getIdToken(true));
    QVERIFY(!token.value->has_value());
    QVERIFY(log.contains(u"getIdToken failed: "));
    QVERIFY(!log.contains(u"re-signing in"));
    QCOMPARE(auth.currentUser(), *first.value);
  }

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
    TRELMANE_AWAIT_OK(token, auth.getIdToken());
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
    auth.authStateChanges(&context, [&seen](std::optional<AppUser> user) { seen.append(user); });
    QVERIFY2(seen.isEmpty(), "the first value comes on a later turn");
    QTRY_COMPARE(seen.size(), 1);
    QVERIFY(!seen.first());
    TRELMANE_AWAIT_OK(signedIn, auth.signInAnonymously());
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.last(), *signedIn.value);
    TRELMANE_AWAIT_OK(signedOut, auth.signOut());
    QCOMPARE(seen.size(), 3);
    QVERIFY(!seen.last());
  }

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
    QTest::qWait(0);
    QVERIFY(!seen.isEmpty());
    QVERIFY2(!seen.last(), "the latest value is the signed-out state");
  }
};

QTEST_GUILESS_MAIN(AuthServiceTest)
#include "auth_service_test.moc"

// The sign-in steps of start-up: initialise, then make sure someone is signed in; neither
// failure stops the start.
#include "account_emulator.h"
#include "coro_test.h"
#include "fake_account_service.h"
#include "log_capture.h"
#include "memory_secure_store.h"
#include "test_doubles.h"
#include "test_namespace.h"

#include "core/app_settings.h"
#include "services/app_startup.h"

#include <trelmane/engine_binding.h>

#include <QStandardPaths>
#include <QTest>

using namespace trelmane;
using services::_initializeApp;
using services::firebaseInitialized;

// Each test runs the start-up steps against a client it publishes, and checks the flag and log
// lines that say how far sign-in got.
class AppStartupTest : public QObject
{
  Q_OBJECT

private:
  test::MemorySecureStore store;
  // Owned here, while the registry only receives its raw pointer; cleanup clears the registry
  // before resetting it.
  std::unique_ptr<platform::FirebaseAuthClient> client;

  platform::FirebaseAuthClient &publish(platform::FirebaseAuthSettings settings = test::emulatorSettings())
  {
    // Every client built here reads the same store through this lambda, so what one start saves, a
    // later client can see.
    client = std::make_unique<platform::FirebaseAuthClient>(std::move(settings),
                                                            [this]() -> platform::SecureStore & { return store; });
    test::publishSignInService(client.get());
    return *client;
  }

private slots:
  void init()
  {
    // Qt's test mode points standard paths at test locations, away from the user's real ones.
    QStandardPaths::setTestModeEnabled(true);
    store.clear();
    core::appSettings().firebaseOptions = test::emulatorOptions();
    // Reset so each test starts as if Firebase had never been initialised.
    firebaseInitialized = false;
  }
  void cleanup()
  {
    ServiceRegistry::clear();
    client.reset();
  }

  void theFirstStartSignsInAGuestAndLaterStartsKeepIt()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    publish();
    TRELMANE_AWAIT_OK(first, _initializeApp());
    QVERIFY(firebaseInitialized);
    const std::optional<platform::SignInUser> guest = client->currentUser();
    QVERIFY(guest && guest->isAnonymous);

    // The second client can't reach any host, so the guest it reports must come from what the
    // first start left in the shared store.
    publish(platform::FirebaseAuthSettings::forEmulator(test::unreachableHost()));
    TRELMANE_AWAIT_OK(second, _initializeApp());
    QVERIFY(firebaseInitialized);
    QCOMPARE(client->currentUser(), guest);
  }

  void optionsThatCannotBeRightLeaveTheAppSignedOut()
  {
    test::FakeAccountService accounts;
    QDateTime clock = QDateTime::currentDateTimeUtc();
    publish(accounts.settings(&clock));
    // With an empty API key, initialisation should fail before any account is created, and only
    // the Firebase failure is logged.
    core::appSettings().firebaseOptions.apiKey.clear();
    test::LogCapture log;
    TRELMANE_AWAIT_OK(started, _initializeApp());
    QVERIFY(!firebaseInitialized);
    QVERIFY(log.contains(u"Firebase init failed: "));
    QCOMPARE(accounts.signUps, 0);
    QVERIFY(!log.contains(u"Service init failed"));
  }

  void aLockedSecureStoreLeavesTheAppSignedOut()
  {
    publish();
    store.setAllFailing(true);
    test::LogCapture log;
    TRELMANE_AWAIT_OK(started, _initializeApp());
    // Switched back once the start returns, before the checks.
    store.setAllFailing(false);
    QVERIFY(!firebaseInitialized);
    QVERIFY(log.contains(u"Firebase init failed: "));
  }

  void withoutNetworkTheStartGoesOn()
  {
    // With no host to reach, initialisation still succeeds, while the anonymous sign-in fails and
    // is only logged.
    publish(platform::FirebaseAuthSettings::forEmulator(test::unreachableHost()));
    test::LogCapture log;
    TRELMANE_AWAIT_OK(started, _initializeApp());
    QVERIFY(firebaseInitialized);
    QVERIFY(!client->currentUser());
    QVERIFY(log.contains(u"Error signing in anonymously: "));
  }
};

QTEST_GUILESS_MAIN(AppStartupTest)
#include "app_startup_test.moc"

// The claws tab of a start whose keyring is locked, against a Secret Service of its own (the test
// runs inside a scripts/with-secret-service.sh of its own, see CMakeLists.txt, so locking the
// keyring with the service's own Lock call reaches no other test), the account-service emulator
// behind the account relay (which counts sign-ups) and the backend stand-in in-process. The tab
// says the keyring is locked; while it is, nothing signs a new guest in in place of the stored
// user; once it is unlocked, Retry reads the stored user, who carries on with their claws.
#include "account_emulator.h"
#include "account_relay.h"
#include "backend_fixture.h"
#include "coro_test.h"
#include "keyring_lock.h"
#include "test_doubles.h"
#include "test_namespace.h"

#include "core/app_localizations.h"
#include "core/app_settings.h"
#include "providers/auth_provider.h"
#include "screens/claws/claws_screen_controller.h"
#include "services/app_startup.h"

#include <trelmane/engine_binding.h>
#include <trelmane/platform/secret_service_secure_store.h>

#include <QJsonDocument>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace trelmane;
using screens::ClawsScreenController;

class ClawsLockedKeyringTest : public QObject
{
  Q_OBJECT

private:
  std::unique_ptr<test::Backend> backend;
  std::unique_ptr<test::TestDoubles> doubles;
  std::unique_ptr<tools::AccountRelay> relay;
  std::unique_ptr<platform::SecretServiceSecureStore> keychain;
  std::unique_ptr<platform::FirebaseAuthClient> client;
  std::unique_ptr<state::ProviderContainer> container;

  std::unique_ptr<platform::FirebaseAuthClient> signInClient()
  {
    return std::make_unique<platform::FirebaseAuthClient>(
        platform::FirebaseAuthSettings::forEmulator(relay->hostAndPort()),
        [this]() -> platform::SecureStore & { return *keychain; });
  }

private slots:
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
      QFAIL("no session bus: the test runs inside scripts/with-secret-service.sh");
    backend = std::make_unique<test::Backend>();
    core::appSettings().backendBaseUrl = backend->server->url();
    core::appSettings().firebaseOptions = test::emulatorOptions();
    const QString emulator = test::accountEmulatorHost();
    relay = std::make_unique<tools::AccountRelay>();
    relay->setTarget(emulator.section(QLatin1Char(':'), 0, 0), quint16(emulator.section(QLatin1Char(':'), 1).toUInt()));
    QVERIFY(relay->listen());
  }

  void init()
  {
    doubles = std::make_unique<test::TestDoubles>();
    keychain = std::make_unique<platform::SecretServiceSecureStore>(test::uniqueSecureStoreNamespace());
    services::firebaseInitialized = false;
  }

  void cleanup()
  {
    container.reset();
    QVERIFY(test::unlockKeyring());
    test::publishSignInService(nullptr);
    client.reset();
    keychain.reset();
    services::firebaseInitialized = false;
    doubles.reset();
    ServiceRegistry::clear();
  }

  void theStoredUserCarriesOnOnceTheKeyringIsUnlocked()
  {
    // An earlier run signed a guest in and kept it in the keyring; the guest has a claw.
    QString uid;
    {
      std::unique_ptr<platform::FirebaseAuthClient> earlier = signInClient();
      TRELMANE_AWAIT_OK(initialised, earlier->initialize(test::emulatorOptions()));
      TRELMANE_AWAIT_OK(guest, earlier->signInAnonymously());
      uid = guest.value->uid;
    }
    backend->server->setClaws(uid, {QJsonObject{{"id", "a"},
                                                {"name", "A"},
                                                {"status", "running"},
                                                {"provider", "hetzner"},
                                                {"gatewayToken", "gw-secret-1"}}});
    backend->server->clearRequests();
    const int signUps = relay->requestsTo(QStringLiteral("accounts:signUp"));
    QVERIFY(test::lockKeyring());

    // This run starts with the keyring locked.
    client = signInClient();
    test::publishSignInService(client.get());
    TRELMANE_AWAIT_OK(started, services::_initializeApp());
    QVERIFY(!services::firebaseInitialized);
    container = std::make_unique<state::ProviderContainer>();
    ClawsScreenController tab;
    tab.attach(*container);
    QTRY_COMPARE(tab.body(), ClawsScreenController::Failed);
    const QString locked = core::translated("claws.failureKeyringLocked");
    QCOMPARE(tab.errorText(), locked);
    QVERIFY(locked.contains(QStringLiteral("keyring is locked")));

    // Retry and the next actions while it stays locked: nothing signs a guest in in its place,
    // and nothing goes to the backend.
    QSignalSpy bodies(&tab, &ClawsScreenController::bodyChanged);
    tab.refresh();
    QTRY_VERIFY(bodies.size() >= 2 && tab.body() == ClawsScreenController::Failed);
    QCOMPARE(tab.errorText(), locked);
    services::AuthService *auth = container->read(providers::authServiceProvider);
    TRELMANE_AWAIT_OK(token, auth->getIdToken(services::SignInUse::action, true));
    QVERIFY(!token.value->has_value());
    TRELMANE_AWAIT_OK(ensured, auth->ensureSignedIn());
    QVERIFY(!ensured.value->has_value());
    QCOMPARE(relay->requestsTo(QStringLiteral("accounts:signUp")), signUps);
    QCOMPARE(backend->fleetRequestsBy(), QStringList());
    QVERIFY(!container->read(providers::currentUserProvider));

    // Unlocked: Retry reads the stored user, the same guest, with their claw.
    QVERIFY(test::unlockKeyring());
    tab.refresh();
    QTRY_COMPARE(tab.body(), ClawsScreenController::List);
    QVERIFY(services::firebaseInitialized);
    QCOMPARE(client->currentUser()->uid, uid);
    QCOMPARE(relay->requestsTo(QStringLiteral("accounts:signUp")), signUps);
    QCOMPARE(backend->fleetRequestsBy(), QStringList({uid}));
    QTRY_VERIFY(container->read(providers::currentUserProvider).has_value());
    QCOMPARE(container->read(providers::currentUserProvider)->id, uid);
  }
};

QTEST_MAIN(ClawsLockedKeyringTest)
#include "claws_locked_keyring_test.moc"

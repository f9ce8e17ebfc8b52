// The claws tab of a first start whose account service is away, hanging or slow, through the
// account relay in front of the emulator and the backend stand-in in-process: the tab says the
// account service could not be reached, a Retry once it answers signs in the guest start-up
// could not and loads that guest's fleet; while start-up's sign-in is still under way the tab
// shows loading, never an empty or failed fleet, and then the fleet of whom it signed in. A
// stored sign-in the account service refuses leaves nobody signed in until the user acts.
#include "account_emulator.h"
#include "account_relay.h"
#include "backend_fixture.h"
#include "coro_test.h"
#include "test_doubles.h"

#include "core/app_localizations.h"
#include "core/app_settings.h"
#include "core/fire_and_forget.h"
#include "providers/auth_provider.h"
#include "providers/claw_provider.h"
#include "screens/claws/claws_screen_controller.h"
#include "services/app_startup.h"

#include <trelmane/engine_binding.h>

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace trelmane;
using screens::ClawsScreenController;
using tools::RelayMode;

class ClawsSignInTest : public QObject
{
  Q_OBJECT

private:
  std::unique_ptr<test::Backend> backend;
  std::unique_ptr<test::TestDoubles> doubles;
  std::unique_ptr<tools::AccountRelay> relay;
  test::MemorySecureStore sessionStore;
  std::unique_ptr<platform::FirebaseAuthClient> client;
  std::unique_ptr<state::ProviderContainer> container;

  std::unique_ptr<ClawsScreenController> openTab()
  {
    container = std::make_unique<state::ProviderContainer>();
    auto screen = std::make_unique<ClawsScreenController>();
    screen->attach(*container);
    return screen;
  }

private slots:
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    // Each user starts with the demo fleet, so a fleet shown is the signed-in user's.
    backend = std::make_unique<test::Backend>(true);
    // The shared client reads its address once, when it is first made.
    core::appSettings().backendBaseUrl = backend->server->url();
    core::appSettings().firebaseOptions = test::emulatorOptions();
  }

  void init()
  {
    doubles = std::make_unique<test::TestDoubles>();
    sessionStore.clear();
    backend->server->clearRequests();
    const QString emulator = test::accountEmulatorHost();
    relay = std::make_unique<tools::AccountRelay>();
    relay->setTarget(emulator.section(QLatin1Char(':'), 0, 0), quint16(emulator.section(QLatin1Char(':'), 1).toUInt()));
    QVERIFY(relay->listen());
    // A first start: nothing stored, the account service reached through the relay.
    client = std::make_unique<platform::FirebaseAuthClient>(
        platform::FirebaseAuthSettings::forEmulator(relay->hostAndPort()),
        [this]() -> platform::SecureStore & { return sessionStore; });
    test::publishSignInService(client.get());
    services::firebaseInitialized = false;
  }

  void cleanup()
  {
    container.reset();
    test::publishSignInService(nullptr);
    client.reset();
    relay.reset();
    services::firebaseInitialized = false;
    doubles.reset();
    ServiceRegistry::clear();
  }

  void aRetrySignsInTheGuestStartUpCouldNot()
  {
    relay->setMode(RelayMode{RelayMode::Kind::refuse});
    TRELMANE_AWAIT_OK(started, services::_initializeApp());
    QVERIFY(services::firebaseInitialized);
    QVERIFY(!client->currentUser());

    std::unique_ptr<ClawsScreenController> tab = openTab();
    QTRY_COMPARE(tab->body(), ClawsScreenController::Failed);
    QCOMPARE(tab->errorText(), core::translated("claws.failureAccountService"));
    QVERIFY2(!tab->errorText().contains(QStringLiteral("sign out")), qPrintable(tab->errorText()));
    // Nothing the backend could only refuse was sent.
    QCOMPARE(backend->fleetRequestsBy(), QStringList());

    // Still away: Retry says so again, and signs nobody in.
    QSignalSpy bodies(tab.get(), &ClawsScreenController::bodyChanged);
    tab->refresh();
    QTRY_VERIFY(bodies.size() >= 2 && tab->body() == ClawsScreenController::Failed);
    QCOMPARE(tab->errorText(), core::translated("claws.failureAccountService"));
    QVERIFY(!client->currentUser());

    // Back: Retry signs in the guest start-up would have, and shows that guest's fleet.
    relay->setMode(RelayMode{RelayMode::Kind::pass});
    tab->refresh();
    QTRY_COMPARE(tab->body(), ClawsScreenController::List);
    const std::optional<platform::SignInUser> guest = client->currentUser();
    QVERIFY(guest && guest->isAnonymous);
    QCOMPARE(relay->requestsTo(QStringLiteral("accounts:signUp")), 1);
    QCOMPARE(backend->fleetRequestsBy(), QStringList({guest->uid}));
    QTRY_VERIFY(container->read(providers::currentUserProvider).has_value());
    QCOMPARE(container->read(providers::currentUserProvider)->id, guest->uid);
  }

  void theTabShowsLoadingWhileStartUpSignsIn_data()
  {
    QTest::addColumn<QString>("mode");
    QTest::newRow("hanging, then back") << "hang";
    QTest::newRow("answering late") << "delay:1500";
  }

  void theTabShowsLoadingWhileStartUpSignsIn()
  {
    QFETCH(QString, mode);
    relay->setMode(*RelayMode::parse(mode, nullptr));
    QObject context;
    bool startUpEnded = false;
    core::fireAndForget(services::_initializeApp(), &context, [&startUpEnded] { startUpEnded = true; });

    // The tabs are built while the sign-in is under way, as behind the first frame.
    std::unique_ptr<ClawsScreenController> tab = openTab();
    QList<int> bodies;
    connect(tab.get(), &ClawsScreenController::bodyChanged, this, [&] { bodies << tab->body(); });
    QCOMPARE(tab->body(), ClawsScreenController::Loading);
    QTRY_COMPARE(relay->requestsTo(QStringLiteral("accounts:signUp")), 1);
    QTest::qWait(300);
    QVERIFY(!startUpEnded);
    QCOMPARE(tab->body(), ClawsScreenController::Loading);
    QCOMPARE(backend->fleetRequestsBy(), QStringList());

    if (mode == QLatin1String("hang"))
      relay->setMode(RelayMode{RelayMode::Kind::pass});
    QTRY_VERIFY(startUpEnded);
    QTRY_COMPARE(tab->body(), ClawsScreenController::List);
    QCOMPARE(bodies, QList<int>({ClawsScreenController::List}));
    const std::optional<platform::SignInUser> guest = client->currentUser();
    QVERIFY(guest);
    QCOMPARE(backend->fleetRequestsBy(), QStringList({guest->uid}));
    QCOMPARE(relay->requestsTo(QStringLiteral("accounts:signUp")), 1);
  }

  void aRefusedSignInIsToldAndOnlyTheUserActs_data()
  {
    QTest::addColumn<bool>("google");
    QTest::newRow("a Google user") << true;
    QTest::newRow("a guest") << false;
  }

  // The account service refuses the signed-in user's stored sign-in (the account disabled) when a
  // background reload of the fleet asks for a token: nobody is signed in then, nothing is sent,
  // nobody new is made, and the tab says what happened. The user's Retry makes a guest in a
  // guest's place, as start-up would; a Google user is asked to sign in with Google again, and
  // once they have, their fleet comes back.
  void aRefusedSignInIsToldAndOnlyTheUserActs()
  {
    QFETCH(bool, google);
    // Every token is refreshed when asked for, so that a background load meets the refusal.
    platform::FirebaseAuthSettings settings = platform::FirebaseAuthSettings::forEmulator(relay->hostAndPort());
    settings.refreshMargin = std::chrono::hours(2);
    test::publishSignInService(nullptr);
    client = std::make_unique<platform::FirebaseAuthClient>(
        settings, [this]() -> platform::SecureStore & { return sessionStore; });
    test::publishSignInService(client.get());
    TRELMANE_AWAIT_OK(started, services::_initializeApp());
    const QString subject = test::uniqueGoogleSubject();
    const platform::GoogleCredential credential =
        test::googleCredential(subject, subject + QStringLiteral("@example.com"));
    if (google)
      test::runTask(client->signInWithGoogle(credential));
    const QString uid = client->currentUser()->uid;
    std::unique_ptr<ClawsScreenController> tab = openTab();
    QTRY_COMPARE(tab->body(), ClawsScreenController::List);
    QCOMPARE(backend->fleetRequestsBy().last(), uid);

    TRELMANE_AWAIT_OK(disabled, test::setAccountDisabled(uid, true));
    QVERIFY(*disabled.value);
    const int signUps = relay->requestsTo(QStringLiteral("accounts:signUp"));
    const QStringList fleetRequests = backend->fleetRequestsBy();
    // Reloaded in the background, as after a mount.
    container->read(providers::clawNotifierProvider)->refresh();
    QTRY_COMPARE(tab->body(), ClawsScreenController::Failed);
    const QString refused = core::translated(google ? "claws.failureSignInRefused" : "claws.failureGuestRefused");
    QCOMPARE(tab->errorText(), refused);
    QVERIFY(!client->currentUser());
    QCOMPARE(relay->requestsTo(QStringLiteral("accounts:signUp")), signUps);
    QCOMPARE(backend->fleetRequestsBy(), fleetRequests);

    QSignalSpy bodies(tab.get(), &ClawsScreenController::bodyChanged);
    tab->refresh();
    if (!google) {
      // A guest nothing can sign in to again: Retry goes on as a new guest, with its own fleet.
      QTRY_COMPARE(tab->body(), ClawsScreenController::List);
      const std::optional<platform::SignInUser> guest = client->currentUser();
      QVERIFY(guest && guest->isAnonymous && guest->uid != uid);
      QCOMPARE(relay->requestsTo(QStringLiteral("accounts:signUp")), signUps + 1);
      QCOMPARE(backend->fleetRequestsBy(), fleetRequests + QStringList({guest->uid}));
      return;
    }
    // A Google user's Retry makes nobody in their place, and says the same.
    QTRY_VERIFY(bodies.size() >= 2 && tab->body() == ClawsScreenController::Failed);
    QCOMPARE(tab->errorText(), refused);
    QVERIFY(!client->currentUser());
    QCOMPARE(relay->requestsTo(QStringLiteral("accounts:signUp")), signUps);
    QCOMPARE(backend->fleetRequestsBy(), fleetRequests);

    // Signed in with Google again (the account enabled meanwhile): the same user's fleet.
    TRELMANE_AWAIT_OK(enabled, test::setAccountDisabled(uid, false));
    QVERIFY(*enabled.value);
    test::runTask(client->signInWithGoogle(credential));
    QCOMPARE(client->currentUser()->uid, uid);
    QTRY_COMPARE(tab->body(), ClawsScreenController::List);
    QCOMPARE(backend->fleetRequestsBy(), fleetRequests + QStringList({uid}));
    QCOMPARE(relay->requestsTo(QStringLiteral("accounts:signUp")), signUps);
  }
};

QTEST_MAIN(ClawsSignInTest)
#include "claws_sign_in_test.moc"

// The account tab while nobody can be signed in yet, through its controller, against the
// account-service emulator behind the account relay (which plays it away or hanging, and counts
// sign-ups) and a Secret Service of its own (the test runs inside a scripts/with-secret-service.sh
// of its own, see CMakeLists.txt, so locking the keyring with the service's own Lock call reaches
// no other test). The tab never shows a fresh guest for a user it cannot read: it shows loading
// while start-up signs in, says that the keyring is locked or the account service away with a
// way to try again, and says that the account service refused the stored sign-in.
#include "screens/account/account_controller.h"
#include "screens/account/link_account_controller.h"

#include "account_emulator.h"
#include "account_relay.h"
#include "coro_test.h"
#include "keyring_lock.h"
#include "oauth_consent_browser.h"
#include "quick_test.h"
#include "test_doubles.h"
#include "test_namespace.h"

#include "core/app_fonts.h"
#include "core/app_localizations.h"
#include "core/app_settings.h"
#include "core/fire_and_forget.h"
#include "providers/auth_provider.h"
#include "services/app_startup.h"
#include "services/auth_service.h"

#include <trelmane/engine_binding.h>
#include <trelmane/platform/secret_service_secure_store.h>

#include <QStandardPaths>
#include <QTest>

using namespace trelmane;
using screens::AccountController;
using tools::RelayMode;

class AccountTabSignInTest : public QObject
{
  Q_OBJECT

private:
  std::unique_ptr<test::TestDoubles> doubles;
  std::unique_ptr<tools::AccountRelay> relay;
  std::unique_ptr<platform::SecretServiceSecureStore> keychain;
  std::unique_ptr<platform::FirebaseAuthClient> client;
  std::unique_ptr<state::ProviderContainer> container;
  test::ConsentBrowser *browser = nullptr; // owned by the container's dialogs holder

  std::unique_ptr<platform::FirebaseAuthClient> signInClient()
  {
    return std::make_unique<platform::FirebaseAuthClient>(
        platform::FirebaseAuthSettings::forEmulator(relay->hostAndPort()),
        [this]() -> platform::SecureStore & { return *keychain; });
  }

  // This run's sign-in client, published, and the tab, attached.
  std::unique_ptr<AccountController> openTab()
  {
    container = std::make_unique<state::ProviderContainer>();
    auto tab = std::make_unique<AccountController>();
    tab->attach(*container);
    return tab;
  }

  int signUps() const { return relay->requestsTo(QStringLiteral("accounts:signUp")); }

private slots:
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    core::loadAppFonts();
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
      QFAIL("no session bus: the test runs inside scripts/with-secret-service.sh");
    core::appSettings().firebaseOptions = test::emulatorOptions();
  }

  void init()
  {
    doubles = std::make_unique<test::TestDoubles>();
    keychain = std::make_unique<platform::SecretServiceSecureStore>(test::uniqueSecureStoreNamespace());
    const QString emulator = test::accountEmulatorHost();
    relay = std::make_unique<tools::AccountRelay>();
    relay->setTarget(emulator.section(QLatin1Char(':'), 0, 0), quint16(emulator.section(QLatin1Char(':'), 1).toUInt()));
    QVERIFY(relay->listen());
    services::firebaseInitialized = false;
    services::setSignInDialogsFactory([this] {
      auto consent = std::make_unique<test::ConsentBrowser>();
      browser = consent.get();
      return consent;
    });
  }

  void cleanup()
  {
    container.reset();
    QVERIFY(test::unlockKeyring());
    services::setSignInDialogsFactory({});
    test::publishSignInService(nullptr);
    client.reset();
    keychain.reset();
    relay.reset();
    services::firebaseInitialized = false;
    doubles.reset();
    ServiceRegistry::clear();
  }

  // A Google user whose sign-in an earlier run kept in the keyring, which is locked at this start:
  // the tab says so, offers no sign-in that would leave the stored user behind, and once the
  // keyring is unlocked its Try Again brings that user back.
  void theKeyringLockedAtStartIsSaidAndTryAgainReadsTheStoredUser()
  {
    const QString subject = test::uniqueGoogleSubject();
    QString uid;
    {
      std::unique_ptr<platform::FirebaseAuthClient> earlier = signInClient();
      TRELMANE_AWAIT_OK(initialised, earlier->initialize(test::emulatorOptions()));
      TRELMANE_AWAIT_OK(
          member, earlier->signInWithGoogle(test::googleCredential(subject, subject + QStringLiteral("@example.com"))));
      uid = member.value->uid;
    }
    const int before = signUps();
    QVERIFY(test::lockKeyring());

    client = signInClient();
    test::publishSignInService(client.get());
    TRELMANE_AWAIT_OK(started, services::_initializeApp());
    QVERIFY(!services::firebaseInitialized);
    std::unique_ptr<AccountController> tab = openTab();
    QTRY_COMPARE(int(tab->profileState()), int(AccountController::Failed));
    const QString locked = core::translated("account.keyringLocked")
                               .replace(QStringLiteral("{reason}"), core::translated("common.keyringLocked"));
    QCOMPARE(tab->notice(), locked);
    QVERIFY2(locked.contains(QStringLiteral("the keyring is locked")), qPrintable(locked));
    QCOMPARE(tab->name(), core::translated("account.notSignedIn"));
    QVERIFY(tab->name() != core::translated("account.guest"));
    QVERIFY(tab->showsRetry());
    QCOMPARE(tab->retryText(), core::translated("account.retry"));
    QVERIFY(!tab->showsSignInButton());
    QVERIFY(!tab->showsLinkButton());
    QVERIFY(!tab->showsSignOut());

    // Signing in with Google meanwhile (the link page) is refused before Google is even asked,
    // saying why: the stored user stays.
    screens::LinkAccountController linkPage;
    linkPage.attach(*container);
    linkPage.linkWithGoogle();
    QTRY_VERIFY(!linkPage.busy());
    QCOMPARE(linkPage.errorText(),
             QStringLiteral("The account you are signed in with could not be read: the keyring is locked. Unlock it "
                            "and try again."));
    QVERIFY(browser);
    QVERIFY(browser->authorizationUrls.isEmpty());

    // Try Again while it stays locked: loading, then the same again, and no guest.
    QList<int> states;
    QStringList names;
    connect(tab.get(), &AccountController::userChanged, this, [&] {
      states << int(tab->profileState());
      names << tab->name();
    });
    tab->retry();
    QTRY_VERIFY(states.size() >= 2);
    QCOMPARE(states.first(), int(AccountController::Loading));
    QCOMPARE(names.first(), core::translated("account.signingIn"));
    QTRY_COMPARE(int(tab->profileState()), int(AccountController::Failed));
    QCOMPARE(tab->notice(), locked);
    QCOMPARE(signUps(), before);
    QVERIFY(!container->read(providers::currentUserProvider));

    // Unlocked: Try Again reads the stored user, the same Google user, as today's tab shows it.
    QVERIFY(test::unlockKeyring());
    tab->retry();
    QTRY_COMPARE(int(tab->profileState()), int(AccountController::Member));
    QCOMPARE(client->currentUser()->uid, uid);
    QCOMPARE(tab->name(), subject + QStringLiteral("@example.com"));
    QCOMPARE(tab->notice(), QString());
    QVERIFY(tab->showsSignOut());
    QVERIFY(!tab->showsRetry());
    QCOMPARE(signUps(), before);
  }

  void theTabShowsLoadingWhileStartUpSignsIn_data()
  {
    QTest::addColumn<QString>("mode");
    QTest::newRow("hanging, then back") << "hang";
    QTest::newRow("answering late") << "delay:1500";
  }

  // A first start whose account service hangs or answers late: the tab shows loading, never a
  // guest with Sign In, until start-up's guest is there.
  void theTabShowsLoadingWhileStartUpSignsIn()
  {
    QFETCH(QString, mode);
    relay->setMode(*RelayMode::parse(mode, nullptr));
    client = signInClient();
    test::publishSignInService(client.get());
    QObject context;
    bool startUpEnded = false;
    core::fireAndForget(services::_initializeApp(), &context, [&startUpEnded] { startUpEnded = true; });
    std::unique_ptr<AccountController> tab = openTab();
    QTRY_COMPARE(int(tab->profileState()), int(AccountController::Loading));
    QList<int> states;
    connect(tab.get(), &AccountController::userChanged, this, [&] { states << int(tab->profileState()); });
    QTRY_COMPARE(signUps(), 1);
    QTest::qWait(300);
    QVERIFY(!startUpEnded);
    QCOMPARE(int(tab->profileState()), int(AccountController::Loading));
    QCOMPARE(tab->name(), core::translated("account.signingIn"));
    QVERIFY(!tab->showsSignInButton());
    QVERIFY(!tab->showsRetry());
    QVERIFY(!tab->showsSignOut());

    if (mode == QLatin1String("hang"))
      relay->setMode(RelayMode{RelayMode::Kind::pass});
    QTRY_VERIFY(startUpEnded);
    QTRY_COMPARE(int(tab->profileState()), int(AccountController::Guest));
    QVERIFY2(!states.contains(int(AccountController::SignedOut)), "no moment of Guest with Sign In");
    QCOMPARE(tab->name(), models::AppUser::_generateGuestName(client->currentUser()->uid));
    QCOMPARE(signUps(), 1);
  }

  // A first start while the account service cannot be reached: the tab says so; Try Again while
  // it is away says it again, and once it is back signs in the guest start-up could not.
  void theAccountServiceAwayIsSaidAndTryAgainSignsIn()
  {
    relay->setMode(RelayMode{RelayMode::Kind::refuse});
    client = signInClient();
    test::publishSignInService(client.get());
    TRELMANE_AWAIT_OK(started, services::_initializeApp());
    QVERIFY(services::firebaseInitialized);
    std::unique_ptr<AccountController> tab = openTab();
    QTRY_COMPARE(int(tab->profileState()), int(AccountController::Failed));
    const QString away = core::translated("account.accountServiceAway");
    QCOMPARE(tab->notice(), away);
    QVERIFY2(away.contains(QStringLiteral("account service could not be reached")), qPrintable(away));
    QCOMPARE(tab->name(), core::translated("account.notSignedIn"));
    QVERIFY(tab->showsRetry());
    QVERIFY(!tab->showsSignInButton());
    QVERIFY(!tab->showsSignOut());

    QList<int> states;
    connect(tab.get(), &AccountController::userChanged, this, [&] { states << int(tab->profileState()); });
    tab->retry();
    QTRY_COMPARE(states, QList<int>({AccountController::Loading, AccountController::Failed}));
    QCOMPARE(tab->notice(), away);
    QVERIFY(!client->currentUser());

    relay->setMode(RelayMode{RelayMode::Kind::pass});
    tab->retry();
    QTRY_COMPARE(int(tab->profileState()), int(AccountController::Guest));
    QCOMPARE(tab->name(), models::AppUser::_generateGuestName(client->currentUser()->uid));
    QCOMPARE(tab->notice(), QString());
    QVERIFY(tab->showsLinkButton());
    QCOMPARE(signUps(), 1);
  }

  // Real clicks: the tab's notice and Try Again, which signs the guest in once the service is back.
  void theTabsTryAgainSignsInOnceTheServiceIsBack()
  {
    relay->setMode(RelayMode{RelayMode::Kind::refuse});
    client = signInClient();
    test::publishSignInService(client.get());
    TRELMANE_AWAIT_OK(started, services::_initializeApp());
    state::ProviderContainer shell;
    test::RootView root(shell);
    QVERIFY(root.ready());
    QQuickWindow &window = root.view();
    QVERIFY(test::clickItem(window, QStringLiteral("navItem_nav.account")));
    QTRY_VERIFY(test::findVisible(window, QStringLiteral("profileNotice")));
    QCOMPARE(test::findVisible(window, QStringLiteral("profileNotice"))->property("text").toString(),
             core::translated("account.accountServiceAway"));
    QVERIFY(!test::findVisible(window, QStringLiteral("signInButton")));
    QVERIFY(!test::findVisible(window, QStringLiteral("signOutRow")));

    relay->setMode(RelayMode{RelayMode::Kind::pass});
    QVERIFY(test::clickItem(window, QStringLiteral("retryButton")));
    QTRY_VERIFY(test::findVisible(window, QStringLiteral("guestChip")));
    QVERIFY(!test::findVisible(window, QStringLiteral("profileNotice")));
    QVERIFY(!test::findVisible(window, QStringLiteral("retryButton")));
    QVERIFY(test::findVisible(window, QStringLiteral("signOutRow")));
    QCOMPARE(test::findVisible(window, QStringLiteral("profileName"))->property("text").toString(),
             models::AppUser::_generateGuestName(client->currentUser()->uid));
    QCOMPARE(signUps(), 1);
  }

  void aRefusedSignInIsSaid_data()
  {
    QTest::addColumn<bool>("google");
    QTest::newRow("a Google user") << true;
    QTest::newRow("a guest") << false;
  }

  // The account service refuses the stored sign-in (the account disabled) when a background
  // request asks for a token: the tab says so, with nobody signed in. A Google user is asked to
  // sign in with Google again, and nothing makes a guest in its place; a guest, whom nothing can
  // sign in to again, may go on as a new guest.
  void aRefusedSignInIsSaid()
  {
    QFETCH(bool, google);
    client = signInClient();
    test::publishSignInService(client.get());
    TRELMANE_AWAIT_OK(started, services::_initializeApp());
    const QString email = test::uniqueGoogleSubject() + QStringLiteral("@example.com");
    if (google)
      test::runTask(client->signInWithGoogle(test::googleCredential(email.section(u'@', 0, 0), email)));
    const QString uid = client->currentUser()->uid;
    std::unique_ptr<AccountController> tab = openTab();
    QTRY_COMPARE(int(tab->profileState()), int(google ? AccountController::Member : AccountController::Guest));
    TRELMANE_AWAIT_OK(disabled, test::setAccountDisabled(uid, true));
    QVERIFY(*disabled.value);
    const int before = signUps();

    services::AuthService *auth = container->read(providers::authServiceProvider);
    TRELMANE_AWAIT_OK(token, auth->getIdToken(services::SignInUse::request, true));
    QVERIFY(!token.value->has_value());
    QTRY_COMPARE(int(tab->profileState()), int(AccountController::Failed));
    QVERIFY(!tab->showsSignOut());
    QVERIFY(tab->showsSignInButton());
    QCOMPARE(signUps(), before);
    if (google) {
      QCOMPARE(tab->notice(), core::translated("account.refused"));
      QVERIFY(tab->notice().contains(QStringLiteral("Sign in with Google again")));
      QCOMPARE(tab->name(), email.toLower());
      QVERIFY(!tab->showsRetry());
      // What the user does signs no guest in in the Google user's place either.
      TRELMANE_AWAIT_OK(acted, auth->signedInFor(services::SignInUse::action));
      QVERIFY(acted.value->has_value());
      QCOMPARE(signUps(), before);
      QCOMPARE(int(tab->profileState()), int(AccountController::Failed));
      return;
    }
    QCOMPARE(tab->notice(), core::translated("account.refusedGuest"));
    QCOMPARE(tab->name(), core::translated("account.notSignedIn"));
    QVERIFY(tab->showsRetry());
    QCOMPARE(tab->retryText(), core::translated("account.newGuest"));
    tab->retry();
    QTRY_COMPARE(int(tab->profileState()), int(AccountController::Guest));
    QVERIFY(client->currentUser()->uid != uid);
    QCOMPARE(signUps(), before + 1);
  }
};

QTEST_MAIN(AccountTabSignInTest)
#include "account_tab_sign_in_test.moc"

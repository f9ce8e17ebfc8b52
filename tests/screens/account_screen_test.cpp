// The account tab and the link-account page through their controllers, against the real
// sign-in client on the account-service emulator (and, for linking, the OAuth stand-in with a
// consent given over HTTP); plus real clicks on the tab.
#include "screens/account/account_controller.h"
#include "screens/account/link_account_controller.h"

#include "account_emulator.h"
#include "coro_test.h"
#include "oauth_consent_browser.h"
#include "oauth_standin.h"
#include "quick_test.h"
#include "test_doubles.h"
#include "test_namespace.h"

#include "core/app_fonts.h"
#include "core/app_settings.h"
#include "navigation/navigator.h"
#include "providers/auth_provider.h"
#include "services/app_startup.h"
#include "services/auth_service.h"

#include <trelmane/engine_binding.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QUuid>

using namespace trelmane;
using navigation::Navigator;
using screens::AccountController;
using screens::LinkAccountController;

class AccountScreenTest : public QObject
{
  Q_OBJECT

private:
  std::unique_ptr<test::TestDoubles> doubles;
  std::unique_ptr<platform::FirebaseAuthClient> client;
  // Local OAuth server that init() points both Google base URLs at; tests set faults on its routes
  // and read how many requests each route received.
  std::unique_ptr<tools::OAuthStandIn> standIn;
  // Reassigned on each factory call to the consent browser made last, so after a link the test can
  // read the email that consented and the authorization URLs it was shown.
  test::ConsentBrowser *browser = nullptr; // owned by the container's dialogs holder

  // Runs the anonymous sign-in to completion on the test's event loop; the user it leaves behind
  // is a guest.
  void signInAsGuest() { test::runTask(client->signInAnonymously()); }
  void signInWithGoogle(const QString &name)
  {
    QJsonObject claims{{"sub", test::uniqueGoogleSubject()},
                       {"email", name.toLower() + "@example.com"},
                       {"email_verified", true},
                       {"name", name}};
    // The credential pair gets an empty string first and the claims serialized as JSON second.
    test::runTask(client->signInWithGoogle({QString(), QString::fromUtf8(QJsonDocument(claims).toJson())}));
  }

  // The route the navigator opens next, answered by the test.
  static int nextRoute(QSignalSpy &opened, const QString &file)
  {
    // Waits up to 5 s only when no route is queued yet; a spy still empty after the wait yields
    // -1.
    if (opened.isEmpty() && !opened.wait(5000))
      return -1;
    // Takes the oldest recorded routeOpened emission, so successive calls walk the routes in the
    // order they were opened.
    const QList<QVariant> route = opened.takeFirst();
    // Argument 2 is the route's URL and argument 0 its id; a route for another file also yields
    // -1, yet it is still consumed.
    return route.at(2).toUrl().toString().endsWith(file) ? route.at(0).toInt() : -1;
  }

private slots:
  void initTestCase()
  {
    // Standard locations move to test directories, so whatever the app writes there stays out of
    // the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // Fonts are loaded once, before any test renders the real tab.
    core::loadAppFonts();
  }

  void init()
  {
    doubles = std::make_unique<test::TestDoubles>();
    client = test::publishedEmulatorClient(doubles->secureStore);
    // Sign-in counts as available in every row except the one that clears this flag.
    services::firebaseInitialized = true;

    standIn = std::make_unique<tools::OAuthStandIn>();
    // The server must be listening before its url() is copied into the settings below.
    QVERIFY(standIn->listen());
    // Both Google endpoints go to the local server, so consent and token exchanges stay on this
    // machine.
    core::appSettings().googleAccountsBaseUrl = core::appSettings().googleOAuth2BaseUrl = standIn->url();
    core::appSettings().websiteBaseUrl = QUrl(QStringLiteral("https://trelmane.example/help/"));
    // Every dialog request gets a new ConsentBrowser with a random email, so each link consents as
    // a Google user no earlier test has used.
    services::setSignInDialogsFactory([this] {
      auto consent = std::make_unique<test::ConsentBrowser>();
      consent->email = QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral("@example.com");
      browser = consent.get();
      return consent;
    });
  }

  void cleanup()
  {
    // The factory is cleared first, so no dialog request made during teardown reaches a lambda
    // that captures this.
    services::setSignInDialogsFactory({});
    services::firebaseInitialized = false;
    // A default-constructed AppSettings supplies the stock timeout, undoing the 1.5 s that the
    // tokenStalls row sets.
    core::appSettings().signInRequestTimeout = core::AppSettings().signInRequestTimeout;
    // Services are unpublished before the client they may refer to is destroyed.
    ServiceRegistry::clear();
    client.reset();
    standIn.reset();
    doubles.reset();
  }

  void profileCardShowsWhoIsSignedIn_data()
  {
    // One flag covers both the guest chip and the link button, since they show together.
    QTest::addColumn<QString>("who"); // guest, member, nobody, uninitialised
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("chipAndLink");
    QTest::addColumn<bool>("signIn");
    QTest::addColumn<bool>("signOut");
    // Only a guest shows the chip and the link button, Sign In shows only with no user, and Sign
    // Out shows for a guest or a member.
    QTest::newRow("guest") << "guest" << int(AccountController::Guest) << true << false << true;
    QTest::newRow("member") << "member" << int(AccountController::Member) << false << false << true;
    QTest::newRow("nobody") << "nobody" << int(AccountController::SignedOut) << false << true << false;
    // No user plus sign-in unavailable must look exactly like plain "nobody".
    QTest::newRow("sign-in unavailable") << "uninitialised" << int(AccountController::SignedOut) << false << true
                                         << false;
  }

  void profileCardShowsWhoIsSignedIn()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    QFETCH(QString, who);
    QFETCH(int, state);
    QFETCH(bool, chipAndLink);
    QFETCH(bool, signIn);
    QFETCH(bool, signOut);
    // The "nobody" and "uninitialised" rows sign no one in.
    if (who == QLatin1String("guest"))
      signInAsGuest();
    else if (who == QLatin1String("member"))
      signInWithGoogle(QStringLiteral("Ada Lovelace"));
    // Set after any sign-in, so only the uninitialised row marks sign-in as unavailable.
    services::firebaseInitialized = who != QLatin1String("uninitialised");

    state::ProviderContainer container;
    AccountController controller;
    controller.attach(container);
    // QTRY, because the controller learns of the user asynchronously after attach.
    QTRY_COMPARE(int(controller.profileState()), state);
    QCOMPARE(controller.showsGuestChip(), chipAndLink);
    QCOMPARE(controller.showsLinkButton(), chipAndLink);
    QCOMPARE(controller.showsSignInButton(), signIn);
    QCOMPARE(controller.showsSignOut(), signOut);
    if (who == QLatin1String("guest")) {
      // The expected guest name comes from the model's own generator for this uid, so the test
      // does not rely on its format.
      const QString guestName = models::AppUser::_generateGuestName(client->currentUser()->uid);
      QCOMPARE(controller.name(), guestName);
      // The avatar letter is the name's first character, as "Ada Lovelace" gives "A".
      QCOMPARE(controller.avatarLetter(), guestName.left(1));
    } else if (who == QLatin1String("member")) {
      QCOMPARE(controller.name(), QStringLiteral("Ada Lovelace"));
      QCOMPARE(controller.avatarLetter(), QStringLiteral("A"));
    } else {
      // With no user, the name falls back to "Guest" and the avatar letter is empty.
      QCOMPARE(controller.name(), QStringLiteral("Guest"));
      QCOMPARE(controller.avatarLetter(), QString());
    }
  }

  void settingsRowsOpenTheWebsitesPages_data()
  {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("refusing");
    QTest::newRow("support") << int(AccountController::SupportPage) << "https://trelmane.example/help/support" << false;
    QTest::newRow("privacy") << int(AccountController::PrivacyPage) << "https://trelmane.example/help/privacy" << false;
    QTest::newRow("terms") << int(AccountController::TermsPage) << "https://trelmane.example/help/terms" << false;
    QTest::newRow("nothing can open it") << int(AccountController::TermsPage) << "" << true;
  }

  void settingsRowsOpenTheWebsitesPages()
  {
    QFETCH(int, page);
    QFETCH(QString, address);
    QFETCH(bool, refusing);
    // A refusing launcher declines every URL, so launched() stays empty.
    doubles->urlLauncher.setRefusingAll(refusing);
    state::ProviderContainer container;
    AccountController controller;
    controller.attach(container);
    controller.openPage(AccountController::Page(page));
    // An empty address means nothing was launched; otherwise exactly that one URL must have been
    // launched, once.
    QCOMPARE(doubles->urlLauncher.launched(), address.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(address)});
  }

  void signOutAsksFirst_data()
  {
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("cancelled") << false;
    QTest::newRow("confirmed") << true;
  }

  void signOutAsksFirst()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    QFETCH(bool, confirmed);
    // A linked user, who can sign back in, is only asked (a guest: signOutTellsAGuestWhatItLoses).
    signInWithGoogle(QStringLiteral("Ada Lovelace"));
    state::ProviderContainer container;
    // Each routeOpened emission carries the route id, kind, URL and a property map, at positions 0
    // to 3.
    Navigator *navigator = container.read(navigation::navigatorProvider);
    QSignalSpy opened(navigator, &Navigator::routeOpened);
    AccountController controller;
    controller.attach(container);
    // Sign-out is requested only once the controller shows the member.
    QTRY_COMPARE(int(controller.profileState()), int(AccountController::Member));

    controller.signOut();
    // The confirmation opens at once, and nobody is signed out yet.
    QCOMPARE(opened.size(), 1);
    const QVariantMap properties = opened.first().at(3).toMap();
    QCOMPARE(properties.value("title").toString(), QStringLiteral("Sign Out"));
    QCOMPARE(properties.value("message").toString(), QStringLiteral("Are you sure you want to sign out?"));
    QCOMPARE(properties.value("cancelText").toString(), QStringLiteral("Cancel"));
    // A member gets no alternative choice; only a guest's dialog offers one.
    QCOMPARE(properties.value("alternativeText").toString(), QString());
    const int route = nextRoute(opened, QStringLiteral("ConfirmDialog.qml"));
    // Finishing with true accepts the dialog, and dismissing it counts as cancel.
    if (confirmed)
      navigator->finish(route, true);
    else
      navigator->dismiss(route);
    if (confirmed) {
      QTRY_COMPARE(int(controller.profileState()), int(AccountController::SignedOut));
      QVERIFY(!controller.showsSignOut());
      QVERIFY(!client->currentUser());
      QTest::qWait(300);
    } else {
      // Time for a sign-out that should not happen to show, before checking that the member
      // remains.
      QTest::qWait(100);
      QCOMPARE(int(controller.profileState()), int(AccountController::Member));
      QVERIFY(client->currentUser());
    }
  }

  // A guest cannot sign back in: its confirmation says what signing out loses and offers the link
  // first; Sign Out stays the explicit choice.
  void signOutTellsAGuestWhatItLoses_data()
  {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("alternative");
    // All three rows share this message; only the answer given differs.
    const QString guestMessage = QStringLiteral(
        "You are signed in as a guest, and a guest cannot sign back in: once you sign out, this guest account's claws "
        "and settings can no longer be reached. Link a Google account first to keep them.");
    QTest::newRow("links first") << "alternative" << guestMessage << "Link Google Account";
    QTest::newRow("signs out") << "signOut" << guestMessage << "Link Google Account";
    QTest::newRow("cancels") << "cancel" << guestMessage << "Link Google Account";
  }

  void signOutTellsAGuestWhatItLoses()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QFETCH(QString, alternative);
    signInAsGuest();
    // Kept to prove at the end that the very same guest is still signed in.
    const QString uid = client->currentUser()->uid;
    state::ProviderContainer container;
    Navigator *navigator = container.read(navigation::navigatorProvider);
    QSignalSpy opened(navigator, &Navigator::routeOpened);
    AccountController controller;
    controller.attach(container);
    QTRY_VERIFY(controller.signedIn());

    controller.signOut();
    QCOMPARE(opened.size(), 1);
    const QVariantMap properties = opened.first().at(3).toMap();
    QCOMPARE(properties.value("title").toString(), QStringLiteral("Sign Out"));
    QCOMPARE(properties.value("message").toString(), message);
    // Sign Out stays the confirm button, while linking is offered as the alternative.
    QCOMPARE(properties.value("confirmText").toString(), QStringLiteral("Sign Out"));
    QCOMPARE(properties.value("cancelText").toString(), QStringLiteral("Cancel"));
    QCOMPARE(properties.value("alternativeText").toString(), alternative);
    const int route = nextRoute(opened, QStringLiteral("ConfirmDialog.qml"));
    // A non-negative id proves that the first route opened was the confirm dialog.
    QVERIFY(route >= 0);
    if (answer == QLatin1String("alternative"))
      navigator->finish(route, QStringLiteral("alternative"));
    else if (answer == QLatin1String("signOut"))
      navigator->finish(route, true);
    else
      navigator->dismiss(route);

    if (answer == QLatin1String("signOut")) {
      // Both are awaited: first the client drops the user, then the controller follows.
      QTRY_VERIFY(!client->currentUser());
      QTRY_COMPARE(int(controller.profileState()), int(AccountController::SignedOut));
      return;
    }
    // Linking first, or nothing: the user is still there, and the link page opens for the first.
    if (answer == QLatin1String("alternative")) {
      // The link page is the route opened right after the dialog, since nextRoute takes routes in
      // order.
      QVERIFY(nextRoute(opened, QStringLiteral("LinkAccountScreen.qml")) >= 0);
    } else {
      QTest::qWait(100);
      // After a cancel, no further route opens.
      QVERIFY(opened.isEmpty());
    }
    QVERIFY(client->currentUser());
    QCOMPARE(client->currentUser()->uid, uid);
    // Neither answer signs out: the guest is unchanged and still shown as one.
    QCOMPARE(int(controller.profileState()), int(AccountController::Guest));
  }

  // A guest's Link Google Account and, once signed out, Sign In: each real click pushes the
  // link-account page, and the page comes in.
  void bothButtonsOpenTheLinkAccountPage()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    signInAsGuest();
    state::ProviderContainer container;
    // The spy exists before the root view, so it records every route the view opens.
    QSignalSpy opened(container.read(navigation::navigatorProvider), &Navigator::routeOpened);
    test::RootView root(container);
    QVERIFY(root.ready());
    QQuickWindow &window = root.view();
    // The account tab is opened through its navigation item, as a person would.
    QVERIFY(test::clickItem(window, QStringLiteral("navItem_nav.account")));
    const QUrl linkPage(QStringLiteral("qrc:/Trelmane/Screens/account/LinkAccountScreen.qml"));

    // The link button is pressed while signed in as a guest, then Sign In once the client has
    // signed out.
    for (const QString &button : {QStringLiteral("linkGoogleButton"), QStringLiteral("signInButton")}) {
      if (button == QLatin1String("signInButton"))
        test::runTask(client->signOut());
      QTRY_VERIFY(test::findVisible(window, button));
      // Cleared so that only this click's route is counted.
      opened.clear();
      QVERIFY(test::clickItem(window, button));
      QTRY_COMPARE(opened.size(), 1);
      // The link screen is pushed as a full page, not as a dialog.
      QCOMPARE(opened.first().at(1).toInt(), int(Navigator::Page));
      QCOMPARE(opened.first().at(2).toUrl(), linkPage);
      QTRY_VERIFY(test::settled(window, QStringLiteral("linkAccountScreen")));
      QVERIFY(test::findVisible(window, QStringLiteral("googleButton")));
      // Going back returns to the tab, so the next button can be found.
      QVERIFY(test::clickItem(window, QStringLiteral("appBarBack")));
      QTRY_VERIFY(!test::findVisible(window, QStringLiteral("linkAccountScreen")));
    }
  }

  void aGuestLinksGoogleOnTheLinkPage()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    signInAsGuest();
    const QString uid = client->currentUser()->uid;
    state::ProviderContainer container;
    LinkAccountController controller;
    controller.attach(container);
    // Linking starts only once the controller sees the guest and the provider holds the user.
    QTRY_VERIFY(controller.anonymous());
    QTRY_VERIFY(container.read(providers::currentUserProvider).has_value());

    controller.linkWithGoogle();
    // Loading is set synchronously by the call.
    QVERIFY(controller.loading());
    controller.linkWithGoogle(); // ignored while the first runs
    QTRY_VERIFY(!controller.loading());
    QCOMPARE(controller.errorText(), QString());
    QCOMPARE(controller.successText(), QStringLiteral("Google account linked successfully! 🎉"));
    QTRY_VERIFY(!controller.anonymous());
    // The email is the one the consent browser made for this link, shown lowercased after the mail
    // prefix.
    QCOMPARE(controller.emailLine(), QStringLiteral("✉️ ") + browser->email.toLower());
    // The same uid: the guest is upgraded in place, not replaced by a new user.
    QCOMPARE(client->currentUser()->uid, uid);
    // A single authorization URL proves that the second call opened no dialog.
    QCOMPARE(browser->authorizationUrls.size(), 1);
  }

  void aLinkThatDidNotHappenSaysWhy_data()
  {
    QTest::addColumn<QString>("what");  // what the user or a peer does
    QTest::addColumn<QString>("error"); // %1: the OAuth stand-in's address
    // Requests the token route must have received; closing or declining never produces a code to
    // exchange.
    QTest::addColumn<int>("exchanges");
    QTest::newRow("dialog closed: nothing shown") << "closes" << QString() << 0;
    QTest::newRow("declined on the page: nothing shown") << "declines" << QString() << 0;
    // Two token exchanges, the earlier guest's link and this attempt, which the account service
    // then refuses.
    QTest::newRow("linked elsewhere") << "linkedElsewhere" << QString::fromLatin1(services::alreadyLinkedMessage) << 2;
    QTest::newRow("token endpoint fails")
        << "tokenFails"
        << "Could not finish signing in with Google: %1/token answered HTTP 500 (server_error: The stand-in was told "
           "to fail). Please try again."
        << 1;
    QTest::newRow("token endpoint stalls")
        << "tokenStalls"
        << "Could not finish signing in with Google: %1/token did not answer within 1.5 s. Please try again." << 1;
    QTest::newRow("account service unreachable")
        << "unreachable"
        << "Could not reach the account service to link your Google account: Connection refused. Please try again."
        << 1;
  }

  void aLinkThatDidNotHappenSaysWhy()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    QFETCH(QString, what);
    QFETCH(QString, error);
    QFETCH(int, exchanges);
    // One email for the earlier link and for this attempt, so the linkedElsewhere row collides on
    // the same Google user.
    const QString email = QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral("@example.com");
    if (what == QLatin1String("linkedElsewhere")) {
      // Another guest links the Google account first.
      signInAsGuest();
      // A separate AuthService links through a ConsentBrowser directly, bypassing the dialogs
      // factory.
      services::AuthService other;
      test::ConsentBrowser first;
      first.email = email;
      QObject screen;
      TRELMANE_AWAIT_OK(linked, other.linkWithGoogle(&screen, first));
      // A user came back, so the Google account now belongs to that first guest.
      QVERIFY(linked.value->has_value());
      // That guest signs out so that a new guest can sign in next.
      test::runTask(client->signOut());
    }
    signInAsGuest();
    const QString uid = client->currentUser()->uid;
    if (what == QLatin1String("unreachable")) {
      // The same guest, restored by a client whose account service cannot be reached.
      const QString host = test::unreachableHost();
      QVERIFY(!host.isEmpty());
      // The registry is cleared before the old client is replaced, so nothing published still
      // refers to it.
      ServiceRegistry::clear();
      client = std::make_unique<platform::FirebaseAuthClient>(
          platform::FirebaseAuthSettings::forEmulator(host),
          [this]() -> platform::SecureStore & { return doubles->secureStore; });
      // Published before initialize(), as publishedEmulatorClient does for the client built in
      // init().
      test::publishSignInService(client.get());
      test::runTask(client->initialize(test::emulatorOptions()));
    }
    if (what == QLatin1String("tokenFails"))
      standIn->setFault(tools::OAuthStandIn::Route::googleToken, tools::OAuthStandIn::Fault::fail);
    if (what == QLatin1String("tokenStalls")) {
      standIn->setFault(tools::OAuthStandIn::Route::googleToken, tools::OAuthStandIn::Fault::stall);
      // Shortened so the stalled request ends after 1.5 s, well inside the 10 s wait below.
      core::appSettings().signInRequestTimeout = std::chrono::milliseconds(1500);
    }
    // Replaces init's factory: the consent uses the shared email, closes only in the "closes" row
    // and declines only in the "declines" row.
    services::setSignInDialogsFactory([this, what, email] {
      auto consent = std::make_unique<test::ConsentBrowser>();
      consent->email = email;
      consent->closes = what == QLatin1String("closes");
      consent->allows = what != QLatin1String("declines");
      browser = consent.get();
      return consent;
    });
    state::ProviderContainer container;
    LinkAccountController controller;
    controller.attach(container);
    QTRY_VERIFY(container.read(providers::currentUserProvider).has_value());

    controller.linkWithGoogle();
    // Ten seconds allows for the stall and the refused connection.
    QTRY_VERIFY_WITH_TIMEOUT(!controller.loading(), 10000);
    // Rows whose message has no %1 are compared as they stand.
    QCOMPARE(controller.errorText(), error.arg(standIn->url().toString(QUrl::StripTrailingSlash)));
    QCOMPARE(controller.successText(), QString());
    QVERIFY(controller.anonymous());
    QCOMPARE(client->currentUser()->uid, uid);
    // A failed or abandoned link leaves the guest anonymous and untouched.
    QVERIFY(client->currentUser()->isAnonymous);
    // Token requests tell the rows apart: closing and declining never reach the token route.
    QCOMPARE(standIn->requestCount(tools::OAuthStandIn::Route::googleToken), exchanges);
  }

  // The guest whose Google account belongs to another user of the product (theirs, from before a
  // sign-out, say) signs in to it from the refusal, with the consent already given: the app is
  // then signed in as that Google user, and the guest account stays as it was.
  void aRefusedLinkOffersToSignInInstead()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    const QString email = QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral("@example.com");
    QString googleUid;
    {
      signInAsGuest();
      services::AuthService earlier;
      test::ConsentBrowser consent;
      consent.email = email;
      QObject screen;
      TRELMANE_AWAIT_OK(linked, earlier.linkWithGoogle(&screen, consent));
      // The linked user's id is the Google user this test later expects to be signed in as.
      googleUid = (*linked.value)->id;
      test::runTask(client->signOut());
    }
    signInAsGuest();
    const QString guestUid = client->currentUser()->uid;
    // This page's consent uses the same email, so the link is refused as already linked.
    services::setSignInDialogsFactory([this, email] {
      auto consent = std::make_unique<test::ConsentBrowser>();
      consent->email = email;
      browser = consent.get();
      return consent;
    });
    state::ProviderContainer container;
    LinkAccountController controller;
    controller.attach(container);
    QTRY_VERIFY(container.read(providers::currentUserProvider).has_value());
    // Nothing is offered before a refusal.
    QVERIFY(!controller.offersSignInInstead());

    controller.linkWithGoogle();
    // busy covers both a link and a sign-in, unlike loading.
    QTRY_VERIFY(!controller.busy());
    QCOMPARE(controller.errorText(), QString::fromLatin1(services::alreadyLinkedMessage));
    QVERIFY(controller.offersSignInInstead());
    QCOMPARE(controller.signInInsteadText(), LinkAccountController::signInInsteadMessage);
    // The offer says the guest account stays.
    QVERIFY(controller.signInInsteadText().contains(QStringLiteral("stay with the guest")));
    QCOMPARE(client->currentUser()->uid, guestUid);

    controller.signInInstead();
    // Both flags are set synchronously by the call.
    QVERIFY(controller.signingIn());
    QVERIFY(controller.busy());
    controller.linkWithGoogle(); // ignored while the sign-in runs
    QTRY_VERIFY(!controller.busy());
    QCOMPARE(controller.errorText(), QString());
    QCOMPARE(controller.successText(), LinkAccountController::signedInMessage);
    QVERIFY(!controller.offersSignInInstead());
    // The app is now the earlier Google user, not the guest.
    QCOMPARE(client->currentUser()->uid, googleUid);
    QVERIFY(!client->currentUser()->isAnonymous);
    QTRY_VERIFY(!controller.anonymous());
    QCOMPARE(controller.emailLine(), QStringLiteral("✉️ ") + email.toLower());
    // The provider catches up asynchronously, so QTRY is used.
    QTRY_COMPARE(container.read(providers::currentUserProvider)->id, googleUid);
    // One consent on this page, for the link; the sign-in took the credential it gave. (The
    // stand-in's other exchange is the earlier guest's link.)
    QCOMPARE(browser->authorizationUrls.size(), 1);
    QCOMPARE(standIn->requestCount(tools::OAuthStandIn::Route::googleToken), 2);
  }

  // Real clicks: the guest's confirmation shows the link-first choice, which opens the link page.
  void theGuestsSignOutDialogOpensTheLinkPage()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    signInAsGuest();
    state::ProviderContainer container;
    test::RootView root(container);
    QVERIFY(root.ready());
    QQuickWindow &window = root.view();
    QVERIFY(test::clickItem(window, QStringLiteral("navItem_nav.account")));
    // The chip proves the tab is showing the guest before Sign Out is clicked.
    QTRY_VERIFY(test::findVisible(window, QStringLiteral("guestChip")));
    QVERIFY(test::clickItem(window, QStringLiteral("signOutRow")));
    // Only a guest's dialog has the alternative button, shown beside accept.
    QTRY_VERIFY(test::findVisible(window, QStringLiteral("confirmAlternative")));
    QVERIFY(test::findVisible(window, QStringLiteral("confirmAccept")));
    QVERIFY(test::clickItem(window, QStringLiteral("confirmAlternative")));
    QTRY_VERIFY(test::settled(window, QStringLiteral("linkAccountScreen")));
    QVERIFY(test::findVisible(window, QStringLiteral("googleButton")));
    // Choosing the alternative closed the dialog.
    QVERIFY(!test::findVisible(window, QStringLiteral("confirmAlternative")));
    // Opening the link page did not sign the guest out.
    QVERIFY(client->currentUser());
  }

  void theTabShowsTheGuestAndAsksBeforeSigningOut()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    signInAsGuest();
    state::ProviderContainer container;
    test::RootView root(container);
    QVERIFY(root.ready());
    QQuickWindow &window = root.view();
    QVERIFY(test::clickItem(window, QStringLiteral("navItem_nav.account")));
    const QString guestName = models::AppUser::_generateGuestName(client->currentUser()->uid);
    // QTRY, because the name appears asynchronously once the tab renders.
    QTRY_COMPARE(test::findVisible(window, QStringLiteral("profileName"))->property("text").toString(), guestName);
    QVERIFY(test::findVisible(window, QStringLiteral("guestChip")));
    // A guest never sees Sign In.
    QVERIFY(!test::findVisible(window, QStringLiteral("signInButton")));

    QVERIFY(test::clickItem(window, QStringLiteral("signOutRow")));
    QTRY_VERIFY(test::findVisible(window, QStringLiteral("confirmCancel")));
    // Cancel first; the guest must remain afterwards.
    QVERIFY(test::clickItem(window, QStringLiteral("confirmCancel")));
    QTRY_VERIFY(!test::findVisible(window, QStringLiteral("confirmCancel")));
    QVERIFY(client->currentUser());

    QVERIFY(test::clickItem(window, QStringLiteral("signOutRow")));
    QTRY_VERIFY(test::findVisible(window, QStringLiteral("confirmAccept")));
    QVERIFY(test::clickItem(window, QStringLiteral("confirmAccept")));
    // Once signed out, Sign In appears and the sign-out row disappears.
    QTRY_VERIFY(test::findVisible(window, QStringLiteral("signInButton")));
    QVERIFY(!test::findVisible(window, QStringLiteral("signOutRow")));
    // The displayed name falls back to "Guest".
    QCOMPARE(test::findVisible(window, QStringLiteral("profileName"))->property("text").toString(),
             QStringLiteral("Guest"));
  }
};

QTEST_MAIN(AccountScreenTest)
#include "account_screen_test.moc"

// Google account linking (AuthService::linkWithGoogle) against the OAuth stand-in and the
// account-service emulator: the guest keeps its uid, an account linked elsewhere is refused
// with the exact message, and closing the dialog sends nothing.
#include "account_emulator.h"
#include "coro_test.h"
#include "log_capture.h"
#include "memory_secure_store.h"
#include "oauth_consent_browser.h"
#include "oauth_standin.h"
#include "test_doubles.h"

#include "core/app_settings.h"
#include "services/auth_service.h"

#include <trelmane/engine_binding.h>

#include <QStandardPaths>
#include <QTest>
#include <QUuid>

using namespace trelmane;
using services::AuthService;
using tools::OAuthStandIn;

class OAuthLinkTest : public QObject
{
  Q_OBJECT

private:
  test::MemorySecureStore store;
  std::unique_ptr<platform::FirebaseAuthClient> client;
  std::unique_ptr<OAuthStandIn> standIn;
  test::ConsentBrowser browser;
  QObject screen; // the calling screen, shown for the whole test unless a test drops it

  void publish()
  {
    client = std::make_unique<platform::FirebaseAuthClient>(test::emulatorSettings(),
                                                            [this]() -> platform::SecureStore & { return store; });
    test::publishSignInService(client.get());
    test::runTask(client->initialize(test::emulatorOptions()));
  }

  static QString uniqueEmail() { return QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral("@example.com"); }

private slots:
  void init()
  {
    QStandardPaths::setTestModeEnabled(true);
    store.clear();
    standIn = std::make_unique<OAuthStandIn>();
    QVERIFY(standIn->listen());
    core::AppSettings &settings = core::appSettings();
    settings.googleAccountsBaseUrl = settings.googleOAuth2BaseUrl = standIn->url();
    browser = test::ConsentBrowser();
    browser.email = uniqueEmail();
    publish();
  }
  void cleanup()
  {
    ServiceRegistry::clear();
    client.reset();
    standIn.reset();
  }

  void aGuestLinksGoogleAndKeepsItsUid()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    AuthService auth;
    TRELMANE_AWAIT_OK(guest, auth.signInAnonymously());
    test::LogCapture log;
    TRELMANE_AWAIT_OK(linked, auth.linkWithGoogle(&screen, browser));
    QVERIFY(linked.value->has_value());
    QCOMPARE((*linked.value)->id, (*guest.value)->id);
    QVERIFY(!(*linked.value)->isAnonymous);
    QCOMPARE((*linked.value)->email, browser.email.toLower());
    QCOMPARE(auth.currentUser()->id, (*guest.value)->id);
    for (const char *line :
         {"DEBUG: Starting Google Sign-In...", "DEBUG: Got auth code from WebView, exchanging for tokens...",
          "DEBUG: Got Google tokens via WebView", "DEBUG: Current user is anonymous, attempting to link...",
          "DEBUG: Successfully linked Google account!"})
      QVERIFY2(log.contains(QString::fromLatin1(line)), line);
    QVERIFY(!log.contains(u"code-") && !log.contains(u"ya29") && !log.contains(u"eyJ"));
  }

  void anAccountLinkedElsewhereIsRefusedWithTheExactMessage()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    {
      AuthService first;
      TRELMANE_AWAIT_OK(guest, first.signInAnonymously());
      TRELMANE_AWAIT_OK(linked, first.linkWithGoogle(&screen, browser));
      QVERIFY(linked.value->has_value());
    }
    // A new guest (another device, say) tries the same Google account.
    store.clear();
    publish();
    AuthService second;
    TRELMANE_AWAIT_OK(otherGuest, second.signInAnonymously());
    test::LogCapture log;
    TRELMANE_AWAIT_THROWS(conflict, services::LinkError, second.linkWithGoogle(&screen, browser));
    QCOMPARE(*conflictMessage, QString::fromLatin1(services::alreadyLinkedMessage));
    QVERIFY(log.contains(u"DEBUG: Link failed with code: credential-already-in-use, message: "));
    QVERIFY(
        log.contains(QStringLiteral("ERROR linking Google: ") + QString::fromLatin1(services::alreadyLinkedMessage)));
    QVERIFY(log.contains(u"Stack trace: "));
    QCOMPARE(second.currentUser()->id, (*otherGuest.value)->id);
    QVERIFY(second.currentUser()->isAnonymous);
  }

  void aUserWhoIsNotAGuestSignsInWithGoogle_data()
  {
    QTest::addColumn<bool>("signedOut");
    QTest::newRow("linked user") << false;
    QTest::newRow("nobody signed in") << true;
  }

  void aUserWhoIsNotAGuestSignsInWithGoogle()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    QFETCH(bool, signedOut);
    AuthService auth;
    TRELMANE_AWAIT_OK(guest, auth.signInAnonymously());
    TRELMANE_AWAIT_OK(linked, auth.linkWithGoogle(&screen, browser));
    if (signedOut)
      test::runTask(auth.signOut());
    test::LogCapture log;
    TRELMANE_AWAIT_OK(again, auth.linkWithGoogle(&screen, browser));
    QVERIFY(again.value->has_value());
    QCOMPARE((*again.value)->id, (*guest.value)->id);
    QVERIFY(log.contains(u"DEBUG: User not anonymous, signing in with Google..."));
    QVERIFY(log.contains(u"DEBUG: Signed in with Google"));
  }

  void closingTheDialogSendsNothing_data()
  {
    QTest::addColumn<bool>("screenShown");
    QTest::addColumn<QString>("cancelLine");
    QTest::newRow("dialog path") << true << "DEBUG: Google Sign-In cancelled by user (macOS WebView)";
    QTest::newRow("facility path") << false << "DEBUG: Google Sign-In cancelled by user";
  }

  void closingTheDialogSendsNothing()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    QFETCH(bool, screenShown);
    QFETCH(QString, cancelLine);
    AuthService auth;
    TRELMANE_AWAIT_OK(guest, auth.signInAnonymously());
    browser.closes = true;
    test::LogCapture log;
    auto gone = std::make_unique<QObject>();
    QPointer<QObject> caller = screenShown ? &screen : gone.get();
    gone.reset();
    TRELMANE_AWAIT_OK(outcome, auth.linkWithGoogle(caller, browser));
    QVERIFY(!outcome.value->has_value());
    QVERIFY(log.contains(cancelLine));
    QCOMPARE(standIn->requestCount(OAuthStandIn::Route::googleToken), 0);
    QVERIFY(auth.currentUser()->isAnonymous);
  }

  void theFacilityPathSaysWhoSignedIn()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    AuthService auth;
    TRELMANE_AWAIT_OK(guest, auth.signInAnonymously());
    test::LogCapture log;
    TRELMANE_AWAIT_OK(linked, auth.linkWithGoogle(nullptr, browser));
    QVERIFY(linked.value->has_value());
    QVERIFY(log.contains(QStringLiteral("DEBUG: Google user signed in: ") + browser.email));
    QVERIFY(log.contains(u"DEBUG: Got Google auth tokens"));
  }

  void aFailedExchangeOrARefusedPageLeavesTheGuest_data()
  {
    QTest::addColumn<int>("route");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("throws");
    QTest::newRow("token refused") << int(OAuthStandIn::Route::googleToken) << int(OAuthStandIn::Fault::refuse)
                                   << "DEBUG: Token exchange failed: " << false;
    QTest::newRow("token fails") << int(OAuthStandIn::Route::googleToken) << int(OAuthStandIn::Fault::fail)
                                 << "DEBUG: Token exchange failed: " << false;
    QTest::newRow("error for a code") << int(OAuthStandIn::Route::googleConsent)
                                      << int(OAuthStandIn::Fault::errorForCode)
                                      << "ERROR linking Google: The sign-in was not completed" << true;
    QTest::newRow("forged state") << int(OAuthStandIn::Route::googleConsent) << int(OAuthStandIn::Fault::wrongState)
                                  << "ERROR linking Google: The sign-in answer did not belong" << true;
  }

  void aFailedExchangeOrARefusedPageLeavesTheGuest()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    QFETCH(int, route);
    QFETCH(int, fault);
    QFETCH(QString, line);
    QFETCH(bool, throws);
    standIn->setFault(OAuthStandIn::Route(route), OAuthStandIn::Fault(fault));
    AuthService auth;
    TRELMANE_AWAIT_OK(guest, auth.signInAnonymously());
    test::LogCapture log;
    const auto outcome = test::runTask(auth.linkWithGoogle(&screen, browser));
    QVERIFY(outcome.finished);
    QCOMPARE(bool(outcome.error), throws);
    if (!throws)
      QVERIFY(!outcome.value->has_value());
    QVERIFY2(log.contains(line), qPrintable(log.messages().join(u'\n')));
    QCOMPARE(auth.currentUser()->id, (*guest.value)->id);
    QVERIFY(auth.currentUser()->isAnonymous);
  }
};

QTEST_GUILESS_MAIN(OAuthLinkTest)
#include "oauth_link_test.moc"

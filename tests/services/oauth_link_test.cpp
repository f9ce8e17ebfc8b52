// Google account linking (AuthService::linkWithGoogle) against the OAuth stand-in and the
// account-service emulator: the guest keeps its uid, an account linked elsewhere is refused
// with the exact message, closing the dialog or declining sends nothing, and every failure after
// the consent is told.
#include "account_emulator.h"
#include "coro_test.h"
#include "log_capture.h"
#include "memory_secure_store.h"
#include "oauth_consent_browser.h"
#include "oauth_standin.h"
#include "test_doubles.h"
#include "test_namespace.h"

#include "core/app_settings.h"
#include "services/auth_service.h"

#include <trelmane/engine_binding.h>

#include <QStandardPaths>
#include <QTest>
#include <QUuid>

using namespace trelmane;
using services::AuthService;
using tools::OAuthStandIn;

// Every slot shares one store, client, OAuthStandIn and browser; init rebuilds them and cleanup
// tears them down, so a test starts with an empty store and a fresh anonymous-capable client.
class OAuthLinkTest : public QObject
{
  Q_OBJECT

private:
  // The store outlives each client. A client built over it after a clear starts as a new device,
  // and one built without clearing restores the signed-in user.
  test::MemorySecureStore store;
  std::unique_ptr<platform::FirebaseAuthClient> client;
  std::unique_ptr<OAuthStandIn> standIn;
  std::unique_ptr<tools::LoopbackHttpServer> refusing;
  test::ConsentBrowser browser;
  // A live caller object takes the dialog path. Tests that pass nullptr, or a pointer that has
  // been deleted, take the other path.
  QObject screen; // the calling screen, shown for the whole test unless a test drops it

  // Builds a client bound to the shared store, registers it for AuthService to find, and waits for
  // its initialization. Calling it after store.clear() gives a second, unrelated device.
  void publish()
  {
    client = std::make_unique<platform::FirebaseAuthClient>(test::emulatorSettings(),
                                                            [this]() -> platform::SecureStore & { return store; });
    test::publishSignInService(client.get());
    test::runTask(client->initialize(test::emulatorOptions()));
  }

  // An account service that answers every call with the refusal it gives a Google credential
  // it does not take; host:port.
  QString refusingAccountService()
  {
    // Every request gets the same 400 body. If listening fails, an empty string comes back, and
    // the caller's QVERIFY on the host catches it.
    refusing = std::make_unique<tools::LoopbackHttpServer>([](tools::HttpRequest) -> QCoro::Task<tools::HttpResponse> {
      co_return tools::HttpResponse::json(400, R"({"error":{"code":400,"message":"INVALID_IDP_RESPONSE : the )"
                                               R"(credential was refused"}})");
    });
    if (!refusing->listen())
      return {};
    return QStringLiteral("127.0.0.1:%1").arg(refusing->port());
  }

  // Id128 gives 32 hex digits without braces, so each test links a Google account that no earlier
  // test or run has linked on the emulator.
  static QString uniqueEmail() { return QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral("@example.com"); }

private slots:
  void init()
  {
    QStandardPaths::setTestModeEnabled(true);
    store.clear();
    standIn = std::make_unique<OAuthStandIn>();
    QVERIFY(standIn->listen());
    core::AppSettings &settings = core::appSettings();
    // Both Google base addresses point at the OAuthStandIn, so the consent page and the token
    // exchange are served locally.
    settings.googleAccountsBaseUrl = settings.googleOAuth2BaseUrl = standIn->url();
    // A fresh browser drops closes, allows, pick and the recorded URLs left by the previous test.
    browser = test::ConsentBrowser();
    browser.email = uniqueEmail();
    publish();
  }
  void cleanup()
  {
    // The registry holds the raw client pointer, so it is cleared before that client is destroyed.
    ServiceRegistry::clear();
    client.reset();
    standIn.reset();
    refusing.reset();
    // One test shortens the timeout to 1.5 s; a default-constructed AppSettings supplies the value
    // to put back.
    core::appSettings().signInRequestTimeout = core::AppSettings().signInRequestTimeout;
  }

  // Linking must keep the guest's uid, drop the anonymous flag and report the email lower-cased.
  // The log must show each step of the dialog path and contain none of the three listed
  // substrings.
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
      // Scoped so the first AuthService is gone before the store is cleared and a second device is
      // published.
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
    // The macro also provides conflictMessage, the thrown text, which must equal the shared
    // constant exactly; the second device's guest stays current and anonymous.
    TRELMANE_AWAIT_THROWS(conflict, services::LinkError, second.linkWithGoogle(&screen, browser));
    QCOMPARE(*conflictMessage, QString::fromLatin1(services::alreadyLinkedMessage));
    QVERIFY(log.contains(u"DEBUG: Link failed with code: credential-already-in-use, message: "));
    QVERIFY(
        log.contains(QStringLiteral("ERROR linking Google: ") + QString::fromLatin1(services::alreadyLinkedMessage)));
    QVERIFY(log.contains(u"Stack trace: "));
    QCOMPARE(second.currentUser()->id, (*otherGuest.value)->id);
    QVERIFY(second.currentUser()->isAnonymous);
  }

  // After the refusal the user may sign in to that Google account instead, leaving the guest as
  // it is: with the credential of the refused link (no second consent), or, when there is none
  // or the account service no longer takes it, with a new consent.
  void signingInInsteadLeavesTheGuest_data()
  {
    QTest::addColumn<QString>("credential"); // refused, unusable, none
    QTest::addColumn<bool>("closes");        // the user closes a second dialog
    // Consents count every authorization URL the browser saw. The first link and the refused link
    // open one each, so 2 remain when the kept credential is accepted. A new consent is needed for
    // an unusable credential or none, giving 3, and a closed dialog still counts, since authorize
    // records the URL first.
    QTest::addColumn<int>("consents");       // consent pages opened in all
    QTest::newRow("the refused link's credential") << "refused" << false << 2;
    QTest::newRow("a credential no longer taken") << "unusable" << false << 3;
    QTest::newRow("no credential") << "none" << false << 3;
    QTest::newRow("no credential, dialog closed") << "none" << true << 3;
  }

  void signingInInsteadLeavesTheGuest()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    QFETCH(QString, credential);
    QFETCH(bool, closes);
    QFETCH(int, consents);
    QString googleUid;
    {
      AuthService first;
      TRELMANE_AWAIT_OK(guest, first.signInAnonymously());
      TRELMANE_AWAIT_OK(linked, first.linkWithGoogle(&screen, browser));
      googleUid = (*linked.value)->id;
    }
    store.clear();
    publish();
    AuthService auth;
    TRELMANE_AWAIT_OK(otherGuest, auth.signInAnonymously());
    const QString guestUid = (*otherGuest.value)->id;
    std::optional<platform::GoogleCredential> kept;
    // Run without the throwing macro, so the AlreadyLinkedError can be caught and its credential
    // taken. Any other exception is swallowed, and the QVERIFY below then fails.
    const auto refused = test::runTask(auth.linkWithGoogle(&screen, browser));
    try {
      if (refused.error)
        std::rethrow_exception(refused.error);
    } catch (const services::AlreadyLinkedError &error) {
      kept = error.credential();
    } catch (...) {
    }
    QVERIFY(kept.has_value());
    // A credential whose token string the account service will not take forces a fresh consent;
    // reset gives the no-credential case.
    if (credential == QLatin1String("unusable"))
      kept = platform::GoogleCredential{QString(), QStringLiteral("not-a-google-token")};
    else if (credential == QLatin1String("none"))
      kept.reset();
    browser.closes = closes;
    test::LogCapture log;

    TRELMANE_AWAIT_OK(signedIn, auth.signInWithGoogle(kept, &screen, browser));
    QCOMPARE(browser.authorizationUrls.size(), consents);
    // Closing the second dialog signs nobody in, and the guest from this device stays current.
    if (closes) {
      QVERIFY(!signedIn.value->has_value());
      QCOMPARE(auth.currentUser()->id, guestUid);
      return;
    }
    QVERIFY(signedIn.value->has_value());
    QCOMPARE((*signedIn.value)->id, googleUid);
    QCOMPARE(auth.currentUser()->id, googleUid);
    QVERIFY(!auth.currentUser()->isAnonymous);
    QVERIFY(log.contains(u"DEBUG: Signed in with Google"));
    QVERIFY(!log.contains(u"ya29") && !log.contains(u"eyJ") && !log.contains(u"not-a-google-token"));
  }

  void aUserWhoIsNotAGuestSignsInWithGoogle_data()
  {
    QTest::addColumn<bool>("signedOut");
    QTest::newRow("linked user") << false;
    QTest::newRow("nobody signed in") << true;
  }

  // After linking, the user is no longer anonymous, and after signOut nobody is signed in. In both
  // cases linkWithGoogle signs in instead, and gets the uid the guest kept when it was linked.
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
    // The object is deleted before the call, so the QPointer is already null and the call takes
    // the path with no dialog; neither path may reach the token route.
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
    // A null caller takes the path that logs which Google user signed in.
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
    QTest::addColumn<QString>("failure"); // empty: ends with nothing, as a closed dialog does
    QTest::addColumn<int>("exchanges");
    // Token rows reach the exchange once and fail there. Consent rows fail or end before it, so
    // their exchange count is 0.
    const int token = int(OAuthStandIn::Route::googleToken);
    const int consent = int(OAuthStandIn::Route::googleConsent);
    QTest::newRow("token refused") << token << int(OAuthStandIn::Fault::refuse) << "DEBUG: Token exchange failed: "
                                   << "Could not finish signing in with Google: %1/token answered HTTP 400 "
                                      "(invalid_grant: The stand-in was told to refuse). Please try again."
                                   << 1;
    QTest::newRow("token fails") << token << int(OAuthStandIn::Fault::fail) << "DEBUG: Token exchange failed: "
                                 << "Could not finish signing in with Google: %1/token answered HTTP 500 "
                                    "(server_error: The stand-in was told to fail). Please try again."
                                 << 1;
    // The stall is only noticed through signInRequestTimeout, which the test sets to 1500 ms to
    // match the "1.5 s" text.
    QTest::newRow("token stalls") << token << int(OAuthStandIn::Fault::stall) << "DEBUG: Token exchange failed: "
                                  << "Could not finish signing in with Google: %1/token did not answer within 1.5 s. "
                                     "Please try again."
                                  << 1;
    QTest::newRow("token answers a page")
        << token << int(OAuthStandIn::Fault::notJson) << "DEBUG: Token exchange failed: "
        << "Could not finish signing in with Google: The token endpoint's answer could not be read: the answer was "
           "text/html, not JSON. Please try again."
        << 1;
    QTest::newRow("error for a code") << consent << int(OAuthStandIn::Fault::errorForCode)
                                      << "ERROR linking Google: The sign-in was not completed"
                                      << "The sign-in was not completed: The sign-in could not be completed" << 0;
    QTest::newRow("forged state") << consent << int(OAuthStandIn::Fault::wrongState)
                                  << "ERROR linking Google: The sign-in answer did not belong"
                                  << "The sign-in answer did not belong to this sign-in, so it was not used. Please "
                                     "try again."
                                  << 0;
    // Declining on the page is handled like a closed dialog: no exception and no user.
    QTest::newRow("declined on the page")
        << consent << int(OAuthStandIn::Fault::refuse) << "DEBUG: Google Sign-In cancelled by user (macOS WebView)"
        << QString() << 0;
  }

  void aFailedExchangeOrARefusedPageLeavesTheGuest()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    QFETCH(int, route);
    QFETCH(int, fault);
    QFETCH(QString, line);
    QFETCH(QString, failure);
    QFETCH(int, exchanges);
    standIn->setFault(OAuthStandIn::Route(route), OAuthStandIn::Fault(fault));
    // Reset in cleanup.
    core::appSettings().signInRequestTimeout = std::chrono::milliseconds(1500);
    AuthService auth;
    TRELMANE_AWAIT_OK(guest, auth.signInAnonymously());
    test::LogCapture log;
    // runTask keeps the outcome either way, so one test body can check both a quiet ending and a
    // thrown message.
    const auto outcome = test::runTask(auth.linkWithGoogle(&screen, browser));
    QVERIFY(outcome.finished);
    if (failure.isEmpty()) {
      QVERIFY2(outcome.succeeded(), qPrintable(outcome.describe()));
      QVERIFY(!outcome.value->has_value());
    } else {
      const auto text = outcome.thrown<std::exception>();
      QVERIFY2(text, qPrintable(outcome.describe()));
      QCOMPARE(*text, failure.arg(standIn->url().toString(QUrl::StripTrailingSlash)));
    }
    QVERIFY2(log.contains(line), qPrintable(log.messages().join(u'\n')));
    QCOMPARE(standIn->requestCount(OAuthStandIn::Route::googleToken), exchanges);
    QCOMPARE(auth.currentUser()->id, (*guest.value)->id);
    QVERIFY(auth.currentUser()->isAnonymous);
  }

  // Google's consent and tokens were had; the account service then cannot be reached, or
  // refuses for a reason of its own. The user is told which, and the guest is kept.
  void anAccountServiceThatFailsIsTold_data()
  {
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QString>("failure");
    QTest::newRow("unreachable") << false
                                 << "Could not reach the account service to link your Google account: Connection "
                                    "refused. Please try again.";
    QTest::newRow("refusing") << true
                              << "The account service did not link your Google account: the credential was "
                                 "refused (invalid-credential).";
  }

  void anAccountServiceThatFailsIsTold()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    QFETCH(bool, reachable);
    QFETCH(QString, failure);
    AuthService auth;
    TRELMANE_AWAIT_OK(guest, auth.signInAnonymously());
    const QString host = reachable ? refusingAccountService() : test::unreachableHost();
    QVERIFY(!host.isEmpty());
    // The same guest, restored from the store by a client that talks to that service.
    ServiceRegistry::clear();
    client = std::make_unique<platform::FirebaseAuthClient>(platform::FirebaseAuthSettings::forEmulator(host),
                                                            [this]() -> platform::SecureStore & { return store; });
    test::publishSignInService(client.get());
    test::runTask(client->initialize(test::emulatorOptions()));
    QCOMPARE(client->currentUser()->uid, (*guest.value)->id);

    test::LogCapture log;
    TRELMANE_AWAIT_THROWS(link, services::LinkError, auth.linkWithGoogle(&screen, browser));
    // The refusing service's INVALID_IDP_RESPONSE must reach the user as "invalid-credential",
    // with its text after the colon kept.
    QCOMPARE(*linkMessage, failure);
    QVERIFY(log.contains(u"ERROR linking Google: ["));
    QCOMPARE(standIn->requestCount(OAuthStandIn::Route::googleToken), 1);
    QCOMPARE(client->currentUser()->uid, (*guest.value)->id);
    QVERIFY(client->currentUser()->isAnonymous);
  }
};

QTEST_GUILESS_MAIN(OAuthLinkTest)
#include "oauth_link_test.moc"

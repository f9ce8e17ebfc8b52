// The real sign-in dialogs in QtWebEngine, offscreen, in the application's root, against the
// OAuth stand-in and the account-service emulator: the test submits the consent page as a
// person would, the dialog catches the redirect without loading it, the code is exchanged and
// the guest ends up linked; Microsoft's dialog leads to the subscription sheet; closing sends
// nothing; an error in place of a code ends the dialog with a failure.
#include "account_emulator.h"
#include "coro_test.h"
#include "oauth_standin.h"
#include "quick_test.h"
#include "test_doubles.h"
#include "web_engine_test.h"

#include "core/app_fonts.h"
#include "core/app_settings.h"
#include "services/app_startup.h"
#include "services/auth_service.h"
#include "services/azure_sign_in.h"
#include "services/oauth_dialogs.h"

#include <trelmane/engine_binding.h>
#include <trelmane/platform/plugins.h>

#include <QStandardPaths>
#include <QTest>
#include <QUuid>

using namespace trelmane;
using tools::OAuthStandIn;

namespace {

// Awaits the task and stores either its value or the exception, setting finished last so that a
// test polling finished sees the result already stored.
template <class T>
QCoro::Task<> keep(QCoro::Task<T> task, std::shared_ptr<test::TaskOutcome<T>> outcome)
{
  try {
    outcome->value.emplace(co_await task);
  } catch (...) {
    outcome->error = std::current_exception();
  }
  outcome->finished = true;
}

// The task runs on the test's loop while the test works the dialog.
template <class T>
std::shared_ptr<test::TaskOutcome<T>> start(QCoro::Task<T> task)
{
  // Shared, so the outcome outlives this function while keep's coroutine still writes into it.
  auto outcome = std::make_shared<test::TaskOutcome<T>>();
  // keep is not awaited; it runs until its first suspension and then returns, and the rest runs on
  // the event loop while the test drives the dialog.
  keep(std::move(task), outcome);
  return outcome;
}

// Depth-first search for the first item whose class name contains "WebEngineView"; yields null for
// a null item or when none matches.
QQuickItem *webView(QQuickItem *item)
{
  if (!item)
    return nullptr;
  if (QByteArray(item->metaObject()->className()).contains("WebEngineView"))
    return item;
  for (QQuickItem *child : item->childItems()) {
    if (QQuickItem *found = webView(child))
      return found;
  }
  return nullptr;
}

} // namespace

class AccountSignInDialogTest : public QObject
{
  Q_OBJECT

public:
  // Before the application object: QtWebEngine can be loaded late only with shared contexts.
  static void initMain() { test::prepareHeadlessWebEngine(); }

private:
  std::unique_ptr<test::TestDoubles> doubles;
  std::unique_ptr<platform::FirebaseAuthClient> client;
  std::unique_ptr<OAuthStandIn> standIn;
  std::unique_ptr<state::ProviderContainer> container;
  // Built from *container, so cleanup destroys it before the container.
  std::unique_ptr<test::RootView> root;

  // The dialog's page once it has loaded the consent page.
  QQuickItem *loadedPage(const QString &dialog)
  {
    QQuickItem *page = nullptr;
    // Each check sits in its own lambda, because a failing QTRY or QCOMPARE returns from the
    // function it is in, and this method must still return a pointer.
    [&] {
      QTRY_VERIFY_WITH_TIMEOUT(test::findVisible(root->view(), QStringLiteral("signInHeader")), 10000);
      // The header's grandparent names the dialog on screen, for example "googleAuthDialog".
      QCOMPARE(test::findVisible(root->view(), QStringLiteral("signInHeader"))->parentItem()->parent()->objectName(),
               dialog);
    }();
    [&] {
      // Up to 30 s for the page to be both found and loaded; page keeps whatever the last attempt
      // found.
      QTRY_VERIFY_WITH_TIMEOUT((page = test::findVisible(root->view(), QStringLiteral("signInPage"))) &&
                                   page->property("loaded").toBool(),
                               30000);
    }();
    return page;
  }

  // Fills the consent form and presses one of its buttons, as a person would.
  static void submit(QQuickItem *page, const QString &email, const char *button)
  {
    QQuickItem *view = webView(page);
    QVERIFY(view);
    // Sets the email field, then clicks the element whose id is the button name, such as "allow".
    const QString script = QStringLiteral("document.getElementById('email').value = '%1';"
                                          "document.getElementById('%2').click();")
                               .arg(email, QString::fromLatin1(button));
    // Called through the meta-object, because the view is known only as a QQuickItem.
    QVERIFY(QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, script)));
  }

private slots:
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    core::loadAppFonts();
  }

  void init()
  {
    platform::registerWebViewPlugin(TrelmaneGetStandalonePluginRegistrar(platform::kWebViewPlugin));
    doubles = std::make_unique<test::TestDoubles>();
    client = test::publishedEmulatorClient(doubles->secureStore);
    services::firebaseInitialized = true;
    standIn = std::make_unique<OAuthStandIn>();
    QVERIFY(standIn->listen());
    core::AppSettings &settings = core::appSettings();
    // Every Google and Microsoft endpoint points at the local server.
    settings.googleAccountsBaseUrl = settings.googleOAuth2BaseUrl = standIn->url();
    settings.microsoftLoginAuthority = settings.azureResourceManagerUrl = standIn->url();
    container = std::make_unique<state::ProviderContainer>();
    // The root view is built only after the client is published and the settings point at the
    // server.
    root = std::make_unique<test::RootView>(*container);
    QVERIFY(root->ready());
  }

  void cleanup()
  {
    root.reset();
    container.reset();
    services::firebaseInitialized = false;
    ServiceRegistry::clear();
    client.reset();
    standIn.reset();
    doubles.reset();
  }

  void aGuestLinksGoogleThroughTheDialog()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    TRELMANE_AWAIT_OK(guest, client->signInAnonymously());
    const QString uid = client->currentUser()->uid;
    const QString email = QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral("@example.com");
    services::AuthService auth;
    QObject screen;
    // The dialogs come from the container's provider, so the real dialog appears in this root
    // view.
    auto linked = start(auth.linkWithGoogle(&screen, *container->read(services::signInDialogsProvider)));

    QQuickItem *page = loadedPage(QStringLiteral("googleAuthDialog"));
    QVERIFY(page);
    QVERIFY(test::findVisible(root->view(), QStringLiteral("signInHeader")));
    submit(page, email, "allow");
    // Exactly one consent submission reached the server.
    QTRY_COMPARE_WITH_TIMEOUT(standIn->requestCount(OAuthStandIn::Route::googleConsent), 1, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(linked->finished, 30000);
    QVERIFY2(linked->succeeded(), qPrintable(linked->describe()));
    QVERIFY(linked->value->has_value());
    // The same uid: the guest itself became linked.
    QCOMPARE((*linked->value)->id, uid);
    QVERIFY(!client->currentUser()->isAnonymous);
    QCOMPARE(client->currentUser()->email, email.toLower());
    QTRY_VERIFY(!test::findVisible(root->view(), QStringLiteral("signInHeader")));
    QCOMPARE(standIn->requestCount(OAuthStandIn::Route::googleToken), 1);
  }

  void closingTheDialogSendsNothing()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    TRELMANE_AWAIT_OK(guest, client->signInAnonymously());
    services::AuthService auth;
    QObject screen;
    auto linked = start(auth.linkWithGoogle(&screen, *container->read(services::signInDialogsProvider)));
    QVERIFY(loadedPage(QStringLiteral("googleAuthDialog")));
    QVERIFY(test::clickItem(root->view(), QStringLiteral("signInClose")));
    QTRY_VERIFY_WITH_TIMEOUT(linked->finished, 10000);
    QVERIFY(linked->succeeded());
    // Closing is not an error: the task succeeds with an empty result.
    QVERIFY(!linked->value->has_value());
    QVERIFY(client->currentUser()->isAnonymous);
    // Nothing reached either route.
    QCOMPARE(standIn->requestCount(OAuthStandIn::Route::googleConsent), 0);
    QCOMPARE(standIn->requestCount(OAuthStandIn::Route::googleToken), 0);
  }

  void anErrorInPlaceOfACodeEndsTheDialog()
  {
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    TRELMANE_AWAIT_OK(guest, client->signInAnonymously());
    // The consent route answers with an error in place of a code.
    standIn->setFault(OAuthStandIn::Route::googleConsent, OAuthStandIn::Fault::errorForCode);
    services::AuthService auth;
    QObject screen;
    auto linked = start(auth.linkWithGoogle(&screen, *container->read(services::signInDialogsProvider)));
    QQuickItem *page = loadedPage(QStringLiteral("googleAuthDialog"));
    QVERIFY(page);
    submit(page, QStringLiteral("ada@example.com"), "allow");
    QTRY_VERIFY_WITH_TIMEOUT(linked->finished, 30000);
    // The task must end by throwing, with a message about the sign-in not completing.
    const auto failure = linked->thrown<std::exception>();
    QVERIFY2(failure && failure->contains(QLatin1String("The sign-in was not completed")),
             qPrintable(linked->describe()));
    QTRY_VERIFY(!test::findVisible(root->view(), QStringLiteral("signInHeader")));
    // No code, so no exchange.
    QCOMPARE(standIn->requestCount(OAuthStandIn::Route::googleToken), 0);
  }

  void microsoftSignInLeadsToTheSubscriptionSheet()
  {
    // The tenant id travels in the token, and the credentials must carry it.
    standIn->setTenantId(QStringLiteral("tenant-from-token"));
    // Row indices start at 0, so subscriptionRow_1 is the second entry, "sub-2".
    standIn->setSubscriptions(
        {QJsonObject{{"subscriptionId", "sub-1"}, {"displayName", "Pay-As-You-Go"}, {"tenantId", "t1"}},
         QJsonObject{{"subscriptionId", "sub-2"}, {"displayName", "Team"}, {"tenantId", "t2"}}});
    services::AzureAuthService *azure = container->read(services::azureAuthServiceProvider);
    auto signedIn = start(azure->signIn());
    QQuickItem *page = loadedPage(QStringLiteral("azureLoginDialog"));
    QVERIFY(page);
    submit(page, QStringLiteral("ada@example.com"), "allow");
    QTRY_VERIFY_WITH_TIMEOUT(test::findVisible(root->view(), QStringLiteral("subscriptionRow_1")), 30000);
    // The login dialog is gone before the sheet is used.
    QTRY_VERIFY(!test::findVisible(root->view(), QStringLiteral("signInHeader")));
    QVERIFY(test::clickItem(root->view(), QStringLiteral("subscriptionRow_1")));
    QTRY_VERIFY_WITH_TIMEOUT(signedIn->finished, 10000);
    QVERIFY2(signedIn->succeeded(), qPrintable(signedIn->describe()));
    // The subscription comes from the clicked row, but the tenant comes from the token, not from
    // the row's "t2".
    QCOMPARE(*signedIn->value, std::optional(services::AzureCredentials{"sub-2", "tenant-from-token"}));
  }
};

QTEST_MAIN(AccountSignInDialogTest)
#include "account_sign_in_dialog_test.moc"

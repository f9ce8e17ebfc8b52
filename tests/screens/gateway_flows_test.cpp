// The gateway, mount and unmount flows through the real root, with real clicks: the claw card's
// intents are served from start-up; the chooser's rows open the chat page and the gateway
// dialog; no configured remote offers the storage screen, several the picker of the configured
// ones; a cancelled unmount sends nothing, a confirmed one its request.
#include "navigation/intents.h"
#include "navigation/navigator.h"
#include "providers/cloud_storage_provider.h"

#include "backend_fixture.h"
#include "core/app_fonts.h"
#include "core/app_settings.h"
#include "coro_test.h"
#include "quick_test.h"
#include "test_doubles.h"

#include <QStandardPaths>
#include <QTest>

using trelmane::navigation::Intents;
using trelmane::navigation::Navigator;
using trelmane::test::clickItem;
using trelmane::test::findVisible;

// Each test builds its own test doubles, provider container and root view, so only m_backend and
// its list of received requests carry over from one test to the next; tests that count requests
// clear that list first.
class GatewayFlowsTest : public QObject
{
  Q_OBJECT

  // Agrees to every request and keeps what it received.
  std::unique_ptr<trelmane::test::Responder> m_backend;

  // Counts the received requests whose method and path both match exactly; each match adds the
  // bool as 1. For example, two POSTs and one DELETE to "/claws/claw-1/mount" give 2 for ("POST",
  // that path) and 1 for ("DELETE", that path).
  int received(const char *method, const char *path) const
  {
    int count = 0;
    for (const trelmane::tools::HttpRequest &request : m_backend->received)
      count += request.method == method && request.path == path;
    return count;
  }

private slots:
  // Runs once before every test, so the test mode of the standard paths and the backend address
  // below apply to all the roots the tests build.
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    trelmane::core::loadAppFonts();
    m_backend = std::make_unique<trelmane::test::Responder>();
    // Every request gets 200 with a success body, whatever its method or path, so each mount or
    // unmount the flows send succeeds.
    m_backend->answer = [](const trelmane::tools::HttpRequest &) {
      return trelmane::tools::HttpResponse::json(200, R"({"success":true})");
    };
    // Points the app's backend base URL at the responder before any test builds a root.
    trelmane::core::appSettings().backendBaseUrl = m_backend->server.url();
  }

  // Each row names the chooser option to click and the object name that must become visible once
  // the chooser has closed.
  void theChooserOpensTheChatOrTheGatewayPage_data()
  {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("opened");
    QTest::newRow("native chat") << "gatewayOption_chat"
                                 << "chatGreeting";
    QTest::newRow("web control UI") << "gatewayOption_web"
                                    << "gatewayError";
  }

  void theChooserOpensTheChatOrTheGatewayPage()
  {
    QFETCH(QString, option);
    QFETCH(QString, opened);
    trelmane::test::TestDoubles doubles;
    trelmane::state::ProviderContainer container;
    trelmane::test::RootView root(container);
    QVERIFY(root.ready());
    QQuickWindow &window = root.view();

    // Emitting the intent directly stands in for the claw card's tap; the chooser must appear with
    // no other set-up, so the intents are served as soon as the root is ready.
    emit container.read(trelmane::navigation::intentsProvider)->gatewayRequested("claw-1");
    QTRY_VERIFY(findVisible(window, option));
    QVERIFY(clickItem(window, option));
    // The sheet must be gone before the target is looked for, so a target found inside the
    // still-open sheet cannot pass the check.
    QTRY_VERIFY(!findVisible(window, QStringLiteral("gatewayChooserSheet")));
    QTRY_VERIFY(findVisible(window, opened));
  }

  // A fresh container has no remotes configured, so a mount request can only show the snack bar
  // that offers to configure one.
  void noConfiguredRemoteOffersTheStorageScreen()
  {
    trelmane::test::TestDoubles doubles;
    trelmane::state::ProviderContainer container;
    trelmane::test::RootView root(container);
    QVERIFY(root.ready());
    Navigator *navigator = container.read(trelmane::navigation::navigatorProvider);

    emit container.read(trelmane::navigation::intentsProvider)->mountRequested("claw-1");
    QTRY_VERIFY(navigator->snackBarShown());
    QCOMPARE(navigator->snackBar().text, QStringLiteral("No cloud storage configured. Please add a remote first."));
    QCOMPARE(navigator->snackBar().actionText, QStringLiteral("Configure"));
    QCOMPARE(navigator->snackBar().durationMs, 0);
    // Connected only after the snack bar is up, so only the route opened by its action is
    // collected; routes of any kind other than Page are ignored.
    QList<QUrl> pages;
    connect(navigator, &Navigator::routeOpened, this, [&](int, int kind, const QUrl &url) {
      if (kind == Navigator::Page)
        pages << url;
    });
    // Triggering the action must open exactly one page, and that page's address must end in the
    // storage screen's QML file.
    navigator->triggerSnackBarAction();
    QTRY_COMPARE(pages.size(), 1);
    QVERIFY(pages.first().toString().endsWith("storage/CloudStorageScreen.qml"));
  }

  // The picker offers the configured remotes only, and mounts the one tapped.
  void thePickedRemoteIsMounted()
  {
    trelmane::test::TestDoubles doubles;
    trelmane::state::ProviderContainer container;
    trelmane::test::RootView root(container);
    QVERIFY(root.ready());
    QQuickWindow &window = root.view();
    trelmane::providers::CloudStorageNotifier *storage = container.read(trelmane::providers::cloudStorageProvider);
    // Waits for the storage notifier's first load to finish before any remote is added.
    QTRY_VERIFY(!storage->state().isLoading);
    // Runs addRemote to completion and returns the picker row's object name for the new remote,
    // built from the id of the last remote in the state. For example, an id of r3 gives
    // "mountRemote_r3".
    const auto add = [&](const char *name, QMap<QString, QString> config) {
      trelmane::test::runTask(storage->addRemote(std::move(config), QString::fromLatin1(name),
                                                 trelmane::models::CloudStorageType::dropbox));
      return QStringLiteral("mountRemote_") + storage->state().remotes.last().id;
    };
    const QString first = add("First", {{"token", "t"}});
    // Bare has an empty config, and the picker must leave it out.
    const QString bare = add("Bare", {});
    const QString second = add("Second", {{"token", "u"}});
    // Cleared so that requests sent while adding the remotes do not count toward the mount checks
    // below.
    m_backend->received.clear();

    emit container.read(trelmane::navigation::intentsProvider)->mountRequested("claw-1");
    QTRY_VERIFY(findVisible(window, second));
    QVERIFY(findVisible(window, first));
    // Second is awaited first because it was added last; by then First must be shown and Bare must
    // not be.
    QVERIFY(!findVisible(window, bare));
    QVERIFY(clickItem(window, second));
    QTRY_COMPARE(received("POST", "/claws/claw-1/mount"), 1);
    QTRY_VERIFY(!findVisible(window, QStringLiteral("mountPickerSheet")));
    // The mount body must carry the picked remote's id, taken back from the row name by dropping
    // the "mountRemote_" prefix.
    for (const trelmane::tools::HttpRequest &request : m_backend->received) {
      if (request.path == "/claws/claw-1/mount")
        QVERIFY(request.body.contains(second.mid(QStringLiteral("mountRemote_").size()).toUtf8()));
    }
  }

  // Rows give the confirm button to click, how many DELETE requests must follow, and the snack bar
  // text expected afterwards; an empty text means no snack bar at all.
  void aCancelledUnmountSendsNothing_data()
  {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("said");
    QTest::newRow("cancelled") << "confirmCancel" << 0 << QString();
    QTest::newRow("confirmed") << "confirmAccept" << 1 << "Cloud storage unmounted";
  }

  void aCancelledUnmountSendsNothing()
  {
    QFETCH(QString, answer);
    QFETCH(int, requests);
    QFETCH(QString, said);
    trelmane::test::TestDoubles doubles;
    trelmane::state::ProviderContainer container;
    trelmane::test::RootView root(container);
    QVERIFY(root.ready());
    QQuickWindow &window = root.view();
    Navigator *navigator = container.read(trelmane::navigation::navigatorProvider);
    m_backend->received.clear();

    emit container.read(trelmane::navigation::intentsProvider)->unmountRequested("claw-1");
    QTRY_VERIFY(findVisible(window, answer));
    // Only the first 20 characters of the confirmation's text are compared.
    QCOMPARE(findVisible(window, QStringLiteral("confirmMessage"))->property("text").toString().left(20),
             QStringLiteral("Are you sure you wan"));
    QVERIFY(clickItem(window, answer));
    QTRY_VERIFY(!findVisible(window, answer));
    // When no snack bar is expected there is nothing to wait for, so a fixed 300 ms pause gives
    // any stray request time to arrive before the count.
    if (said.isEmpty())
      QTest::qWait(300);
    else
      QTRY_VERIFY(navigator->snackBarShown());
    QCOMPARE(received("DELETE", "/claws/claw-1/mount"), requests);
    // With no snack bar shown this compares against an empty string, so in the cancelled row any
    // snack bar at all fails the test.
    QCOMPARE(navigator->snackBarShown() ? navigator->snackBar().text : QString(), said);
  }
};

QTEST_MAIN(GatewayFlowsTest)
#include "gateway_flows_test.moc"

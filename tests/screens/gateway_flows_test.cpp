// The gateway, mount and unmount flows through the real root, with real clicks: the claw card's
// intents are served from start-up; the chooser's rows open the chat page and the gateway
// dialog; no configured remote offers the storage screen; a cancelled unmount sends nothing.
#include "navigation/intents.h"
#include "navigation/navigator.h"

#include "core/app_fonts.h"
#include "core/app_settings.h"
#include "quick_test.h"
#include "test_doubles.h"

#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

using trelmane::navigation::Intents;
using trelmane::navigation::Navigator;
using trelmane::test::clickItem;
using trelmane::test::findVisible;

class GatewayFlowsTest : public QObject
{
  Q_OBJECT

  std::unique_ptr<QTcpServer> m_backend; // accepts and never answers: requests stay loopback

private slots:
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    trelmane::core::loadAppFonts();
    m_backend = std::make_unique<QTcpServer>();
    QVERIFY(m_backend->listen(QHostAddress::LocalHost));
    trelmane::core::appSettings().backendBaseUrl = QStringLiteral("http://127.0.0.1:%1").arg(m_backend->serverPort());
  }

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

    emit container.read(trelmane::navigation::intentsProvider)->gatewayRequested("claw-1");
    QTRY_VERIFY(findVisible(window, option));
    QVERIFY(clickItem(window, option));
    QTRY_VERIFY(!findVisible(window, QStringLiteral("gatewayChooserSheet")));
    QTRY_VERIFY(findVisible(window, opened));
  }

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
    QList<QUrl> pages;
    connect(navigator, &Navigator::routeOpened, this, [&](int, int kind, const QUrl &url) {
      if (kind == Navigator::Page)
        pages << url;
    });
    navigator->triggerSnackBarAction();
    QTRY_COMPARE(pages.size(), 1);
    QVERIFY(pages.first().toString().endsWith("storage/CloudStorageScreen.qml"));
  }

  void aCancelledUnmountSendsNothing()
  {
    trelmane::test::TestDoubles doubles;
    trelmane::state::ProviderContainer container;
    trelmane::test::RootView root(container);
    QVERIFY(root.ready());
    QQuickWindow &window = root.view();

    emit container.read(trelmane::navigation::intentsProvider)->unmountRequested("claw-1");
    QTRY_VERIFY(findVisible(window, QStringLiteral("confirmCancel")));
    QCOMPARE(findVisible(window, QStringLiteral("confirmMessage"))->property("text").toString().left(20),
             QStringLiteral("Are you sure you wan"));
    QVERIFY(clickItem(window, QStringLiteral("confirmCancel")));
    QTRY_VERIFY(!findVisible(window, QStringLiteral("confirmCancel")));
    QTest::qWait(100);
    QVERIFY(!container.read(trelmane::navigation::navigatorProvider)->snackBarShown());
  }
};

QTEST_MAIN(GatewayFlowsTest)
#include "gateway_flows_test.moc"

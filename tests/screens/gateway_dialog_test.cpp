// The gateway dialogs and flows without pixels: where the token goes, the header's title, the
// load's state machine with Retry, and the mount failure's text.
#include "screens/gateway/gateway_address.h"
#include "screens/gateway/gateway_dialog_controller.h"
#include "screens/gateway/gateway_flows.h"

#include "test_doubles.h"
#include "test_namespace.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using trelmane::screens::GatewayDialogController;
using trelmane::screens::GatewayFlows;
namespace gateway = trelmane::screens::gateway;

// Each case builds its own doubles, container and controller; the only thing the cases share is
// the backend address set once in initTestCase.
class GatewayDialogTest : public QObject
{
  Q_OBJECT

private slots:
  // Test mode is enabled before anything resolves standard paths.
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    // The fleet's first load goes to a loopback port nobody listens on.
    QVERIFY(trelmane::test::pointBackendAtClosedPort());
  }

  void theTokenTravelsInTheFragment_data()
  {
    QTest::addColumn<QString>("gatewayUrl");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("loaded");

    // Worked case: "s3cr/t+=" becomes "s3cr%2Ft%2B%3D", because slash, plus and equals are all
    // encoded in the fragment.
    QTest::newRow("https with a token") << "https://claw.example.com"
                                        << "s3cr/t+="
                                        << "https://claw.example.com#token=s3cr%2Ft%2B%3D";
    QTest::newRow("an empty token") << "https://claw.example.com"
                                    << ""
                                    << "https://claw.example.com";
    QTest::newRow("no token") << "https://1.2.3.4:18789" << QString() << "https://1.2.3.4:18789";
    QTest::newRow("plain http elsewhere: not sent") << "http://claw.example.com"
                                                    << "t"
                                                    << "http://claw.example.com";
    QTest::newRow("plain http to loopback") << "http://127.0.0.1:8080/"
                                            << "t"
                                            << "http://127.0.0.1:8080/#token=t";
    QTest::newRow("localhost") << "http://localhost:8080"
                               << "t"
                               << "http://localhost:8080#token=t";
  }

  void theTokenTravelsInTheFragment()
  {
    QFETCH(QString, gatewayUrl);
    QFETCH(QString, token);
    QFETCH(QString, loaded);
    // A null QString in the data is passed as nullopt and an empty one as an empty token; both
    // must leave the address unchanged.
    const QUrl address =
        gateway::tokenisedAddress(gatewayUrl, token.isNull() ? std::nullopt : std::optional<QString>(token));
    QCOMPARE(address.toString(QUrl::FullyEncoded), loaded);
    // No row may leave the token in the query, which is part of the request a browser sends to the
    // server, unlike the fragment.
    QVERIFY(!address.hasQuery());
  }

  // A token in the query moves to the fragment while the other query members stay. Over plain http
  // to a non-loopback host, the token is removed whether it came in the query or in the fragment.
  void aTokenInAGivenAddressMovesIntoTheFragment_data()
  {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("alone") << "https://a.example.com/?token=abc"
                           << "https://a.example.com/#token=abc";
    QTest::newRow("with other members") << "https://a.example.com/x?lang=de&token=abc"
                                        << "https://a.example.com/x?lang=de#token=abc";
    QTest::newRow("none") << "https://a.example.com/x?lang=de"
                          << "https://a.example.com/x?lang=de";
    QTest::newRow("plain http: dropped") << "http://a.example.com/?token=abc"
                                         << "http://a.example.com/";
    QTest::newRow("in the fragment already") << "https://a.example.com/#token=abc"
                                             << "https://a.example.com/#token=abc";
    QTest::newRow("in the fragment over plain http: dropped") << "http://a.example.com/#token=abc"
                                                              << "http://a.example.com/";
    QTest::newRow("in the fragment to loopback: kept") << "http://127.0.0.1:18789/#token=abc"
                                                       << "http://127.0.0.1:18789/#token=abc";
  }

  void aTokenInAGivenAddressMovesIntoTheFragment()
  {
    QFETCH(QString, given);
    QFETCH(QString, loaded);
    // Compared fully encoded, so the percent-encoding of the fragment is checked as well.
    QCOMPARE(gateway::withTokenInFragment(QUrl(given)).toString(QUrl::FullyEncoded), loaded);
  }

  // The title drops only the https scheme; an http address is shown whole, and no address falls
  // back to the name passed in.
  void theHeaderShowsTheAddressWithoutHttps_data()
  {
    QTest::addColumn<QString>("gatewayUrl");
    QTest::addColumn<QString>("title");
    QTest::newRow("https") << "https://claw.example.com"
                           << "claw.example.com";
    QTest::newRow("http stays") << "http://127.0.0.1:1"
                                << "http://127.0.0.1:1";
    QTest::newRow("no address: the name") << QString() << "My Claw";
  }

  void theHeaderShowsTheAddressWithoutHttps()
  {
    QFETCH(QString, gatewayUrl);
    QFETCH(QString, title);
    QCOMPARE(gateway::dialogTitle(gatewayUrl.isNull() ? std::nullopt : std::optional(gatewayUrl), "My Claw"), title);
  }

  // Drives the controller's load states by calling its page callbacks directly: progress, loaded,
  // failed and retry.
  void loadingThenLoadedOrFailedThenRetry()
  {
    trelmane::test::TestDoubles doubles;
    trelmane::state::ProviderContainer container;
    GatewayDialogController controller;
    // The given address carries the token in its query; pageUrl shows the token moved into the
    // fragment, and the given title is used as is.
    controller.setProperty("address", "https://claw.example.com/?token=abc");
    controller.setProperty("givenTitle", "claw.example.com");
    controller.attach(container);
    QSignalSpy reload(&controller, &GatewayDialogController::reloadRequested);

    QCOMPARE(controller.title(), QStringLiteral("claw.example.com"));
    QCOMPARE(controller.pageUrl(), QUrl("https://claw.example.com/#token=abc"));
    QVERIFY(controller.isLoading() && controller.indeterminate() && !controller.failed());
    // Progress 0 keeps the bar indeterminate, while a positive value makes it determinate; smaller
    // later values are ignored, so 0.4 followed by 0.2 leaves 0.4.
    controller.pageProgress(0);
    QVERIFY(controller.indeterminate());
    controller.pageProgress(0.4);
    QVERIFY(!controller.indeterminate());
    QCOMPARE(controller.progress(), 0.4);
    controller.pageProgress(0.2); // never back
    QCOMPARE(controller.progress(), 0.4);
    controller.pageLoaded();
    QVERIFY(!controller.isLoading() && !controller.failed());

    // A failure ends loading and keeps the message and detail exactly as given.
    controller.pageFailed("The server refused the connection.", "net::ERR_CONNECTION_REFUSED");
    QVERIFY(controller.failed() && !controller.isLoading());
    QCOMPARE(controller.errorMessage(), QStringLiteral("The server refused the connection."));
    QCOMPARE(controller.errorDetail(), QStringLiteral("net::ERR_CONNECTION_REFUSED"));
    // An empty message falls back to "Unable to connect", and the omitted detail clears the
    // earlier one.
    controller.pageFailed(QString());
    QCOMPARE(controller.errorMessage(), QStringLiteral("Unable to connect"));
    QCOMPARE(controller.errorDetail(), QString());

    controller.pageFailed("The server refused the connection.", "net::ERR_CONNECTION_REFUSED");
    // Retry returns to loading, clears the failure and its detail, and emits reloadRequested once
    // so the page loads again.
    controller.retry();
    QVERIFY(controller.isLoading() && controller.indeterminate() && !controller.failed());
    QCOMPARE(controller.errorDetail(), QString());
    QCOMPARE(reload.count(), 1);
  }

  void aClawWithoutAGatewayGoesStraightToTheError()
  {
    trelmane::test::TestDoubles doubles;
    trelmane::state::ProviderContainer container;
    GatewayDialogController controller;
    // An unknown claw id has no gateway URL, so the controller fails at attach with an empty page
    // URL, and retry cannot leave that state.
    controller.setProperty("clawId", "unknown");
    controller.attach(container);
    QVERIFY(controller.failed() && !controller.isLoading());
    QCOMPARE(controller.errorMessage(), QStringLiteral("Gateway URL not available"));
    QVERIFY(controller.pageUrl().isEmpty());
    controller.retry();
    QVERIFY(controller.failed() && !controller.isLoading());
    QCOMPARE(controller.errorMessage(), QStringLiteral("Gateway URL not available"));
  }

  // The prefix appears once: a bare reason gets it, text that already is the prefix or starts with
  // it is shown as is, and no reason gives the prefix alone.
  void theMountFailureSaysMountFailedOnce_data()
  {
    QTest::addColumn<QString>("mountError");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the holder's own text") << "Mount failed"
                                           << "Mount failed";
    QTest::newRow("a reason") << "remote not reachable"
                              << "Mount failed: remote not reachable";
    QTest::newRow("a reason with the prefix") << "Mount failed: quota"
                                              << "Mount failed: quota";
    QTest::newRow("none") << QString() << "Mount failed";
  }

  void theMountFailureSaysMountFailedOnce()
  {
    QFETCH(QString, mountError);
    QFETCH(QString, shown);
    // A null string in the data is passed as nullopt, the no-reason case.
    QCOMPARE(
        GatewayFlows::mountFailureText("Mount failed", mountError.isNull() ? std::nullopt : std::optional(mountError)),
        shown);
  }
};

QTEST_MAIN(GatewayDialogTest)
#include "gateway_dialog_test.moc"

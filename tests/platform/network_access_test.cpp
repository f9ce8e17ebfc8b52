// The program's one network policy, against a loopback server: a redirect is followed or handed
// back as the caller asked, no cookie a server sets comes back to it, and a transfer that stalls
// ends at the caller's limit.
#include "coro_test.h"

#include "loopback_http_server.h"

#include <trelmane/platform/network_access.h>

#include <QCoroNetworkReply>
#include <QCoroTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopedPointer>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace trelmane;
using namespace std::chrono_literals;
using platform::NetworkAccess;

namespace {

// The outcome of one GET. The status stays 0 when no HTTP status arrived, as for a canceled
// transfer.
struct Answer {
  int status = 0;
  QByteArray body;
  QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

// Issues a GET through the given manager and waits for the reply to finish. It then returns the
// reply's status code, whole body and error together, so tests can compare any of them.
QCoro::Task<Answer> get(QNetworkAccessManager *network, QUrl url)
{
  // Deleted later: the coroutine resumes inside the reply's own finished signal.
  QScopedPointer<QNetworkReply, QScopedPointerDeleteLater> reply(network->get(QNetworkRequest(url)));
  co_await reply.get();
  co_return Answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                   reply->error()};
}

} // namespace

class NetworkAccessTest : public QObject
{
  Q_OBJECT

  QByteArrayList m_cookiesSeen;
  // How many /stall requests are still inside their 500 ms wait. It lets a test see the server's
  // side finish after the client gave up.
  int m_stalling = 0;
  // Records the cookie header of every request, which is an empty QByteArray when none was sent.
  // /moved answers 302 with Location /here, and /stall waits 500 ms before falling through. Every
  // other path, and a stall that ends, gets 200 "here" with a Set-Cookie for the whole site.
  tools::LoopbackHttpServer m_server{[this](tools::HttpRequest request) -> QCoro::Task<tools::HttpResponse> {
    m_cookiesSeen << request.header("cookie");
    if (request.path == "/moved") {
      tools::HttpResponse moved = tools::HttpResponse::text(302, "moved");
      moved.headers << qMakePair(QByteArray("Location"), QByteArray("/here"));
      co_return moved;
    }
    if (request.path == "/stall") {
      ++m_stalling;
      // The timer lives in the coroutine frame, so it survives the co_await below.
      QTimer later;
      later.setSingleShot(true);
      later.start(500ms);
      co_await later;
      --m_stalling;
    }
    tools::HttpResponse here = tools::HttpResponse::text(200, "here");
    here.headers << qMakePair(QByteArray("Set-Cookie"), QByteArray("visit=1; Path=/"));
    co_return here;
  }};

  // Resolves an absolute path against the server's base URL, so "/here" replaces whatever path the
  // base has.
  QUrl at(const char *path) const { return m_server.url().resolved(QUrl(QString::fromLatin1(path))); }

private slots:
  void initTestCase()
  {
    // Moves standard locations into test folders, so nothing the network code stores lands in the
    // user's own.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_server.listen());
  }

  // Each test compares only the cookie headers of its own requests.
  void init() { m_cookiesSeen.clear(); }

  void aRedirectIsFollowedOrHandedBack_data()
  {
    QTest::addColumn<bool>("follow");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("followed") << true << 200 << QByteArray("here");
    QTest::newRow("handed back") << false << 302 << QByteArray("moved");
  }

  void aRedirectIsFollowedOrHandedBack()
  {
    QFETCH(bool, follow);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    const NetworkAccess::Redirects redirects =
        follow ? NetworkAccess::Redirects::FollowSafe : NetworkAccess::Redirects::None;
    const std::unique_ptr<QNetworkAccessManager> network(platform::newNetworkAccess({redirects, 0ms}));
    const auto outcome = test::runTask(get(network.get(), at("/moved")));
    QVERIFY2(outcome.succeeded(), qPrintable(outcome.describe()));
    QCOMPARE(outcome.value->status, status);
    QCOMPARE(outcome.value->body, body);
  }

  void noCookieComesBack()
  {
    // One manager serves both requests, so a cookie kept from the first answer would be sent with
    // the second.
    const std::unique_ptr<QNetworkAccessManager> network(platform::newNetworkAccess({}));
    for (int i = 0; i < 2; ++i) {
      const auto outcome = test::runTask(get(network.get(), at("/here")));
      QVERIFY2(outcome.succeeded(), qPrintable(outcome.describe()));
      QCOMPARE(outcome.value->status, 200);
    }
    // One entry per request, both empty: the Set-Cookie of the first answer was not sent back.
    QCOMPARE(m_cookiesSeen, QByteArrayList({QByteArray(), QByteArray()}));
  }

  void aStalledTransferEndsAtTheLimit()
  {
    // A 100 ms limit against the server's 500 ms wait, so the reply ends canceled before any
    // status line arrives.
    const std::unique_ptr<QNetworkAccessManager> network(
        platform::newNetworkAccess({NetworkAccess::Redirects::FollowSafe, 100ms}));
    const auto outcome = test::runTask(get(network.get(), at("/stall")));
    QVERIFY2(outcome.succeeded(), qPrintable(outcome.describe()));
    QCOMPARE(outcome.value->error, QNetworkReply::OperationCanceledError);
    QCOMPARE(outcome.value->status, 0);
    QTRY_COMPARE(m_stalling, 0); // the server's own wait ends before the run does
  }
};

QTEST_GUILESS_MAIN(NetworkAccessTest)
#include "network_access_test.moc"

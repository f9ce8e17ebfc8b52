// The account relay in front of a loopback server of the test's own: each mode as a client meets
// it, a switch to passing lets held requests go on, a switch away from passing reaches
// connections kept alive, and the program comes back on SIGUSR1.
#include "account_relay.h"
#include "loopback_http_server.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QScopedPointer>
#include <QTest>

#include <csignal>
#include <memory>

using trelmane::tools::AccountRelay;
using trelmane::tools::HttpRequest;
using trelmane::tools::HttpResponse;
using trelmane::tools::LoopbackHttpServer;
using trelmane::tools::RelayMode;

namespace {

// The text must parse, because the result is dereferenced without a check.
RelayMode mode(const char *text)
{
  return *RelayMode::parse(QString::fromLatin1(text), nullptr);
}

} // namespace

class AccountRelayTest : public QObject
{
  Q_OBJECT

private:
  std::unique_ptr<LoopbackHttpServer> target;
  std::unique_ptr<AccountRelay> relay;
  QNetworkAccessManager network;
  // Counts requests that reached the target, which tells held or refused ones apart from passed
  // ones.
  int answered = 0;

  using Reply = QScopedPointer<QNetworkReply, QScopedPointerDeleteLater>;
  QNetworkReply *post(const char *path)
  {
    // The key query is added so tests can check that the relay's recorded lines drop it.
    QNetworkRequest request(QUrl(QStringLiteral("http://%1%2?key=secret-key").arg(relay->hostAndPort(), path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    return network.post(request, QByteArray("{\"returnSecureToken\":true}"));
  }
  // Zero when no HTTP answer came, as for a refused connection.
  static int status(QNetworkReply *reply) { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

private slots:
  void init()
  {
    answered = 0;
    // Each test gets a fresh target that answers every request with 200 and a fixed body.
    target = std::make_unique<LoopbackHttpServer>([this](HttpRequest) -> QCoro::Task<HttpResponse> {
      ++answered;
      co_return HttpResponse::json(200, "{\"ok\":true}");
    });
    QVERIFY(target->listen());
    relay = std::make_unique<AccountRelay>();
    relay->setTarget(QStringLiteral("127.0.0.1"), target->port());
    QVERIFY(relay->listen());
  }
  void cleanup()
  {
    // The relay goes before the target, and cached connections are dropped, so the next test opens
    // new connections.
    relay.reset();
    target.reset();
    network.clearConnectionCache();
  }

  void modesReadFromTheCommandLine_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reads");
    QTest::newRow("pass") << "pass" << true;
    QTest::newRow("refuse") << "refuse" << true;
    QTest::newRow("hang") << "hang" << true;
    QTest::newRow("delay") << "delay:250" << true;
    QTest::newRow("delay without a number") << "delay:soon" << false;
    QTest::newRow("negative delay") << "delay:-5" << false;
    QTest::newRow("unknown") << "sometimes" << false;
  }
  void modesReadFromTheCommandLine()
  {
    QFETCH(QString, text);
    QFETCH(bool, reads);
    QString why;
    const std::optional<RelayMode> parsed = RelayMode::parse(text, &why);
    QCOMPARE(parsed.has_value(), reads);
    // A parsed mode's name() gives back the text it came from, for example delay:250.
    if (parsed)
      QCOMPARE(parsed->name(), text);
    else
      QVERIFY(!why.isEmpty());
  }

  void passingAnswersAndKeepsRequestLinesWithoutTheirQuery()
  {
    Reply reply(post("/identitytoolkit.googleapis.com/v1/accounts:signUp"));
    QTRY_VERIFY(reply->isFinished());
    QCOMPARE(status(reply.get()), 200);
    QCOMPARE(reply->readAll(), QByteArray("{\"ok\":true}"));
    // The recorded line keeps the method, path and version but not ?key=secret-key.
    QCOMPARE(relay->requestLines(), QStringList({"POST /identitytoolkit.googleapis.com/v1/accounts:signUp HTTP/1.1"}));
    QCOMPARE(relay->requestsTo(QStringLiteral("accounts:signUp")), 1);
    QCOMPARE(relay->requestsTo(QStringLiteral("accounts:lookup")), 0);
  }

  void refusingRefusesUntilItPassesAgain()
  {
    relay->setMode(mode("refuse"));
    Reply refused(post("/a"));
    QTRY_VERIFY(refused->isFinished());
    // A refusal shows as a connection error, not an HTTP status, and the target is never reached.
    QCOMPARE(refused->error(), QNetworkReply::ConnectionRefusedError);
    QCOMPARE(answered, 0);

    relay->setMode(mode("pass"));
    Reply passed(post("/a"));
    QTRY_VERIFY(passed->isFinished());
    QCOMPARE(status(passed.get()), 200);
    QCOMPARE(answered, 1);
  }

  void aHeldRequestGoesOnOnceTheRelayPasses()
  {
    relay->setMode(mode("hang"));
    Reply held(post("/accounts:signUp"));
    // Waiting until the relay has seen the request, and then 200 ms more, shows it is held rather
    // than just slow.
    QTRY_COMPARE(relay->requestsTo(QStringLiteral("accounts:signUp")), 1);
    QTest::qWait(200);
    QVERIFY(!held->isFinished());
    QCOMPARE(answered, 0);

    relay->setMode(mode("pass"));
    QTRY_VERIFY(held->isFinished());
    QCOMPARE(status(held.get()), 200);
    QCOMPARE(answered, 1);
  }

  void aDelayedRequestIsAnsweredLate()
  {
    relay->setMode(mode("delay:300"));
    Reply late(post("/a"));
    // requestsTo matches part of the path, as "accounts:signUp" did above, so "/a" finds this
    // request.
    QTRY_COMPARE(relay->requestsTo(QStringLiteral("/a")), 1);
    // The relay has counted the request but the target has not answered yet: the 300 ms delay
    // comes before forwarding.
    QCOMPARE(answered, 0);
    QTRY_VERIFY(late->isFinished());
    QCOMPARE(status(late.get()), 200);
    QCOMPARE(answered, 1);
  }

  // A client keeps its connection open between requests: a new mode must reach it all the same.
  void leavingPassingReachesAConnectionKeptAlive()
  {
    // The first request passes and leaves its connection open in the manager's cache.
    Reply first(post("/a"));
    QTRY_VERIFY(first->isFinished());
    QCOMPARE(answered, 1);
    relay->setMode(mode("hang"));
    Reply second(post("/a"));
    // The second request to /a, on the kept-alive connection, must still be held.
    QTRY_COMPARE(relay->requestsTo(QStringLiteral("/a")), 2);
    QTest::qWait(200);
    QVERIFY(!second->isFinished());
    QCOMPARE(answered, 1);
  }

  void theProgramPassesOnSigusr1()
  {
    QProcess program;
    // Port 0 lets the system choose; the chosen address is read from the program's first line of
    // standard output.
    program.start(QString::fromUtf8(RELAY_PROGRAM),
                  {"--port", "0", "--target", QStringLiteral("127.0.0.1:%1").arg(target->port()), "--mode", "refuse"});
    QVERIFY(program.waitForStarted());
    QByteArray told;
    // Standard error is gathered as it arrives, since that is where the mode change is announced.
    connect(&program, &QProcess::readyReadStandardError, this, [&] { told += program.readAllStandardError(); });
    QTRY_VERIFY(program.canReadLine());
    const QString said = QString::fromUtf8(program.readLine());
    QVERIFY2(said.contains(QStringLiteral("listening on 127.0.0.1:")), qPrintable(said));
    const QString hostAndPort = said.section(QStringLiteral("listening on "), 1).section(QLatin1Char(' '), 0, 0);

    const auto ask = [&] {
      Reply reply(network.post(QNetworkRequest(QUrl(QStringLiteral("http://%1/a").arg(hostAndPort))), QByteArray()));
      // -1 marks a reply still unfinished after 10 s, which is distinct from 0 for a refused
      // connection.
      if (!QTest::qWaitFor([&] { return reply->isFinished(); }, 10000))
        return -1;
      return status(reply.get());
    };
    // The program started in refuse mode, so the first request gets no HTTP status.
    QCOMPARE(ask(), 0);
    ::kill(pid_t(program.processId()), SIGUSR1);
    // Waiting for the announcement keeps the next request from racing the signal.
    QTRY_VERIFY(told.contains("relay: now pass"));
    QCOMPARE(ask(), 200);
    program.terminate();
    QVERIFY(program.waitForFinished());
  }
};

QTEST_GUILESS_MAIN(AccountRelayTest)
#include "account_relay_test.moc"

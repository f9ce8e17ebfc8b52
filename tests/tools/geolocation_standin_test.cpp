// The geolocation stand-in over real sockets: each way it can be told to answer.
#include "coro_test.h"
#include "geolocation_server.h"

#include <QCoroNetworkReply>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using trelmane::tools::GeolocationAnswer;
using trelmane::tools::GeolocationServer;

namespace {

// Outcome of one GET: the reply's error code (NoError unless the request failed) and whatever body
// could still be read from it.
struct Got {
  QNetworkReply::NetworkError error = QNetworkReply::NoError;
  QByteArray body;
};

// A GET that gives up after `bound` ms (OperationCanceledError).
QCoro::Task<Got> get(QUrl url, int bound)
{
  // The manager sits on the coroutine frame, so it stays alive across the co_await until the reply
  // has finished.
  QNetworkAccessManager transport;
  QNetworkReply *reply = transport.get(QNetworkRequest(url));
  // The reply is the timer's context, so the timer is dropped with the reply. An answer that comes
  // before `bound` leaves the abort with nothing to cancel.
  QTimer::singleShot(bound, reply, &QNetworkReply::abort);
  co_await reply;
  // Both the error and the body are taken before the reply is released, so the caller gets plain
  // values.
  Got got{reply->error(), reply->readAll()};
  reply->deleteLater();
  co_return got;
}

} // namespace

class GeolocationStandinTest : public QObject
{
  Q_OBJECT

private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  // An upper-case code, or "late:MS" with an optional ":CODE", must parse. Lower case, a missing
  // time and unknown words must not.
  void commandLineAnswers_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reads");
    QTest::newRow("code") << "CA" << true;
    QTest::newRow("late with a code") << "late:200:US" << true;
    QTest::newRow("late") << "late:200" << true;
    QTest::newRow("lower case") << "ca" << false;
    QTest::newRow("late without time") << "late:" << false;
    QTest::newRow("unknown") << "slow" << false;
  }

  void commandLineAnswers()
  {
    QFETCH(QString, text);
    QFETCH(bool, reads);
    QString why;
    // The two checks together require that a failed parse always fills `why` and a good one leaves
    // it empty.
    QCOMPARE(GeolocationAnswer::parse(text, &why).has_value(), reads);
    QCOMPARE(why.isEmpty(), reads);
  }

  void answersAsToldTo_data()
  {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("error");
    QTest::addColumn<QByteArray>("countryCode"); // "[]": the body is an array
    QTest::newRow("CA") << "CA" << int(QNetworkReply::NoError) << QByteArray("CA");
    QTest::newRow("US") << "US" << int(QNetworkReply::NoError) << QByteArray("US");
    QTest::newRow("another code") << "JP" << int(QNetworkReply::NoError) << QByteArray("JP");
    QTest::newRow("no code") << "no-code" << int(QNetworkReply::NoError) << QByteArray();
    QTest::newRow("not an object") << "not-object" << int(QNetworkReply::NoError) << QByteArray("[]");
    QTest::newRow("refused") << "refuse" << int(QNetworkReply::ConnectionRefusedError) << QByteArray();
    QTest::newRow("stalled") << "stall" << int(QNetworkReply::OperationCanceledError) << QByteArray();
    // 1500 ms is beyond the 700 ms the test waits, so the GET is aborted. The next row's 100 ms is
    // well inside that wait.
    QTest::newRow("later than the caller waits")
        << "late:1500:CA" << int(QNetworkReply::OperationCanceledError) << QByteArray();
    QTest::newRow("late within the wait") << "late:100:CA" << int(QNetworkReply::NoError) << QByteArray("CA");
  }

  void answersAsToldTo()
  {
    QFETCH(QString, answer);
    QFETCH(int, error);
    QFETCH(QByteArray, countryCode);
    GeolocationServer server;
    QVERIFY(server.listen());
    // Each row's answer must parse, since the optional is dereferenced without a check.
    server.setAnswer(*GeolocationAnswer::parse(answer, nullptr));
    TRELMANE_AWAIT_OK(got, get(server.url(), 700));
    QCOMPARE(int(got.value->error), error);
    // Erroring rows skip the body checks. For "no code", the body must be a non-empty object whose
    // missing or empty countryCode reads as an empty string.
    if (countryCode == "[]") {
      QVERIFY(QJsonDocument::fromJson(got.value->body).isArray());
    } else if (error == QNetworkReply::NoError) {
      const QJsonObject body = QJsonDocument::fromJson(got.value->body).object();
      QVERIFY(!body.isEmpty());
      QCOMPARE(body.value("countryCode").toString().toLatin1(), countryCode);
    }
  }

  // Refusing ends, and the same address answers again.
  void refusingCanBeSwitchedOff()
  {
    GeolocationServer server;
    QVERIFY(server.listen());
    server.setAnswer(*GeolocationAnswer::parse("refuse", nullptr));
    server.setAnswer(*GeolocationAnswer::parse("US", nullptr));
    // The wait is longer here than in answersAsToldTo, so a reopened listener has time to take the
    // connection.
    TRELMANE_AWAIT_OK(got, get(server.url(), 2000));
    QCOMPARE(got.value->error, QNetworkReply::NoError);
  }
};

QTEST_MAIN(GeolocationStandinTest)
#include "geolocation_standin_test.moc"

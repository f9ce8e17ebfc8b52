// The stand-in refuses every connect whose proof is wrong, naming what is wrong, serves its page
// on the gateway's port, and runs as a program that the app's client can talk to.
#include "fake_gateway.h"
#include "models/message_content.h"
#include "services/chat_service.h"
#include "services/device_identity_service.h"

#include "coro_test.h"
#include "memory_secure_store.h"

#include <QCoroSignal>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QTest>
#include <QWebSocket>

using namespace trelmane;
using gateway::FakeGateway;
using services::DeviceIdentity;
using services::DeviceIdentityService;

namespace {

// Parses a text frame as a JSON object. Text that is not a JSON object gives an empty object.
QJsonObject frameOf(const QString &text)
{
  return QJsonDocument::fromJson(text.toUtf8()).object();
}

// Connects with a raw socket and answers the challenge with a connect request, one of whose
// parts the caller spoils; yields the response.
QCoro::Task<QJsonObject> connectWith(QString url, DeviceIdentity identity, QString spoil)
{
  // A raw socket is used instead of ChatService, so that any single part of the connect request
  // can be spoiled.
  QWebSocket socket;
  socket.open(QUrl(url));
  // Waits up to ten seconds for the gateway's challenge frame and takes the nonce from its
  // payload.
  const auto challenge = co_await qCoro(&socket, &QWebSocket::textMessageReceived, std::chrono::seconds(10));
  const QString nonce = frameOf(*challenge).value("payload").toObject().value("nonce").toString();
  // The token spoil puts "wrong" both in the signed text and in auth. The signature still matches,
  // so only the token check can refuse.
  const QString token = spoil == "token" ? "wrong" : "tok";
  // The nonce spoil signs and sends the same "other-nonce". The signature stays consistent, but
  // the nonce is not the challenge's.
  const QString signedNonce = spoil == "nonce" ? "other-nonce" : nonce;
  // A fixed time is used, and it appears both in the signed text and in the device object.
  const qint64 signedAt = 1700000000000;
  // The signed text joins these values with '|', and each of them is also sent in params. That is
  // what lets one spoiled part surface as its own named refusal rather than as a signature
  // failure.
  const QString signedText = QStringList{"v2",
                                         identity.id(),
                                         "openclaw-control-ui",
                                         "webchat",
                                         "operator",
                                         "operator.admin,operator.approvals,operator.pairing",
                                         QString::number(signedAt),
                                         token,
                                         signedNonce}
                                 .join('|');
  const QJsonObject params{
      {"minProtocol", 3},
      {"maxProtocol", spoil == "protocol" ? 2 : 3},
      {"client", QJsonObject{{"id", "openclaw-control-ui"}, {"mode", "webchat"}}},
      {"role", "operator"},
      {"scopes", QJsonArray{"operator.admin", "operator.approvals", "operator.pairing"}},
      {"device", QJsonObject{{"id", spoil == "device id" ? QString(64, 'a') : identity.id()},
                             {"publicKey", identity.publicKey()},
                             {"signature", identity.sign(spoil == "signature" ? signedText + "x" : signedText)},
                             {"signedAt", signedAt},
                             {"nonce", signedNonce}}},
      {"auth", QJsonObject{{"token", token}}}};
  // The request's id is "req-1", which the checks expect the response to echo back.
  socket.sendTextMessage(QString::fromUtf8(
      QJsonDocument(QJsonObject{{"type", "req"}, {"id", "req-1"}, {"method", "connect"}, {"params", params}})
          .toJson(QJsonDocument::Compact)));
  const auto response = co_await qCoro(&socket, &QWebSocket::textMessageReceived, std::chrono::seconds(10));
  co_return frameOf(*response);
}

} // namespace

class GatewayStandinTest : public QObject
{
  Q_OBJECT

  test::MemorySecureStore m_store;
  // Identities are kept in an in-memory store, and getOrCreate hands the same identity to every
  // slot.
  DeviceIdentityService m_identities{[this]() -> platform::SecureStore & { return m_store; }};

private slots:
  void init() { QStandardPaths::setTestModeEnabled(true); }

  void checksTheConnectProof_data()
  {
    QTest::addColumn<QString>("spoil");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("nothing") << ""
                             << "";
    QTest::newRow("token") << "token"
                           << "unauthorized: gateway token mismatch";
    QTest::newRow("nonce") << "nonce"
                           << "device nonce mismatch";
    QTest::newRow("device id") << "device id"
                               << "device id does not match its public key";
    QTest::newRow("signature") << "signature"
                               << "device signature invalid";
    QTest::newRow("protocol") << "protocol"
                              << "protocol mismatch: this gateway speaks protocol 3";
  }

  void checksTheConnectProof()
  {
    QFETCH(QString, spoil);
    QFETCH(QString, refusal);
    // Each row gets a fresh gateway whose token matches the unspoiled "tok".
    FakeGateway gateway;
    gateway.setToken("tok");
    QVERIFY(gateway.listen());
    TRELMANE_AWAIT_OK(identity, m_identities.getOrCreate());
    // Replacing http with ws in the gateway's HTTP URL gives the WebSocket address on the same
    // port.
    TRELMANE_AWAIT_OK(response, connectWith(gateway.httpUrl().replace("http", "ws"), *identity.value, spoil));
    QCOMPARE(response.value->value("id").toString(), QStringLiteral("req-1"));
    if (refusal.isEmpty()) {
      QCOMPARE(response.value->value("ok").toBool(), true);
      QCOMPARE(response.value->value("payload").toObject().value("type").toString(), QStringLiteral("hello-ok"));
      QVERIFY(gateway.rejections().isEmpty());
    } else {
      QCOMPARE(response.value->value("ok").toBool(), false);
      QCOMPARE(response.value->value("error").toObject().value("message").toString(), refusal);
      // The gateway records each refusal, and this connect must leave exactly one.
      QCOMPARE(gateway.rejections(), QStringList{refusal});
      // QTRY_COMPARE keeps checking until the gateway has no open connection left.
      QTRY_COMPARE(gateway.openConnectionCount(), 0); // and it closes the connection
    }
  }

  // Page loads are answered in the order queued, the favicon aside; the gateway itself still
  // answers on the same port.
  void servesItsPageBesideTheGateway()
  {
    FakeGateway gateway;
    gateway.setToken("tok");
    // Two answers are queued: first a drop, then the page after a 50 ms delay. Loads after the
    // queue is used up still get the page, as the third load's 200 shows.
    gateway.queuePageAnswer({FakeGateway::PageAnswer::Kind::Drop, {}});
    gateway.queuePageAnswer({FakeGateway::PageAnswer::Kind::Page, std::chrono::milliseconds(50)});
    QVERIFY(gateway.listen());
    QNetworkAccessManager network;
    auto load = [&](const QString &path) {
      // The shared_ptr owns the reply. The wait's result is ignored, so a load that hangs shows up
      // as a failed status check.
      std::shared_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(gateway.httpUrl() + path))));
      (void)QTest::qWaitFor([&] { return reply->isFinished(); }, 10000);
      return reply;
    };
    auto status = [](const std::shared_ptr<QNetworkReply> &reply) {
      return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    };
    // A dropped load, read bare: an HTTP client may try a dropped request again by itself.
    QTcpSocket dropped;
    dropped.connectToHost(QHostAddress::LocalHost, gateway.port());
    QVERIFY(dropped.waitForConnected(10000));
    dropped.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(dropped.state(), QAbstractSocket::UnconnectedState, 10000);
    QVERIFY(dropped.readAll().isEmpty());
    // The favicon gets 404 and leaves the queue alone, so the next load gets the delayed page.
    QCOMPARE(status(load("favicon.ico")), 404);
    const std::shared_ptr<QNetworkReply> page = load("");
    QCOMPARE(page->error(), QNetworkReply::NoError);
    QCOMPARE(status(page), 200);
    QVERIFY(page->header(QNetworkRequest::ContentTypeHeader).toString().startsWith("text/html"));
    QVERIFY(page->readAll().contains("<title>OpenClaw Gateway</title>"));
    QCOMPARE(status(load("")), 200);
    // Three page loads are counted: the dropped raw one and the two page loads. The favicon is not
    // counted.
    QCOMPARE(gateway.pageLoadCount(), 3);

    TRELMANE_AWAIT_OK(identity, m_identities.getOrCreate());
    // A connect on the same port still succeeds after the page loads.
    TRELMANE_AWAIT_OK(response, connectWith(gateway.httpUrl().replace("http", "ws"), *identity.value, QString()));
    QVERIFY(response.value->value("ok").toBool());
  }

  void repliesShowTheirImageAboveTheText()
  {
    // The reply is built with two deltas and a final message.
    gateway::ScriptedReply reply = gateway::ScriptedReply::growing("Here it is.", 2);
    reply.setImages({gateway::ScriptedReply::imageBlock("\x89PNG-bytes", "image/png")});
    // Both deltas and the final message must carry the image block, and each text must begin with
    // the placeholder for image 0.
    for (const QJsonValue &message : {reply.delta(0), reply.delta(1), *reply.finalMessage}) {
      const models::ParsedContent content = models::parseMessageContent(message.toObject().value("content"));
      QCOMPARE(content.images.size(), 1);
      QCOMPARE(QByteArray::fromBase64(content.images.first().data.toLatin1()), QByteArray("\x89PNG-bytes"));
      QVERIFY2(content.text.startsWith(models::imagePlaceholder("image/png", 0)), qPrintable(content.text));
    }
    // The full reply text is checked only on the final message.
    QVERIFY(models::parseMessageContent(reply.finalMessage->toObject().value("content")).text.endsWith("Here it is."));
  }

  void runsAsAProgram()
  {
    QTemporaryFile token;
    QVERIFY(token.open());
    // The file holds the token with a trailing newline, while the client uses the bare
    // "tok-program". The connect succeeding shows the program reads the token without the newline.
    token.write("tok-program\n");
    token.flush();
    QProcess program;
    program.start(GATEWAY_PROGRAM, {"--token-file", token.fileName()});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    // The program's first line on stdout is a JSON frame announcing that it is listening and on
    // which port. The test waits up to 20 seconds for it.
    QTRY_VERIFY_WITH_TIMEOUT(program.canReadLine(), 20000);
    const QJsonObject listening = frameOf(QString::fromUtf8(program.readLine()));
    QCOMPARE(listening.value("event").toString(), QStringLiteral("listening"));
    const int port = listening.value("port").toInt();
    QVERIFY(port > 0);

    services::ChatServiceSettings settings;
    settings.identities = &m_identities;
    // The client connects to the announced port and uses the same identity service as the other
    // slots.
    services::ChatService service(QStringLiteral("http://127.0.0.1:%1").arg(port), QStringLiteral("tok-program"),
                                  settings);
    QString done;
    // The callbacks are for deltas, the finished content and a failure. Both outcomes write to
    // done, so a failure shows up in the comparison as its message. The program answers by echoing
    // the text back.
    TRELMANE_AWAIT_OK(sent, service.sendChatMessage(
                                "hi", "agent:main:main", [](const auto &) {},
                                [&](const models::ParsedContent &content) { done = content.text; },
                                [&](const QString &failure) { done = "error: " + failure; }));
    QCOMPARE(done, QStringLiteral("You said: hi"));

    // Its web page on the same port, each load of which it reports.
    QNetworkAccessManager network;
    // The unique_ptr owns the reply, and the program must serve its page on the same port as the
    // chat.
    std::unique_ptr<QNetworkReply> page(
        network.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)))));
    QTRY_VERIFY(page->isFinished());
    QCOMPARE(page->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    QVERIFY(page->header(QNetworkRequest::ContentTypeHeader).toString().startsWith("text/html"));
    // For each page load, the program writes a line to stdout with the event page-loaded.
    QTRY_VERIFY(program.canReadLine());
    QCOMPARE(frameOf(QString::fromUtf8(program.readLine())).value("event").toString(), QStringLiteral("page-loaded"));
    // The program is killed and waited for, so it does not outlive the slot.
    program.kill();
    program.waitForFinished();
  }

  // The program's switches play the gateways the chat meets: another default agent, a list
  // with a scheduled job's or a group's session first, a connection dropped mid-reply.
  void itsSwitchesPlayOtherGateways_data()
  {
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<QString>("session");
    QTest::addColumn<QString>("reply");
    QTest::newRow("another default agent") << QStringList{"--default-agent", "dev"} << "agent:dev:main"
                                           << "You said: hi";
    QTest::newRow("a scheduled job's session first") << QStringList{"--sessions-first", "cron"} << "agent:main:main"
                                                     << "You said: hi";
    QTest::newRow("a group's session first") << QStringList{"--sessions-first", "group"} << "agent:main:main"
                                             << "You said: hi";
    QTest::newRow("dropped after two deltas") << QStringList{"--drop-after-deltas", "2"} << "agent:main:main"
                                              << "error: 发送失败: 连接已断开";
  }

  void itsSwitchesPlayOtherGateways()
  {
    QFETCH(QStringList, switches);
    QFETCH(QString, session);
    QFETCH(QString, reply);
    QProcess program;
    // These rows pass the token on the command line instead of in a file, followed by the row's
    // switches.
    program.start(GATEWAY_PROGRAM, QStringList{"--token", "tok-program"} + switches);
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(program.canReadLine(), 20000);
    // The port is read from the program's first stdout line.
    const int port = frameOf(QString::fromUtf8(program.readLine())).value("port").toInt();
    QVERIFY(port > 0);

    services::ChatServiceSettings settings;
    settings.identities = &m_identities;
    services::ChatService service(QStringLiteral("http://127.0.0.1:%1").arg(port), QStringLiteral("tok-program"),
                                  settings);
    TRELMANE_AWAIT_OK(connected, service.connect());
    // The session key resolved depends on the row. With the dev default agent it is
    // agent:dev:main. With a scheduled job's or a group's session listed first, it is still
    // agent:main:main.
    TRELMANE_AWAIT_OK(key, service.resolveSessionKey());
    QCOMPARE(*key.value, session);
    QString done;
    QStringList deltas;
    TRELMANE_AWAIT_OK(sent, service.sendChatMessage(
                                "hi", *key.value, [&](const models::ParsedContent &c) { deltas << c.text; },
                                [&](const models::ParsedContent &content) { done = content.text; },
                                [&](const QString &failure) { done = "error: " + failure; }));
    // In the dropped row, done holds "error: " followed by the failure text. deltas must not be
    // empty, which shows the drop came partway through the reply.
    QCOMPARE(done, reply);
    QVERIFY(!deltas.isEmpty());
    program.kill();
    program.waitForFinished();
  }
};

QTEST_GUILESS_MAIN(GatewayStandinTest)
#include "gateway_standin_test.moc"

// The gateway client against the gateway stand-in over real loopback sockets: the signed
// connect, request framing and time-outs, session keys, streamed replies, stopping, lost
// connections, and what reaches the log.
#include "services/chat_service.h"
#include "services/device_identity_service.h"

#include "fake_gateway.h"

#include "coro_test.h"
#include "log_capture.h"
#include "memory_secure_store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUuid>

using namespace trelmane;
using namespace std::chrono_literals;
using gateway::FakeGateway;
using gateway::ScriptedReply;
using models::ParsedContent;
using services::ChatService;
using services::ChatServiceSettings;
using services::GatewayConnectionState;

namespace {

// Default session key. resolveSessionKey returns it while disconnected and whenever nothing better
// can be chosen.
const QString mainKey = QStringLiteral("agent:main:main");
// Shared token for gateway and clients. theTokenNeverReachesALogLine also searches every log line
// for it.
const QString token = QStringLiteral("tok-Zq8-secret");

// Builds content holding only text, with the second member left empty, for comparing with received
// deltas and finals.
ParsedContent text(const QString &text)
{
  return ParsedContent{text, {}};
}

// Collects the three callbacks of a send. ends() counts terminal callbacks: a send normally ends
// once, and a quiet disconnect ends it zero times.
struct Outcome {
  QList<ParsedContent> deltas;
  QList<ParsedContent> done;
  QStringList errors;
  qsizetype ends() const { return done.size() + errors.size(); }
};

// The callbacks capture outcome by reference, so outcome must outlive the returned task.
QCoro::Task<> send(ChatService &service, Outcome &outcome, QString key = mainKey)
{
  co_await service.sendChatMessage(
      QStringLiteral("hi"), key, [&outcome](const ParsedContent &c) { outcome.deltas << c; },
      [&outcome](const ParsedContent &c) { outcome.done << c; }, [&outcome](const QString &e) { outcome.errors << e; });
}

// Member names of a raw frame in the order they stand, nested objects included.
QStringList memberOrder(const QString &raw)
{
  // Collects every quoted word directly followed by a colon, so nested members appear in document
  // order. For example, {"a":{"b":1}} gives a, b.
  QStringList names;
  // Static, so the pattern is compiled once for all calls.
  static const QRegularExpression member(QStringLiteral(R"re("(\w+)":)re"));
  for (const auto &match : member.globalMatch(raw))
    names << match.captured(1);
  return names;
}

// Renders requests as "method=id" pairs joined by spaces, for example "connect=req-1
// sessions.list=req-2".
QString ids(const QList<QJsonObject> &requests)
{
  QStringList list;
  for (const auto &request : requests)
    list << request.value("method").toString() + "=" + request.value("id").toString();
  return list.join(' ');
}

// An empty runId omits the runId member and an empty text omits the message. This lets tests build
// events without a run id or without content.
QJsonObject chatEvent(const QString &runId, const QString &state, const QString &text = {},
                      const QString &sessionKey = mainKey)
{
  QJsonObject payload{{"sessionKey", sessionKey}, {"state", state}};
  if (!runId.isEmpty())
    payload.insert("runId", runId);
  if (!text.isEmpty())
    payload.insert("message", ScriptedReply::textMessage(text));
  return payload;
}

// Ending::None keeps the gateway from ending the reply by itself. The test then drives the ending,
// or a time-out does.
ScriptedReply quiet(ScriptedReply::Answer answer = ScriptedReply::Answer::Accept)
{
  ScriptedReply reply;
  reply.answer = answer;
  reply.ending = ScriptedReply::Ending::None;
  return reply;
}

} // namespace

class ChatServiceTest : public QObject
{
  Q_OBJECT

  test::MemorySecureStore m_store;
  // Device identities are kept in the in-memory store. Every service in the fixture gets this
  // identity service through its settings.
  services::DeviceIdentityService m_identities{[this]() -> platform::SecureStore & { return m_store; }};

  // Limits far beyond a test's own time-out, unless a test shortens one to see it expire.
  ChatServiceSettings settings()
  {
    // All five limits are 60 s; tests shorten single fields such as helloTimeout, openTimeout,
    // replyTimeout or sendTimeout by name.
    ChatServiceSettings s{60s, 60s, 60s, 60s, 60s, &m_identities};
    return s;
  }

  std::unique_ptr<ChatService> serviceFor(const FakeGateway &gateway, std::optional<QString> withToken = token,
                                          std::optional<ChatServiceSettings> with = std::nullopt)
  {
    // withToken = nullopt builds a service with no token. The gateway is given as an http address,
    // and the service connects to the matching ws address.
    return std::make_unique<ChatService>(gateway.httpUrl(), withToken, with.value_or(settings()));
  }

private slots:
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    // Turns on debug output for the chat categories, so debug lines reach LogCapture for the
    // tests' assertions.
    QLoggingCategory::setFilterRules(QStringLiteral("trelmane.chat.*.debug=true"));
  }

  void connectsWithASignedRequestInTheWireOrder()
  {
    FakeGateway gateway;
    gateway.setToken(token);
    QVERIFY(gateway.listen());
    test::LogCapture log;
    auto service = serviceFor(gateway);
    TRELMANE_AWAIT_OK(connected, service->connect());
    QVERIFY(*connected.value);
    QCOMPARE(service->state(), GatewayConnectionState::Connected);
    QVERIFY(gateway.rejections().isEmpty()); // token, nonce, device id and signature held

    QCOMPARE(gateway.rawRequests().size(), 1);
    // "id" appears three times because memberOrder includes nested members: the frame id, the
    // client id and the device id. The order itself is asserted, not just the set of members.
    QCOMPARE(
        memberOrder(gateway.rawRequests().first()),
        QStringList({"type",      "id",        "method",   "params",     "minProtocol", "maxProtocol", "client", "id",
                     "version",   "platform",  "mode",     "instanceId", "role",        "scopes",      "device", "id",
                     "publicKey", "signature", "signedAt", "nonce",      "caps",        "auth",        "token"}));
    const QJsonObject request = gateway.requests().first();
    QCOMPARE(request.value("id").toString(), QStringLiteral("req-1"));
    const QJsonObject params = request.value("params").toObject();
    const QJsonObject client = params.value("client").toObject();
    QCOMPARE(client.value("id").toString(), QStringLiteral("openclaw-control-ui"));
    QCOMPARE(client.value("version").toString(), QStringLiteral("control-ui"));
    QCOMPARE(client.value("platform").toString(), QStringLiteral("linux"));
    QCOMPARE(client.value("mode").toString(), QStringLiteral("webchat"));
    // Each connect carries a random (version 4) instance id; requestIdsCountOnAcrossReconnections
    // shows it changes per connection.
    QCOMPARE(QUuid::fromString(client.value("instanceId").toString()).version(), QUuid::Random);
    QCOMPARE(params.value("role").toString(), QStringLiteral("operator"));
    QCOMPARE(params.value("scopes").toArray(),
             (QJsonArray{"operator.admin", "operator.approvals", "operator.pairing"}));
    QCOMPARE(params.value("caps").toArray(), QJsonArray{"tool-events"});
    QCOMPARE(params.value("auth").toObject().value("token").toString(), token);
    const QJsonObject device = params.value("device").toObject();
    QCOMPARE(device.value("id").toString().size(), 64);
    QVERIFY(device.value("signedAt").isDouble());
    // A quoted value would contain "signedAt":" in the raw frame, so this proves the value is sent
    // as a number.
    QVERIFY(!gateway.rawRequests().first().contains("\"signedAt\":\"")); // an integer, not a text

    const QString socketAddress = QStringLiteral("ws://127.0.0.1:%1/").arg(gateway.port());
    QVERIFY(log.contains(QString("[ChatService] Connecting to " + socketAddress)));
    QVERIFY(log.contains(u"[ChatService] WebSocket ready, waiting for challenge..."));
    QVERIFY(log.contains(u"[ChatService] Authenticating with device identity..."));
    QVERIFY(log.contains(u"[ChatService] ✅ Authenticated"));
  }

  void theOriginIsTheAddressWithoutTrailingSlashes_data()
  {
    QTest::addColumn<QString>("suffix");
    QTest::newRow("one slash") << "/";
    QTest::newRow("several") << "///";
    QTest::newRow("none") << "";
  }

  // The Origin header is the base address with all trailing slashes removed: base + "///" and base
  // + "" both send base.
  void theOriginIsTheAddressWithoutTrailingSlashes()
  {
    QFETCH(QString, suffix);
    FakeGateway gateway;
    gateway.setToken(token);
    QVERIFY(gateway.listen());
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(gateway.port());
    ChatService service(base + suffix, token, settings());
    TRELMANE_AWAIT_OK(connected, service.connect());
    QVERIFY(*connected.value);
    QCOMPARE(gateway.lastOrigin(), base);
  }

  void addressesThatCannotConnect_data()
  {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("logged");
    // An https address turns into wss. Port 1 on loopback has no listener, so every row fails to
    // connect.
    QTest::newRow("https becomes wss") << "https://127.0.0.1:1/"
                                       << "[ChatService] Connecting to wss://127.0.0.1:1/";
    QTest::newRow("refused") << "http://127.0.0.1:1/"
                             << "[ChatService] Connect failed: ";
    QTest::newRow("malformed") << "not an address"
                               << "[ChatService] Connect failed: ";
  }

  void addressesThatCannotConnect()
  {
    QFETCH(QString, address);
    QFETCH(QString, logged);
    test::LogCapture log;
    ChatService service(address, token, settings());
    TRELMANE_AWAIT_OK(connected, service.connect());
    QVERIFY(!*connected.value);
    QCOMPARE(service.state(), GatewayConnectionState::Disconnected);
    QVERIFY2(log.contains(logged), qPrintable(log.messages().join('\n')));
    // A failed connect keeps no channel.
    QVERIFY(!service.channel());
  }

  void connectProofsVary_data()
  {
    QTest::addColumn<bool>("withToken");
    QTest::addColumn<bool>("withNonce");
    QTest::newRow("token and nonce") << true << true;
    // Without a token the auth object is still sent, with an empty token member, which a gateway
    // expecting an empty token accepts.
    QTest::newRow("no token: the empty text, signed as an empty field") << false << true;
    QTest::newRow("no nonce: the empty text") << true << false;
  }

  void connectProofsVary()
  {
    QFETCH(bool, withToken);
    QFETCH(bool, withNonce);
    FakeGateway gateway;
    gateway.setToken(withToken ? token : QString());
    gateway.setChallenge(withNonce ? FakeGateway::Challenge::Send : FakeGateway::Challenge::WithoutNonce);
    QVERIFY(gateway.listen());
    auto service = serviceFor(gateway, withToken ? std::optional(token) : std::nullopt);
    TRELMANE_AWAIT_OK(connected, service->connect());
    QVERIFY2(*connected.value, qPrintable(gateway.rejections().join(',')));
    const QJsonObject params = gateway.requests().first().value("params").toObject();
    QVERIFY(params.contains("auth"));
    QCOMPARE(params.value("auth").toObject().value("token").toString(), withToken ? token : QString());
    // A challenge without a nonce leaves the device's nonce empty instead of failing the connect.
    QCOMPARE(params.value("device").toObject().value("nonce").toString().isEmpty(), !withNonce);
  }

  void aRefusedConnectEndsAtOnce()
  {
    FakeGateway gateway;
    gateway.setToken(QStringLiteral("the-right-one"));
    QVERIFY(gateway.listen());
    test::LogCapture log;
    // A rejection ends connect at once. Without that, the test would wait out the minute-long
    // hello limit.
    auto service = serviceFor(gateway); // wrong token; the hello limit is a minute away
    TRELMANE_AWAIT_OK(connected, service->connect());
    QVERIFY(!*connected.value);
    QCOMPARE(gateway.rejections(), QStringList{"unauthorized: gateway token mismatch"});
    QVERIFY(log.contains(u"[ChatService] Connect rejected: unauthorized: gateway token mismatch"));
    QVERIFY(!service->channel());
  }

  void noHelloInTimeFails_data()
  {
    QTest::addColumn<bool>("withholdChallenge");
    QTest::newRow("connect never answered") << false;
    QTest::newRow("no challenge") << true;
  }

  // Either a stalled connect answer or a withheld challenge is bounded by helloTimeout (100 ms).
  // The socket is closed afterwards, not left open.
  void noHelloInTimeFails()
  {
    QFETCH(bool, withholdChallenge);
    FakeGateway gateway;
    gateway.setToken(token);
    gateway.setConnectAnswer(FakeGateway::ConnectAnswer::Stall);
    if (withholdChallenge)
      gateway.setChallenge(FakeGateway::Challenge::Withhold);
    QVERIFY(gateway.listen());
    ChatServiceSettings quick = settings();
    quick.helloTimeout = 100ms;
    test::LogCapture log;
    auto service = serviceFor(gateway, token, quick);
    TRELMANE_AWAIT_OK(connected, service->connect());
    QVERIFY(!*connected.value);
    QVERIFY(log.contains(u"[ChatService] Connection timeout"));
    QVERIFY(!service->channel());
    QTRY_COMPARE(gateway.openConnectionCount(), 0); // the socket was closed, not left open
  }

  void openingTheSocketIsBoundedToo()
  {
    // A plain TCP server never completes the WebSocket handshake, so only openTimeout can end the
    // wait.
    QTcpServer silent; // accepts, never answers the WebSocket handshake
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    ChatServiceSettings quick = settings();
    quick.openTimeout = 100ms;
    test::LogCapture log;
    ChatService service(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()), token, quick);
    TRELMANE_AWAIT_OK(connected, service.connect());
    QVERIFY(!*connected.value);
    QVERIFY(log.contains(u"[ChatService] Connection timeout"));
    QCOMPARE(service.state(), GatewayConnectionState::Disconnected);
    QTRY_VERIFY(silent.hasPendingConnections());
    QTcpSocket *peer = silent.nextPendingConnection();
    // The peer socket reaching UnconnectedState shows the client closed it after the time-out.
    QTRY_COMPARE(peer->state(), QAbstractSocket::UnconnectedState);
  }

  void aSecondConnectJoinsTheFirst()
  {
    FakeGateway gateway;
    gateway.setToken(token);
    QVERIFY(gateway.listen());
    auto service = serviceFor(gateway);
    std::optional<bool> first;
    // The coroutine takes both arguments by reference and is stored in firstTask, so it stays
    // alive while the second connect runs.
    auto firstTask = [](ChatService &s, std::optional<bool> &into) -> QCoro::Task<> {
      into = co_await s.connect();
    }(*service, first);
    TRELMANE_AWAIT_OK(second, service->connect());
    QVERIFY(*second.value);
    QTRY_COMPARE(first, std::optional(true));
    // Both calls report success over a single connection: the second connect joins the first
    // instead of opening another.
    QCOMPARE(gateway.connectionCount(), 1);
  }

  void requestIdsCountOnAcrossReconnections()
  {
    FakeGateway gateway;
    gateway.setToken(token);
    QVERIFY(gateway.listen());
    auto service = serviceFor(gateway);
    TRELMANE_AWAIT_OK(connected, service->connect());
    TRELMANE_AWAIT_OK(key, service->resolveSessionKey());
    Outcome outcome;
    TRELMANE_AWAIT_OK(sent, send(*service, outcome));
    QCOMPARE(outcome.done.size(), 1);

    // QPointer becomes null once the dropped socket is deleted, which shows the channel is
    // released.
    QPointer<QWebSocket> channel = service->channel();
    gateway.dropConnections();
    QTRY_COMPARE(service->state(), GatewayConnectionState::Disconnected);
    QTRY_VERIFY(channel.isNull()); // a dropped connection is released
    Outcome again;
    TRELMANE_AWAIT_OK(resent, send(*service, again)); // connects again by itself
    QCOMPARE(again.done.size(), 1);
    // Request ids keep counting across the reconnect (req-4, req-5) instead of restarting at
    // req-1. The second send reconnects without listing sessions again.
    QCOMPARE(ids(gateway.requests()), QStringLiteral("connect=req-1 sessions.list=req-2 chat.send=req-3 "
                                                     "connect=req-4 chat.send=req-5"));
    const auto connects = gateway.requests("connect");
    QVERIFY(connects[0].value("params")["client"]["instanceId"] !=
            connects.at(1).value("params")["client"]["instanceId"]);
  }

  void sessionKeys_data()
  {
    QTest::addColumn<QJsonValue>("payload");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("resolved");
    // Non-objects and keys of other agents are skipped. An object with only sessionKey still
    // counts, so "mixed" resolves to "agent:main:second".
    const QJsonArray mixed{"not an object", QJsonObject{{"key", "agent:other:x"}},
                           QJsonObject{{"sessionKey", "agent:main:second"}}, QJsonObject{{"key", "agent:main:third"}}};
    QTest::newRow("object with sessions")
        << QJsonValue(QJsonObject{{"sessions", mixed}}) << true << "agent:main:second";
    QTest::newRow("plain list") << QJsonValue(mixed) << true << "agent:main:second";
    // When key is present, sessionKey is never read. Here the key names another agent, so the
    // result falls back to the default.
    QTest::newRow("key before sessionKey")
        << QJsonValue(QJsonArray{QJsonObject{{"key", "agent:other:y"}, {"sessionKey", "agent:main:z"}}}) << true
        << "agent:main:main";
    QTest::newRow("empty list") << QJsonValue(QJsonArray{}) << true << "agent:main:main";
    // The gateway lists sessions by their last activity: a job's or a group's may come first.
    const QJsonObject cron{{"key", "agent:main:cron:nightly"}};
    const QJsonObject group{{"key", "agent:main:telegram:group:-100123"}};
    const QJsonObject channel{{"key", "agent:main:discord:channel:42"}};
    const QJsonObject main{{"key", "agent:main:main"}};
    QTest::newRow("a scheduled job's first, then the main one")
        << QJsonValue(QJsonObject{{"sessions", QJsonArray{cron, main}}}) << true << "agent:main:main";
    QTest::newRow("a group's first, then the main one")
        << QJsonValue(QJsonArray{group, QJsonObject{{"key", "agent:main:second"}}, main}) << true << "agent:main:main";
    QTest::newRow("only a job's, a group's and a channel's")
        << QJsonValue(QJsonArray{cron, group, channel}) << true << "agent:main:main";
    QTest::newRow("a job's, then another of the agent's own")
        << QJsonValue(QJsonArray{cron, QJsonObject{{"key", "agent:main:second"}}}) << true << "agent:main:second";
    // A refused list or a payload that is neither an object nor a list falls back to the main key.
    QTest::newRow("refused") << QJsonValue() << false << "agent:main:main";
    QTest::newRow("payload of another kind") << QJsonValue("sessions") << true << "agent:main:main";
  }

  void sessionKeys()
  {
    QFETCH(QJsonValue, payload);
    QFETCH(bool, ok);
    QFETCH(QString, resolved);
    FakeGateway gateway;
    gateway.setToken(token);
    gateway.setSessionsPayload(payload, ok);
    QVERIFY(gateway.listen());
    auto service = serviceFor(gateway);
    TRELMANE_AWAIT_OK(notYet, service->resolveSessionKey());
    // Resolving while disconnected answers the default key without opening a connection.
    QCOMPARE(*notYet.value, mainKey); // not connected: nothing asked
    QCOMPARE(gateway.connectionCount(), 0);
    TRELMANE_AWAIT_OK(connected, service->connect());
    TRELMANE_AWAIT_OK(key, service->resolveSessionKey());
    QCOMPARE(*key.value, resolved);
    // Each resolve after connecting asks for the list exactly once.
    QCOMPARE(gateway.requests("sessions.list").size(), 1);
  }

  // A gateway names its main session in its "hello-ok": that one is taken, without a list.
  void theMainSessionTheGatewayNamesIsTaken()
  {
    FakeGateway gateway;
    gateway.setToken(token);
    // With default agent "dev" named in the hello, the key is "agent:dev:main", and no list is
    // asked for even though one is configured.
    gateway.setDefaultAgent("dev");
    gateway.setSessionsPayload(QJsonArray{QJsonObject{{"key", "agent:main:cron:nightly"}}});
    QVERIFY(gateway.listen());
    auto service = serviceFor(gateway);
    TRELMANE_AWAIT_OK(connected, service->connect());
    TRELMANE_AWAIT_OK(key, service->resolveSessionKey());
    QCOMPARE(*key.value, QStringLiteral("agent:dev:main"));
    QVERIFY(gateway.requests("sessions.list").isEmpty());
  }

  // Sent to "agent:main:main", the message runs in the default agent's main session, and every
  // event of its run names that session: they are the run's, by its id.
  void aRunsEventsUnderTheGatewaysNameOfItsSessionArrive()
  {
    FakeGateway gateway;
    gateway.setToken(token);
    gateway.setDefaultAgent("dev");
    QVERIFY(gateway.listen());
    ScriptedReply reply = quiet();
    reply.deltas = {QJsonValue("Hello"), QJsonValue("Hello from dev")};
    gateway.queueReply(reply);
    auto service = serviceFor(gateway);
    Outcome outcome;
    // The send is started but not awaited, so the test can inject events and abort while it runs.
    auto sending = send(*service, outcome, mainKey);
    QTRY_COMPARE(outcome.deltas.size(), 2);
    QCOMPARE(outcome.deltas[1].text, QStringLiteral("Hello from dev"));
    // An event without a run id under the requested key is no longer the run's session ...
    gateway.sendChatEvent(chatEvent("", "delta", "stray", mainKey));
    // ... and Stop reaches the run by its own id.
    TRELMANE_AWAIT_OK(aborted, service->abortChat(mainKey));
    TRELMANE_AWAIT_OK(sent, std::move(sending));
    QCOMPARE(outcome.deltas.size(), 2);
    QCOMPARE(outcome.done, QList<ParsedContent>{text("Hello from dev")});
    const QJsonObject abort = gateway.requests("chat.abort").first().value("params").toObject();
    // The run id used by chat.abort equals the idempotency key of the chat.send that started the
    // run.
    QCOMPARE(abort.value("runId").toString(),
             gateway.requests("chat.send").first().value("params")["idempotencyKey"].toString());
  }

  void aReplyStreamsAsDeltasThenFinal()
  {
    FakeGateway gateway;
    gateway.setToken(token);
    QVERIFY(gateway.listen());
    ScriptedReply reply;
    // Deltas may be message objects or plain strings. The final has no message, so done carries
    // the last delta's text "One two three".
    reply.deltas = {ScriptedReply::textMessage("One"), ScriptedReply::textMessage("One two"),
                    QJsonValue("One two three")};
    gateway.queueReply(reply); // and a final without a message
    auto service = serviceFor(gateway);
    Outcome outcome;
    TRELMANE_AWAIT_OK(sent, send(*service, outcome));
    QCOMPARE(outcome.deltas.size(), 3);
    QCOMPARE(outcome.deltas[1].text, QStringLiteral("One two"));
    QCOMPARE(outcome.done, QList<ParsedContent>{text("One two three")});
    QVERIFY(outcome.errors.isEmpty());

    const QString raw = gateway.rawRequests().last();
    QCOMPARE(memberOrder(raw), QStringList({"type", "id", "method", "params", "sessionKey", "message", "deliver",
                                            "timeoutMs", "idempotencyKey"}));
    const QJsonObject params = gateway.requests("chat.send").first().value("params").toObject();
    QCOMPARE(params.value("sessionKey").toString(), mainKey);
    QCOMPARE(params.value("message").toString(), QStringLiteral("hi"));
    QCOMPARE(params.value("deliver").toBool(), true);
    // timeoutMs is sent as 120000 (two minutes), independent of the fixture's 60 s limits.
    QCOMPARE(params.value("timeoutMs").toInteger(), 120000);
    QCOMPARE(QUuid::fromString(params.value("idempotencyKey").toString()).version(), QUuid::Random);
  }

  void eventsOfOtherSessionsAndRunsChangeNothing()
  {
    FakeGateway gateway;
    gateway.setToken(token);
    QVERIFY(gateway.listen());
    gateway.queueReply(quiet());
    // The handler runs when chat.send arrives, so every scripted event reaches the client after
    // its request.
    connect(&gateway, &FakeGateway::requestReceived, this, [&](const QString &method) {
      if (method != "chat.send")
        return;
      // The run's own id is the request's idempotency key; run-a is someone else's.
      const QString own = gateway.requests("chat.send").last().value("params")["idempotencyKey"].toString();
      // Expected: the other session's event, run-a's events, the unknown "thinking" state and the
      // empty delta change nothing. Only "no run id" and "own" become deltas, and the messageless
      // final repeats "own".
      gateway.sendChatEvent(chatEvent("run-b", "delta", "other session", "agent:main:other"));
      gateway.sendChatEvent(chatEvent("", "delta", "no run id"));
      gateway.sendChatEvent(chatEvent("run-a", "delta", "another run, first seen"));
      gateway.sendChatEvent(chatEvent(own, "delta", "own"));
      gateway.sendChatEvent(chatEvent("run-a", "final", "another run's end"));
      gateway.sendChatEvent(chatEvent(own, "thinking", "unknown state"));
      gateway.sendChatEvent(chatEvent("", "delta", "")); // empty: ignored
      gateway.sendChatEvent(chatEvent(own, "final"));
    });
    auto service = serviceFor(gateway);
    Outcome outcome;
    TRELMANE_AWAIT_OK(sent, send(*service, outcome));
    QCOMPARE(outcome.deltas.size(), 2);
    QCOMPARE(outcome.deltas[0].text, QStringLiteral("no run id"));
    QCOMPARE(outcome.deltas[1].text, QStringLiteral("own"));
    QCOMPARE(outcome.done, QList<ParsedContent>{text("own")});
  }

  void errorEvents_data()
  {
    QTest::addColumn<QString>("errorMessage");
    QTest::addColumn<QString>("shown");
    QTest::newRow("with a message") << "model overloaded"
                                    << "model overloaded";
    // An error event with no message reports a fixed fallback text. The partial delta before it
    // never becomes a done.
    QTest::newRow("without") << ""
                             << "未知错误";
  }

  void errorEvents()
  {
    QFETCH(QString, errorMessage);
    QFETCH(QString, shown);
    FakeGateway gateway;
    gateway.setToken(token);
    QVERIFY(gateway.listen());
    ScriptedReply reply;
    reply.deltas = {QJsonValue("partial")};
    reply.ending = ScriptedReply::Ending::Error;
    reply.errorMessage = errorMessage;
    gateway.queueReply(reply);
    auto service = serviceFor(gateway);
    Outcome outcome;
    TRELMANE_AWAIT_OK(sent, send(*service, outcome));
    QCOMPARE(outcome.errors, QStringList{shown});
    QVERIFY(outcome.done.isEmpty());
  }

  void aRejectedSendStillWaitsForEvents()
  {
    FakeGateway gateway;
    gateway.setToken(token);
    QVERIFY(gateway.listen());
    ScriptedReply reply = quiet(ScriptedReply::Answer::Reject);
    reply.rejection = "busy";
    gateway.queueReply(reply);
    ChatServiceSettings quick = settings();
    quick.replyTimeout = 100ms;
    test::LogCapture log;
    auto service = serviceFor(gateway, token, quick);
    Outcome outcome;
    TRELMANE_AWAIT_OK(sent, send(*service, outcome));
    // A rejected send is only logged; the client keeps waiting. With no events, the 100 ms reply
    // limit ends the send with empty content and no error.
    QCOMPARE(outcome.done, QList<ParsedContent>{ParsedContent{}});
    QVERIFY(outcome.errors.isEmpty());
    QVERIFY(log.contains(u"[ChatService] chat.send response ok=false"));
    QVERIFY(log.contains(u"[ChatService] chat.send rejected: busy, ignoring — waiting for events (WebUI behavior)"));
  }

  void aRequestThatTimesOutFailsTheSend()
  {
    FakeGateway gateway;
    gateway.setToken(token);
    QVERIFY(gateway.listen());
    gateway.queueReply(quiet(ScriptedReply::Answer::Never));
    ChatServiceSettings quick = settings();
    quick.sendTimeout = 100ms;
    auto service = serviceFor(gateway, token, quick);
    Outcome outcome;
    TRELMANE_AWAIT_OK(sent, send(*service, outcome));
    // With no response within sendTimeout, the send fails with an error text that names the
    // chat.send method.
    QCOMPARE(outcome.errors, QStringList{"发送失败: 请求超时: chat.send"});
  }

  // A reply that stops coming in the middle is no whole reply: it ends with its failure. One of
  // which nothing came ends empty.
  void theReplyTimeOut_data()
  {
    QTest::addColumn<bool>("delta");
    QTest::addColumn<QString>("error");
    QTest::newRow("cut off after a delta") << true << "发送失败: 请求超时: chat.send";
    QTest::newRow("nothing came") << false << "";
  }

  void theReplyTimeOut()
  {
    QFETCH(bool, delta);
    QFETCH(QString, error);
    FakeGateway gateway;
    gateway.setToken(token);
    QVERIFY(gateway.listen());
    ScriptedReply reply = quiet();
    if (delta)
      reply.deltas = {QJsonValue("half an ans")};
    gateway.queueReply(reply);
    ChatServiceSettings quick = settings();
    // With a 300 ms reply limit, the delta row ends in an error and the nothing-came row ends in
    // one empty done.
    quick.replyTimeout = 300ms;
    auto service = serviceFor(gateway, token, quick);
    Outcome outcome;
    TRELMANE_AWAIT_OK(sent, send(*service, outcome));
    QCOMPARE(outcome.ends(), 1);
    QCOMPARE(outcome.errors, error.isEmpty() ? QStringList() : QStringList{error});
    if (error.isEmpty())
      QCOMPARE(outcome.done.first().text, QString());
  }

  void aRunThatEndedKeepsItsReplyWhenItsRequestFailsLater()
  {
    FakeGateway gateway;
    gateway.setToken(token);
    QVERIFY(gateway.listen());
    // The reply is complete and final before any response. When the response then times out at 200
    // ms, the finished reply stands and the failure is only logged.
    ScriptedReply reply = ScriptedReply::growing("the whole answer", 2);
    reply.answer = ScriptedReply::Answer::Never;
    gateway.queueReply(reply);
    ChatServiceSettings quick = settings();
    quick.sendTimeout = 200ms;
    test::LogCapture log;
    auto service = serviceFor(gateway, token, quick);
    Outcome outcome;
    TRELMANE_AWAIT_OK(sent, send(*service, outcome));
    QCOMPARE(outcome.done, QList<ParsedContent>{text("the whole answer")});
    QVERIFY(outcome.errors.isEmpty());
    QVERIFY(log.contains(u"[ChatService] chat.send error: 请求超时: chat.send"));
  }

  void aLostConnectionFailsTheWaitingSend_data()
  {
    QTest::addColumn<bool>("beforeResponse");
    QTest::newRow("waiting for the response") << true;
    QTest::newRow("waiting for the reply") << false;
  }

  void aLostConnectionFailsTheWaitingSend()
  {
    QFETCH(bool, beforeResponse);
    FakeGateway gateway;
    gateway.setToken(token);
    QVERIFY(gateway.listen());
    ScriptedReply reply = quiet(beforeResponse ? ScriptedReply::Answer::Never : ScriptedReply::Answer::Accept);
    reply.deltas = {QJsonValue("a"), QJsonValue("ab")};
    // In the before-response row, -1 leaves the drop to the handler below instead of scripting one
    // after the deltas.
    reply.dropAfterDeltas = beforeResponse ? -1 : 2;
    gateway.queueReply(reply);
    if (beforeResponse) {
      connect(&gateway, &FakeGateway::requestReceived, &gateway, [&](const QString &method) {
        if (method == "chat.send")
          QTimer::singleShot(0, &gateway, &FakeGateway::dropConnections);
      });
    }
    auto service = serviceFor(gateway);
    Outcome outcome;
    TRELMANE_AWAIT_OK(sent, send(*service, outcome));
    // Losing the connection before the response and losing it mid-reply give the same error text
    // and leave the service Disconnected.
    QCOMPARE(outcome.errors, QStringList{"发送失败: 连接已断开"});
    QCOMPARE(service->state(), GatewayConnectionState::Disconnected);
  }

  void abortSendsTheRunsOwnId_data()
  {
    QTest::addColumn<bool>("afterADelta");
    QTest::newRow("after a delta") << true;
    QTest::newRow("before any") << false;
  }

  void abortSendsTheRunsOwnId()
  {
    QFETCH(bool, afterADelta);
    FakeGateway gateway;
    gateway.setToken(token);
    QVERIFY(gateway.listen());
    ScriptedReply reply = quiet(); // run under the request's idempotency key
    if (afterADelta)
      reply.deltas = {QJsonValue("so far")};
    gateway.queueReply(reply);
    auto service = serviceFor(gateway);
    Outcome outcome;
    auto running = send(*service, outcome);
    QTRY_COMPARE(gateway.requests("chat.send").size(), 1);
    // Abort comes after one delta or before any. done then carries the text so far or empty
    // content.
    QTRY_COMPARE(outcome.deltas.size(), afterADelta ? 1 : 0);
    TRELMANE_AWAIT_OK(aborted, service->abortChat(mainKey));
    QTRY_COMPARE(outcome.ends(), 1);
    QCOMPARE(outcome.done, QList<ParsedContent>{afterADelta ? text("so far") : ParsedContent{}});

    const QString raw = gateway.rawRequests().last();
    // The chat.abort frame's members are asserted in order: sessionKey, then runId.
    QCOMPARE(memberOrder(raw), QStringList({"type", "id", "method", "params", "sessionKey", "runId"}));
    QCOMPARE(gateway.requests("chat.abort").first().value("params")["runId"],
             gateway.requests("chat.send").first().value("params")["idempotencyKey"]);
  }

  void abortWhileDisconnectedSendsNothing()
  {
    FakeGateway gateway;
    QVERIFY(gateway.listen());
    auto service = serviceFor(gateway);
    // Aborting while disconnected opens no connection.
    TRELMANE_AWAIT_OK(aborted, service->abortChat(mainKey));
    QCOMPARE(gateway.connectionCount(), 0);
  }

  void aNewRunNeverTakesAnotherRunsId()
  {
    FakeGateway gateway;
    gateway.setToken(token);
    QVERIFY(gateway.listen());
    ScriptedReply first = quiet();
    first.runId = "run-a";
    first.deltas = {QJsonValue("first")};
    gateway.queueReply(first);
    ScriptedReply second = quiet();
    second.runId = "run-b";
    gateway.queueReply(second);
    auto service = serviceFor(gateway);
    Outcome one, two;
    auto firstRun = send(*service, one);
    // The first delta ties run-a to the first send before the second send starts.
    QTRY_COMPARE(one.deltas.size(), 1); // run-a is pinned by the first
    auto secondRun = send(*service, two);
    QTRY_COMPARE(gateway.requests("chat.send").size(), 2);

    gateway.sendChatEvent(chatEvent("run-a", "delta", "first, more"));
    gateway.sendChatEvent(chatEvent("run-a", "final", "first, all"));
    // A late "aborted" for run-a after its final must not reach the second send, whose run is
    // run-b.
    gateway.sendChatEvent(chatEvent("run-a", "aborted")); // late, after the first ended
    gateway.sendChatEvent(chatEvent("run-b", "final", "second"));
    QTRY_COMPARE(two.ends(), 1);
    QCOMPARE(one.done, QList<ParsedContent>{text("first, all")});
    QVERIFY(two.deltas.isEmpty());
    QCOMPARE(two.done, QList<ParsedContent>{text("second")});
  }

  // The response naming a run id of the gateway's own and that run's events come in one read:
  // the events are the run's, though its sender resumes only after them.
  void theRunTheResponseNamesTakesUpEventsReadWithIt()
  {
    FakeGateway gateway;
    gateway.setToken(token);
    QVERIFY(gateway.listen());
    gateway.queueReply(quiet(ScriptedReply::Answer::Never));
    auto service = serviceFor(gateway);
    Outcome outcome;
    auto run = send(*service, outcome);
    QTRY_COMPARE(gateway.requests("chat.send").size(), 1);

    // The id of the chat.send frame lets the hand-made response below answer that request.
    const QString id = gateway.requests("chat.send").constFirst().value("id").toString();
    // The response names "run-named", which differs from the idempotency key. The events written
    // right after it must still be attributed to the run.
    gateway.sendToAll(
        QJsonDocument(
            QJsonObject{{"type", "res"}, {"id", id}, {"ok", true}, {"payload", QJsonObject{{"runId", "run-named"}}}})
            .toJson(QJsonDocument::Compact));
    gateway.sendChatEvent(chatEvent("run-named", "delta", "part"));
    gateway.sendChatEvent(chatEvent("run-named", "final", "all of it"));
    QTRY_COMPARE(outcome.ends(), 1);
    QCOMPARE(outcome.deltas, QList<ParsedContent>{text("part")});
    QCOMPARE(outcome.done, QList<ParsedContent>{text("all of it")});
  }

  void malformedFramesAreLoggedAndDropped()
  {
    FakeGateway gateway;
    gateway.setToken(token);
    QVERIFY(gateway.listen());
    auto service = serviceFor(gateway);
    TRELMANE_AWAIT_OK(connected, service->connect());
    test::LogCapture log;
    const QString longFrame = "{\"echo\":\"" + token + "\"," + QString(300, ' ') + "broken";
    gateway.sendToAll("not json");
    gateway.sendToAll("[1]");
    gateway.sendToAll(R"({"type":"ping"})");
    gateway.sendToAll(R"({"type":7})");
    gateway.sendToAll(R"({"type":"res","id":"req-99","ok":true})");
    gateway.sendToAll(R"({"type":"event","event":"chat","payload":"text"})");
    gateway.sendToAll(R"({"type":"event","event":"tick","payload":{"ts":1}})");
    gateway.sendBinaryToAll("bytes");
    gateway.sendToAll(longFrame);
    // Five of the nine frames end as parse errors. The others are logged as an unknown type, an
    // unmatched response or a plain event.
    QTRY_COMPARE(log.matching(u"[ChatService] Parse error: ").size(), 5);
    QVERIFY(log.contains(u"[ChatService] Unknown frame type: ping"));
    QVERIFY(log.contains(u"[ChatService] Unknown frame type: 7"));
    QVERIFY(log.contains(u"[ChatService] Response id=req-99 ok=true"));
    QVERIFY(log.contains(u"[ChatService] Event: tick"));
    const QString cut = log.matching(u"raw: {\"echo\"").value(0);
    // The logged raw text is cut short: it ends in 200 - 20 - 1 = 179 spaces and an ellipsis, and
    // it must not contain the token.
    QVERIFY2(cut.endsWith(QString(300, ' ').left(200 - 20 - 1) + "..."), qPrintable(cut));
    QVERIFY(!cut.contains(token));
    // Bad frames never close the connection; a send afterwards still completes.
    QCOMPARE(service->state(), GatewayConnectionState::Connected); // the connection stays up

    Outcome outcome;
    TRELMANE_AWAIT_OK(sent, send(*service, outcome));
    QCOMPARE(outcome.done.size(), 1);
  }

  void theTokenNeverReachesALogLine()
  {
    FakeGateway gateway;
    gateway.setToken(token);
    QVERIFY(gateway.listen());
    test::LogCapture log;
    auto service = serviceFor(gateway);
    Outcome outcome;
    TRELMANE_AWAIT_OK(sent, send(*service, outcome));
    // The non-boolean ok makes this frame a parse error, and its echo carries the token into the
    // raw text the log would show.
    gateway.sendToAll(QStringLiteral("{\"type\":\"res\",\"id\":\"req-9\",\"ok\":\"yes\",\"echo\":\"%1\"}").arg(token));
    QTRY_VERIFY(log.contains(u"[ChatService] Parse error: "));
    const QStringList outgoing = log.matching(u"[ChatService] → ");
    // No session list is asked for, so the only outgoing lines are connect and chat.send. Each is
    // at most 200 characters plus a three-character ellipsis.
    QCOMPARE(outgoing.size(), 2); // connect and chat.send
    for (const QString &line : outgoing)
      QVERIFY2(line.section("→ ", 1).size() <= 203, qPrintable(line));
    for (const QString &line : log.messages())
      QVERIFY2(!line.contains(token), qPrintable(line));
  }

  void disconnectEndsWaitingSendsQuietly()
  {
    FakeGateway gateway;
    gateway.setToken(token);
    QVERIFY(gateway.listen());
    gateway.queueReply(quiet());
    auto service = serviceFor(gateway);
    Outcome outcome;
    bool finished = false;
    // The wrapper sets finished once the send task returns, however it ended.
    auto running = [](QCoro::Task<> task, bool &done) -> QCoro::Task<> {
      co_await std::move(task);
      done = true;
    }(send(*service, outcome), finished);
    QTRY_COMPARE(gateway.requests("chat.send").size(), 1);
    service->disconnect();
    // disconnect() ends the waiting send at once and calls none of its callbacks.
    QTRY_VERIFY(finished); // at once, not after its minute-long limits
    QCOMPARE(outcome.ends(), 0);
    QTRY_COMPARE(gateway.openConnectionCount(), 0);
  }

  void theLoopKeepsTurningWhileAReplyIsAwaited()
  {
    FakeGateway gateway;
    gateway.setToken(token);
    QVERIFY(gateway.listen());
    ScriptedReply reply = ScriptedReply::growing("slow", 2);
    reply.interval = 20ms;
    gateway.queueReply(reply);
    auto service = serviceFor(gateway);
    // EventLoopTicks counts event-loop turns. A positive count shows the loop kept running while
    // the send was awaited.
    test::EventLoopTicks ticks;
    Outcome outcome;
    TRELMANE_AWAIT_OK(sent, send(*service, outcome));
    QCOMPARE(outcome.done.size(), 1);
    QVERIFY(ticks.ticks() > 0);
  }
};

// The QTest main runs without a GUI application object.
QTEST_GUILESS_MAIN(ChatServiceTest)
#include "chat_service_test.moc"

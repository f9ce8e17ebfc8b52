#include "fake_gateway.h"

#include "control_page.h"
#include "signature_check.h"

#include <QDateTime>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUuid>
#include <QWebSocket>
#include <QWebSocketServer>

namespace trelmane::gateway {
namespace {

// Past this much unsent output a stream waits: a reply of thousands of large deltas must not
// pile up in memory.
constexpr qint64 writeBacklogLimit = 4 * 1024 * 1024;
// A request head longer than this is no client of ours.
constexpr qint64 requestHeadLimit = 64 * 1024;

QString compact(const QJsonObject &object)
{
  return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Challenges and chat events share this frame shape, {"type":"event","event":name,"payload":...},
// while answers to requests go out as "res" frames from answer() and refuse().
QJsonObject eventFrame(const QString &name, const QJsonObject &payload)
{
  return {{QStringLiteral("type"), QStringLiteral("event")},
          {QStringLiteral("event"), name},
          {QStringLiteral("payload"), payload}};
}

} // namespace

// The nonce stays empty when the challenge carries none or is withheld. authenticated is set only
// by a successful connect, and onFrame checks it before any other method.
struct FakeGateway::Client {
  QPointer<QWebSocket> socket;
  QString nonce;
  bool authenticated = false;
};

// next indexes the next delta to send. seq counts every frame step() emits, starting at 1.
// finished is set by finishRun so that aborts and a pending delayed start pass the run by.
// Destroying the Run also destroys its timer.
struct FakeGateway::Run {
  QPointer<QWebSocket> socket;
  QString sessionKey;   // the one its events name
  QString requestedKey; // the one the message was sent to
  QString runId;
  ScriptedReply script;
  int next = 0;
  int seq = 0;
  bool finished = false;
  QTimer timer;
};

// Only m_front is ever listened on; m_server receives just the sockets that takeConnection passes
// it.
FakeGateway::FakeGateway(QObject *parent)
    : QObject(parent), m_front(new QTcpServer(this)),
      m_server(new QWebSocketServer(QStringLiteral("trelmane-gateway"), QWebSocketServer::NonSecureMode, this))
{
  connect(m_server, &QWebSocketServer::newConnection, this, &FakeGateway::accept);
  // One signal can stand for several waiting connections, so the loop drains them all.
  connect(m_front, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket *socket = m_front->nextPendingConnection())
      takeConnection(socket);
  });
}

// Runs go first so their timers stop. Each socket is then disconnected from this object before the
// abort, so the disconnected handler, which removes entries from m_clients, does not run while
// this loop walks that list.
FakeGateway::~FakeGateway()
{
  m_runs.clear();
  for (const auto &client : std::as_const(m_clients)) {
    if (client->socket) {
      client->socket->disconnect(this);
      client->socket->abort();
    }
  }
}

bool FakeGateway::listen(quint16 port)
{
  return m_front->listen(QHostAddress::LocalHost, port);
}

quint16 FakeGateway::port() const
{
  return m_front->serverPort();
}

// Once its request head is in: a WebSocket upgrade goes to the gateway, anything else is HTTP.
void FakeGateway::takeConnection(QTcpSocket *socket)
{
  // Parented to the gateway, so a socket that never finishes its head is still deleted with it.
  socket->setParent(this);
  auto inspect = [this, socket] {
    // peek leaves the bytes in the socket, so the WebSocket server can still read the whole
    // upgrade request. Each readyRead peeks again from the start, so a head split over two packets
    // is found on the second call.
    const QByteArray head = socket->peek(requestHeadLimit);
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0) {
      // A head of 64 KiB with no blank line is aborted; anything shorter waits for more bytes.
      if (head.size() >= requestHeadLimit)
        socket->abort();
      return;
    }
    // Matching the header at a line start needs the leading CRLF, and lowercasing first makes the
    // header name's case irrelevant. Because the request line comes first, even the first header
    // is preceded by CRLF.
    if (head.left(end).toLower().contains("\r\nupgrade: websocket")) {
      // With no arguments this also removes the deleteLater link on disconnection, so no handler
      // of this object acts on the socket afterwards.
      socket->disconnect(); // the WebSocket server owns it from here
      m_server->handleConnection(socket);
      return;
    }
    // Only links whose receiver is this object are removed. The deleteLater link has the socket as
    // its receiver, so it stays and the socket is freed once it closes.
    socket->disconnect(this);
    // The read consumes exactly the head and its blank line; any request body is left unread.
    serveHttp(socket, socket->read(end + 4));
  };
  connect(socket, &QTcpSocket::readyRead, this, inspect);
  connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  // Bytes that arrived before the readyRead link was made would otherwise wait until more data
  // came.
  if (socket->bytesAvailable() > 0)
    inspect();
}

void FakeGateway::serveHttp(QTcpSocket *socket, const QByteArray &head)
{
  // "GET /?x HTTP/1.1" splits into method, path and version. value() yields an empty array for a
  // missing part, so a malformed line ends in a 404.
  const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
  const QByteArray path = requestLine.value(1);
  // "/" with or without a query counts as the page, so the gateway address with a query still
  // loads it.
  const bool page = requestLine.value(0) == "GET" && (path == "/" || path.startsWith("/?"));
  PageAnswer answer;
  // Only page loads are counted and take a queued answer. A 404 uses the default answer: sent,
  // with no delay.
  if (page) {
    ++m_pageLoadCount;
    if (!m_pageAnswers.isEmpty())
      answer = m_pageAnswers.takeFirst();
    emit pageRequested();
  }
  // The socket may disconnect and be deleted during the delay; the QPointer then turns null and
  // the answer is skipped.
  QPointer<QTcpSocket> target(socket);
  // Even a zero delay defers the answer to the event loop, after every pageRequested handler has
  // run.
  QTimer::singleShot(answer.delay, this, [target, answer, page] {
    if (!target)
      return;
    if (answer.kind == PageAnswer::Kind::Drop) {
      target->abort();
      target->deleteLater();
      return;
    }
    const QByteArray body = page ? controlPageHtml() : QByteArrayLiteral("not found\n");
    const QByteArray status = page ? "200 OK" : "404 Not Found";
    const QByteArray type = page ? "text/html; charset=utf-8" : "text/plain";
    target->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + body);
    // disconnectFromHost closes only after the written bytes have gone out, which matches the
    // Connection: close header.
    target->disconnectFromHost();
  });
}

QString FakeGateway::httpUrl() const
{
  return QStringLiteral("http://127.0.0.1:%1/").arg(port());
}

// With ok false, every "sessions.list" is refused as UNAVAILABLE, whatever the payload.
void FakeGateway::setSessionsPayload(QJsonValue payload, bool ok)
{
  m_sessionsPayload = std::move(payload);
  m_sessionsOk = ok;
}

// A client stays in the list until its disconnected handler runs, so the socket's state is checked
// as well.
int FakeGateway::openConnectionCount() const
{
  int open = 0;
  for (const auto &client : m_clients)
    open += client->socket && client->socket->state() == QAbstractSocket::ConnectedState;
  return open;
}

// An empty method name matches every request.
QList<QJsonObject> FakeGateway::requests(const QString &method) const
{
  QList<QJsonObject> found;
  for (const QJsonObject &request : m_requests) {
    if (method.isEmpty() || request.value(QLatin1StringView("method")).toString() == method)
      found.append(request);
  }
  return found;
}

// The sockets arriving here are the ones takeConnection handed over after their upgrade head.
void FakeGateway::accept()
{
  while (QWebSocket *socket = m_server->nextPendingConnection()) {
    socket->setParent(this);
    // Every accepted WebSocket counts, including "/raw" ones and ones whose connect is later
    // refused.
    ++m_connectionCount;
    // A new connection may reuse a closed one's address: it has no reply of its own yet.
    m_lastEnded.removeIf([socket](const auto &entry) { return entry.key().first == socket; });
    m_lastOrigin = socket->origin();
    m_lastPath = socket->requestUrl().path();
    auto client = std::make_shared<Client>();
    client->socket = socket;
    m_clients.append(client);
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, client](const QString &text) { onFrame(*client, text); });
    // Removing the connection's runs also destroys their timers. The socket's m_lastEnded entries
    // stay; the removeIf in this loop drops them if a later connection reuses the socket's
    // address.
    connect(socket, &QWebSocket::disconnected, this, [this, client] {
      m_runs.removeIf([&](const auto &run) { return run->socket == client->socket; });
      m_clients.removeOne(client);
      if (client->socket)
        client->socket->deleteLater();
    });

    // A "/raw" connection gets no challenge and streams at once under the default main key. Its
    // client is still listed, so any frame it sends is refused as NOT_CONNECTED until it sends a
    // connect.
    if (m_lastPath == QLatin1StringView("/raw") && m_rawReply) {
      startStreaming(socket, QStringLiteral("agent:main:main"), *m_rawReply);
      continue;
    }
    // A withheld or nonce-less challenge leaves the client's nonce empty, and the connect's device
    // nonce is checked against that.
    if (m_challenge == Challenge::Withhold)
      continue;
    QJsonObject payload{{QStringLiteral("ts"), QDateTime::currentMSecsSinceEpoch()}};
    if (m_challenge == Challenge::Send) {
      client->nonce = QUuid::createUuid().toString(QUuid::WithoutBraces);
      payload.insert(QStringLiteral("nonce"), client->nonce);
    }
    socket->sendTextMessage(compact(eventFrame(QStringLiteral("connect.challenge"), payload)));
  }
}

// Text that isn't a JSON object parses to an empty object, fails the type check and is neither
// recorded nor answered.
void FakeGateway::onFrame(Client &client, const QString &text)
{
  const QJsonObject frame = QJsonDocument::fromJson(text.toUtf8()).object();
  if (frame.value(QLatin1StringView("type")).toString() != QLatin1StringView("req"))
    return;
  // Requests are recorded before the signal is emitted and before routing, so a slot connected to
  // requestReceived already sees the request in the lists.
  m_rawRequests.append(text);
  m_requests.append(frame);
  const QString id = frame.value(QLatin1StringView("id")).toString();
  const QString method = frame.value(QLatin1StringView("method")).toString();
  const QJsonObject params = frame.value(QLatin1StringView("params")).toObject();
  emit requestReceived(method);

  // "connect" is always answered, even on an authenticated connection. The default "sessions.list"
  // payload lists one session under the canonical main key, such as "agent:ops:main" when the
  // default agent is "ops".
  if (method == QLatin1StringView("connect"))
    answerConnect(client, id, params);
  else if (!client.authenticated)
    refuse(client.socket, id, QStringLiteral("NOT_CONNECTED"), QStringLiteral("connect first"));
  else if (method == QLatin1StringView("sessions.list") && m_sessionsOk)
    answer(client.socket, id,
           m_sessionsPayload.value_or(
               QJsonObject{{QStringLiteral("sessions"),
                            QJsonArray{QJsonObject{{QStringLiteral("key"), canonicalKey(QStringLiteral("main"))}}}}}));
  else if (method == QLatin1StringView("sessions.list"))
    refuse(client.socket, id, QStringLiteral("UNAVAILABLE"), QStringLiteral("sessions are unavailable"));
  else if (method == QLatin1StringView("chat.send"))
    startRun(client, id, params);
  else if (method == QLatin1StringView("chat.abort"))
    abortRuns(client, id, params);
  else
    refuse(client.socket, id, QStringLiteral("INVALID_REQUEST"), QStringLiteral("unknown method"));
}

// The proof a device gives: the token, the challenge's nonce, an id that is its public key's
// digest, and a signature of all that by that key.
void FakeGateway::answerConnect(Client &client, const QString &id, const QJsonObject &params)
{
  // Stalled: the request goes unanswered and the connection stays open.
  if (m_connectAnswer == ConnectAnswer::Stall)
    return;
  const QJsonObject device = params.value(QLatin1StringView("device")).toObject();
  const QJsonObject clientInfo = params.value(QLatin1StringView("client")).toObject();
  const QString token = params.value(QLatin1StringView("auth")).toObject().value(QLatin1StringView("token")).toString();
  const QString publicKey = device.value(QLatin1StringView("publicKey")).toString();
  const QString nonce = device.value(QLatin1StringView("nonce")).toString();
  QStringList scopes;
  for (const QJsonValue &scope : params.value(QLatin1StringView("scopes")).toArray())
    scopes.append(scope.toString());
  // The proof joins nine fields with "|", and the scopes with "," in the order they were sent,
  // e.g. "v2|dev|cli|ui|operator|a,b|12345|tok|n1". Reordering the scopes changes the text, so the
  // signature no longer verifies.
  const QString signedText = QStringList{QStringLiteral("v2"),
                                         device.value(QLatin1StringView("id")).toString(),
                                         clientInfo.value(QLatin1StringView("id")).toString(),
                                         clientInfo.value(QLatin1StringView("mode")).toString(),
                                         params.value(QLatin1StringView("role")).toString(),
                                         scopes.join(QLatin1Char(',')),
                                         QString::number(device.value(QLatin1StringView("signedAt")).toInteger()),
                                         token,
                                         nonce}
                                 .join(QLatin1Char('|'));

  // The protocol range is checked before the proof. With protocol 3, a connect offering 4 to 5 is
  // refused and closed with code 1002, even when its proof is good.
  if (params.value(QLatin1StringView("minProtocol")).toInt() > m_protocol ||
      params.value(QLatin1StringView("maxProtocol")).toInt() < m_protocol) {
    const QString mismatch = QStringLiteral("protocol mismatch: this gateway speaks protocol %1").arg(m_protocol);
    m_rejections.append(mismatch);
    refuse(client.socket, id, QStringLiteral("INVALID_REQUEST"), mismatch);
    client.socket->close(QWebSocketProtocol::CloseCodeProtocolError, mismatch);
    return;
  }
  QString refusal;
  // Only the first failing check is reported. A connect with both a wrong token and a bad
  // signature records only the token mismatch.
  if (token != m_token)
    refusal = QStringLiteral("unauthorized: gateway token mismatch");
  else if (nonce != client.nonce)
    refusal = QStringLiteral("device nonce mismatch");
  else if (device.value(QLatin1StringView("id")).toString() != deviceIdOf(publicKey))
    refusal = QStringLiteral("device id does not match its public key");
  else if (!verifyEd25519(publicKey, signedText, device.value(QLatin1StringView("signature")).toString()))
    refusal = QStringLiteral("device signature invalid");

  // A refused proof is answered UNAUTHORIZED and the connection is closed with code 1008. Its
  // reason is kept for rejections().
  if (!refusal.isEmpty()) {
    m_rejections.append(refusal);
    refuse(client.socket, id, QStringLiteral("UNAUTHORIZED"), refusal);
    client.socket->close(QWebSocketProtocol::CloseCodePolicyViolated, refusal);
    return;
  }
  client.authenticated = true;
  QJsonObject hello{{QStringLiteral("type"), QStringLiteral("hello-ok")},
                    {QStringLiteral("protocol"), m_protocol},
                    {QStringLiteral("policy"), QJsonObject{{QStringLiteral("tickIntervalMs"), 30000}}}};
  // The session defaults are added only when a default agent is set.
  if (!m_defaultAgent.isEmpty())
    hello.insert(QStringLiteral("snapshot"),
                 QJsonObject{{QStringLiteral("sessionDefaults"),
                              QJsonObject{{QStringLiteral("defaultAgentId"), m_defaultAgent},
                                          {QStringLiteral("mainKey"), QStringLiteral("main")},
                                          {QStringLiteral("mainSessionKey"), canonicalKey(QStringLiteral("main"))},
                                          {QStringLiteral("scope"), QStringLiteral("per-sender")}}}});
  answer(client.socket, id, hello);
}

// The main session's aliases ("main", "agent:main:main", "agent:<default>:main") all name the
// default agent's main session.
QString FakeGateway::canonicalKey(const QString &sessionKey) const
{
  // With default agent "ops", the keys "main", "agent:main:main" and "agent:ops:main" all become
  // "agent:ops:main", while "agent:main:other" passes through unchanged. With none set, the three
  // aliases become "agent:main:main".
  const QString agent = m_defaultAgent.isEmpty() ? QStringLiteral("main") : m_defaultAgent;
  const QString main = QStringLiteral("agent:%1:main").arg(agent);
  if (sessionKey == QLatin1StringView("main") || sessionKey == QLatin1StringView("agent:main:main") ||
      sessionKey == main)
    return main;
  return sessionKey;
}

void FakeGateway::startRun(Client &client, const QString &id, const QJsonObject &params)
{
  const QString message = params.value(QLatin1StringView("message")).toString();
  const QString requestedKey = params.value(QLatin1StringView("sessionKey")).toString();
  const QString sessionKey = canonicalKey(requestedKey);
  // Queued replies go first, in order; only when none is queued is one built from the message
  // text.
  ScriptedReply reply = m_replies.isEmpty() ? m_defaultReply(message) : m_replies.takeFirst();
  // A negative count in the reply defers to the gateway-wide setting.
  if (reply.dropAfterDeltas < 0)
    reply.dropAfterDeltas = m_dropAfterDeltas;
  // The run id is the script's own, else the message's idempotency key, else "run-N" from a
  // counter shared with follow-ups.
  if (reply.runId.isEmpty())
    reply.runId = params.value(QLatin1StringView("idempotencyKey")).toString();
  if (reply.runId.isEmpty())
    reply.runId = QStringLiteral("run-%1").arg(++m_runCounter);
  // With an answer that is neither Reject nor Accept, no response is sent, yet the reply below
  // still streams.
  if (reply.answer == ScriptedReply::Answer::Reject)
    refuse(client.socket, id, QStringLiteral("INVALID_REQUEST"), reply.rejection);
  else if (reply.answer == ScriptedReply::Answer::Accept)
    answer(client.socket, id,
           QJsonObject{{QStringLiteral("runId"), reply.runId}, {QStringLiteral("status"), QStringLiteral("started")}});

  // With the default 250 ms window, a message arriving 100 ms after the last reply on this
  // connection and session ended becomes a follow-up, while one arriving 300 ms after runs
  // normally. A session that has never ended a reply has no entry, so its message runs normally.
  const auto lastEnded = m_lastEnded.constFind({client.socket.data(), sessionKey});
  if (reply.answer != ScriptedReply::Answer::Reject && m_followUpWindow.count() > 0 &&
      lastEnded != m_lastEnded.cend() && !lastEnded->hasExpired(m_followUpWindow.count())) {
    // Queued as a follow-up: the message's own run ends empty, the reply comes under another id.
    client.socket->sendTextMessage(
        compact(eventFrame(QStringLiteral("chat"), {{QStringLiteral("runId"), reply.runId},
                                                    {QStringLiteral("sessionKey"), sessionKey},
                                                    {QStringLiteral("seq"), 1},
                                                    {QStringLiteral("state"), QStringLiteral("final")}})));
    reply.runId = QStringLiteral("followup-%1").arg(++m_runCounter);
    ++m_followUpCount;
    // The 20 ms delay makes the empty final reach the client before the follow-up's first delta.
    QTimer::singleShot(20, this,
                       [this, socket = QPointer(client.socket), sessionKey, requestedKey, reply = std::move(reply)] {
                         if (socket)
                           startStreaming(socket, sessionKey, reply, requestedKey);
                       });
    return;
  }
  startStreaming(client.socket, sessionKey, std::move(reply), requestedKey);
}

void FakeGateway::startStreaming(QWebSocket *socket, const QString &sessionKey, ScriptedReply reply,
                                 const QString &requestedKey)
{
  auto run = std::make_shared<Run>();
  run->socket = socket;
  run->sessionKey = sessionKey;
  // An empty requested key, as on the "/raw" path, leaves aborts to match the session key alone.
  run->requestedKey = requestedKey.isEmpty() ? sessionKey : requestedKey;
  // The fallback id covers callers such as "/raw", whose script may carry no run id.
  run->runId = reply.runId.isEmpty() ? QStringLiteral("run-%1").arg(++m_runCounter) : reply.runId;
  run->script = std::move(reply);
  m_runs.append(run);
  run->timer.setInterval(run->script.interval);
  connect(&run->timer, &QTimer::timeout, this, [this, weak = std::weak_ptr<Run>(run)] {
    if (const auto run = weak.lock())
      step(*run);
  });
  // Without a first delay, the first frame still comes one interval after the start, because the
  // timer does not fire on start.
  if (run->script.firstDelay.count() <= 0) {
    run->timer.start();
    return;
  }
  // The delayed start is skipped when the run was removed or aborted in the meantime.
  QTimer::singleShot(run->script.firstDelay, this, [weak = std::weak_ptr<Run>(run)] {
    if (const auto run = weak.lock(); run && !run->finished)
      run->timer.start();
  });
}

void FakeGateway::step(Run &run)
{
  // Over the backlog limit, the tick is skipped with seq and next unchanged, so the same frame is
  // tried again on the next tick.
  if (!run.socket || run.socket->bytesToWrite() > writeBacklogLimit)
    return;
  QJsonObject payload{{QStringLiteral("runId"), run.runId},
                      {QStringLiteral("sessionKey"), run.sessionKey},
                      {QStringLiteral("seq"), ++run.seq}};
  // One delta is sent per tick. With three deltas, ticks one to three send seq 1 to 3, and tick
  // four sends the ending as seq 4.
  if (run.next < run.script.deltaCount()) {
    payload.insert(QStringLiteral("state"), QStringLiteral("delta"));
    payload.insert(QStringLiteral("message"), run.script.delta(run.next++));
    run.socket->sendTextMessage(compact(eventFrame(QStringLiteral("chat"), payload)));
    // The comparison runs after next has grown, so 2 closes after the second delta. Zero, -1 or a
    // count beyond the deltas never matches.
    if (run.next == run.script.dropAfterDeltas) {
      // Closed right behind the frames it sent, so they arrive first (an abort could lose them).
      run.timer.stop();
      // The run is not finished here; the connection's disconnected handler removes it.
      run.socket->close(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("dropped by the stand-in"));
    }
    return;
  }
  switch (run.script.ending) {
  case ScriptedReply::Ending::Final:
    payload.insert(QStringLiteral("state"), QStringLiteral("final"));
    // Without a final message, the final frame carries no message.
    if (run.script.finalMessage)
      payload.insert(QStringLiteral("message"), *run.script.finalMessage);
    break;
  case ScriptedReply::Ending::Error:
    payload.insert(QStringLiteral("state"), QStringLiteral("error"));
    if (!run.script.errorMessage.isEmpty())
      payload.insert(QStringLiteral("errorMessage"), run.script.errorMessage);
    break;
  case ScriptedReply::Ending::None:
    run.timer.stop(); // waits for an abort
    return;
  }
  run.socket->sendTextMessage(compact(eventFrame(QStringLiteral("chat"), payload)));
  finishRun(run);
}

void FakeGateway::finishRun(Run &run)
{
  run.finished = true;
  // The entry is keyed by the canonical session key, so aliases share one window. operator[]
  // creates a missing entry, and start() stamps the time of this ending.
  m_lastEnded[{run.socket.data(), run.sessionKey}].start();
  run.timer.stop();
  // Later: this may run inside the run's own timer.
  QTimer::singleShot(0, this,
                     [this, target = &run] { m_runs.removeIf([&](const auto &r) { return r.get() == target; }); });
}

// Without a run id, every run of the session stops.
void FakeGateway::abortRuns(Client &client, const QString &id, const QJsonObject &params)
{
  // A run matches by its canonical key or by the key its message was sent to, so aborting "main"
  // stops a run that is streaming under "agent:ops:main".
  const QString sessionKey = params.value(QLatin1StringView("sessionKey")).toString();
  const QJsonValue runId = params.value(QLatin1StringView("runId"));
  // The abort is acknowledged first, whether or not any run matches.
  answer(client.socket, id, QJsonObject{{QStringLiteral("aborted"), true}});
  for (const auto &run : std::as_const(m_runs)) {
    if (run->finished || run->socket != client.socket ||
        (run->sessionKey != sessionKey && run->requestedKey != sessionKey))
      continue;
    if (!runId.isUndefined() && runId.toString() != run->runId)
      continue;
    // Unlike the step() frames, the aborted frame carries no seq.
    run->socket->sendTextMessage(
        compact(eventFrame(QStringLiteral("chat"), {{QStringLiteral("runId"), run->runId},
                                                    {QStringLiteral("sessionKey"), run->sessionKey},
                                                    {QStringLiteral("state"), QStringLiteral("aborted")}})));
    // finishRun defers the removal from m_runs, so this loop over the list is not disturbed.
    finishRun(*run);
  }
}

// A null socket means the client's socket has already been deleted, so nothing is sent.
void FakeGateway::answer(QWebSocket *socket, const QString &id, const QJsonValue &payload)
{
  if (socket)
    socket->sendTextMessage(compact({{QStringLiteral("type"), QStringLiteral("res")},
                                     {QStringLiteral("id"), id},
                                     {QStringLiteral("ok"), true},
                                     {QStringLiteral("payload"), payload}}));
}

void FakeGateway::refuse(QWebSocket *socket, const QString &id, const QString &code, const QString &message)
{
  if (socket)
    socket->sendTextMessage(compact({{QStringLiteral("type"), QStringLiteral("res")},
                                     {QStringLiteral("id"), id},
                                     {QStringLiteral("ok"), false},
                                     {QStringLiteral("error"), QJsonObject{{QStringLiteral("code"), code},
                                                                           {QStringLiteral("message"), message}}}}));
}

// Every listed client receives the text, authenticated or not, "/raw" connections included.
void FakeGateway::sendToAll(const QString &text)
{
  for (const auto &client : std::as_const(m_clients)) {
    if (client->socket)
      client->socket->sendTextMessage(text);
  }
}

void FakeGateway::sendBinaryToAll(const QByteArray &data)
{
  for (const auto &client : std::as_const(m_clients)) {
    if (client->socket)
      client->socket->sendBinaryMessage(data);
  }
}

// The payload goes out exactly as given; no run id or seq is added.
void FakeGateway::sendChatEvent(const QJsonObject &payload)
{
  sendToAll(compact(eventFrame(QStringLiteral("chat"), payload)));
}

// The disconnected handlers that follow each abort remove the clients and their runs.
void FakeGateway::dropConnections()
{
  for (const auto &client : std::as_const(m_clients)) {
    if (client->socket)
      client->socket->abort();
  }
}

} // namespace trelmane::gateway

#include "services/chat_service.h"

#include "core/fire_and_forget.h"
#include "services/device_identity_service.h"
#include "services/log_text.h"
#include "services/logging.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <algorithm>

using namespace std::chrono_literals;

namespace trelmane::services {
namespace {

// A few of the largest frames a reply grows to: the UI thread returns to its loop in between.
constexpr qint64 kReadBufferBytes = 1024 * 1024;

const QString clientId = QStringLiteral("openclaw-control-ui");
const QString clientMode = QStringLiteral("webchat");
const QString clientRole = QStringLiteral("operator");
const QStringList clientScopes{QStringLiteral("operator.admin"), QStringLiteral("operator.approvals"),
                               QStringLiteral("operator.pairing")};
constexpr qint64 gatewayRunTimeoutMs = 120000;

// The failure texts the user sees.
const QString notConnectedText = QStringLiteral("未连接");
const QString connectionLostText = QStringLiteral("连接已断开");
const QString requestTimeoutText = QStringLiteral("请求超时: ");
const QString cannotConnectText = QStringLiteral("无法连接到网关");
const QString sendFailedText = QStringLiteral("发送失败: ");
const QString unknownErrorText = QStringLiteral("未知错误");
const QString requestFailedText = QStringLiteral("请求失败");

// A wait ended by disconnect() or by the service going away: it ends without calling back.
struct Cancelled {
};

// A frame that cannot be handled: its text ends in the parse-error line.
class FrameError : public std::runtime_error
{
public:
  explicit FrameError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

QString platformName()
{
#if defined(Q_OS_WIN)
  return QStringLiteral("windows");
#elif defined(Q_OS_MACOS)
  return QStringLiteral("macos");
#else
  return QStringLiteral("linux");
#endif
}

QString newUuid()
{
  return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString replaceFirst(QString text, QLatin1StringView from, QLatin1StringView to)
{
  const qsizetype at = text.indexOf(from);
  return at < 0 ? text : text.replace(at, from.size(), to);
}

// Members of a frame by kind: absent or null gives the fallback, any other kind fails.
QString textMember(const QJsonObject &object, QLatin1StringView name, const QString &fallback = {})
{
  const QJsonValue value = object.value(name);
  if (value.isUndefined() || value.isNull())
    return fallback;
  if (!value.isString())
    throw FrameError(QStringLiteral("member \"%1\" is not text").arg(name));
  return value.toString();
}

bool boolMember(const QJsonObject &object, QLatin1StringView name)
{
  const QJsonValue value = object.value(name);
  if (value.isUndefined() || value.isNull())
    return false;
  if (!value.isBool())
    throw FrameError(QStringLiteral("member \"%1\" is not a boolean").arg(name));
  return value.toBool();
}

QJsonObject objectMember(const QJsonObject &object, QLatin1StringView name)
{
  const QJsonValue value = object.value(name);
  if (value.isUndefined() || value.isNull())
    return {};
  if (!value.isObject())
    throw FrameError(QStringLiteral("member \"%1\" is not an object").arg(name));
  return value.toObject();
}

// The `message` of a response's `error` object, else the fallback.
QString errorText(const QJsonObject &response, const QString &fallback)
{
  const QJsonValue message = response.value(QLatin1StringView("error")).toObject().value(QLatin1StringView("message"));
  return message.isString() ? message.toString() : fallback;
}

// A member's value as it stood in the frame: text as it is, anything else as JSON.
QString jsonText(const QJsonValue &value)
{
  if (value.isString())
    return value.toString();
  if (value.isUndefined())
    return {};
  return QString::fromUtf8(core::jsonText(value));
}

QString flag(bool value)
{
  return value ? QStringLiteral("true") : QStringLiteral("false");
}

// A session of an agent that is not a scheduled job's ("agent:<id>:cron:<job>") nor a group
// chat's or a channel's ("agent:<id>:<channel>:group:<peer>"): the user's messages belong in
// none of those.
bool isOwnerSession(const QString &key)
{
  const QStringList parts = key.split(u':');
  if (parts.size() >= 3 && parts[2] == QLatin1StringView("cron"))
    return false;
  return !(parts.size() >= 5 && (parts[3] == QLatin1StringView("group") || parts[3] == QLatin1StringView("channel")));
}

} // namespace

// A message sent this soon after the session's previous run ended may be queued by the gateway.
constexpr qint64 queuedWindowMs = 2000;

struct ChatService::Response {
  QJsonObject frame;
  std::optional<QString> failure;
  bool cancelled = false;
};

struct ChatService::RunEnd {
  enum Kind { ByEvent, Failed, Cancelled } kind = ByEvent;
  QString failure;
};

// One message being answered: its session, its own run id and the reply so far.
//
// The gateway runs a message under its idempotency key and names that run id in its answer, so
// a run is pinned from the start and never takes up events of another send's run. A message the
// gateway receives while it is still closing the session's previous run is queued instead: its
// own run ends at once with an empty final, and the gateway answers it under a new run id of its
// own. A run sent while the session's previous run is still open (being stopped, say) or shortly
// after it ended, whose own run then ends empty, therefore waits a while for the first run id
// on the session that no send of this instance started, and follows it.
struct ChatService::Run {
  QString requestedKey; // the session it was sent to
  QString sessionKey;   // the session its events come under: the gateway's name of it
  QString pinnedRunId;
  QString sendRequestId;    // of its "chat.send"
  bool mayBeQueued = false; // sent while the session's previous run was open or right after it ended
  bool awaitingFollowUp = false;
  bool abortRequested = false;
  QTimer followUpTimer;
  models::ParsedContent lastContent;
  ContentCallback onDelta;
  ContentCallback onDone;
  ErrorCallback onError;
  quint64 listenerId = 0;
  bool ended = false; // its reply was handed over (onDone or onError)
  std::shared_ptr<core::Completion<RunEnd>> end = std::make_shared<core::Completion<RunEnd>>();
};

ChatService::ChatService(QString gatewayUrl, std::optional<QString> gatewayToken, ChatServiceSettings settings,
                         QObject *parent)
    : QObject(parent), m_gatewayUrl(std::move(gatewayUrl)), m_gatewayToken(std::move(gatewayToken)),
      m_settings(settings)
{
}

ChatService::~ChatService()
{
  disconnect();
}

QCoro::Task<bool> ChatService::connect()
{
  if (m_state == GatewayConnectionState::Connected)
    co_return true;
  if (m_state != GatewayConnectionState::Disconnected) {
    const auto attempt = m_connectCompleter;
    if (!attempt)
      co_return false;
    // The attempt in progress bounds itself.
    co_return (co_await core::Completion<bool>::wait(attempt, -1ms)).value_or(false);
  }
  m_state = GatewayConnectionState::Connecting;
  m_mainSessionKey.clear();
  m_defaultAgentId.clear();
  m_connectCompleter = std::make_shared<core::Completion<bool>>();
  co_return co_await openAndAuthenticate(m_connectCompleter);
}

QCoro::Task<bool> ChatService::openAndAuthenticate(std::shared_ptr<core::Completion<bool>> attempt)
{
  QPointer self(this);
  const QString address =
      replaceFirst(replaceFirst(m_gatewayUrl, QLatin1StringView("https://"), QLatin1StringView("wss://")),
                   QLatin1StringView("http://"), QLatin1StringView("ws://"));
  qCInfo(lcChatService).noquote() << "[ChatService] Connecting to " + address;
  const QUrl url(address, QUrl::StrictMode);
  if (!url.isValid() || (url.scheme() != QLatin1StringView("ws") && url.scheme() != QLatin1StringView("wss")) ||
      url.host().isEmpty()) {
    qCWarning(lcChatService).noquote() << "[ChatService] Connect failed: the gateway address is malformed";
    _handleDisconnect();
    co_return false;
  }

  QString origin = m_gatewayUrl;
  origin.remove(QRegularExpression(QStringLiteral("/+$")));
  auto *socket = new QWebSocket(origin, QWebSocketProtocol::VersionLatest, this);
  // QWebSocket hands over every frame it has buffered in one go: with an unbounded buffer a
  // fast stream of large replies would keep the UI thread busy for as long as its backlog.
  socket->setReadBufferSize(kReadBufferBytes);
  m_channel = socket;
  auto opened = std::make_shared<core::Completion<QString>>(); // empty when open, else the failure
  m_opening = opened;
  subscribe(socket, opened);
  socket->open(url);

  const std::optional<QString> open = co_await core::Completion<QString>::wait(opened, m_settings.openTimeout);
  if (!self || attempt->isComplete()) // disconnected meanwhile
    co_return attempt->result().value_or(false);
  m_opening.reset();
  if (!open) {
    qCWarning(lcChatService).noquote() << "[ChatService] Connection timeout";
    _handleDisconnect();
    co_return false;
  }
  if (!open->isEmpty()) {
    qCWarning(lcChatService).noquote() << "[ChatService] Connect failed: " + *open;
    _handleDisconnect();
    co_return false;
  }

  const std::optional<bool> hello = co_await core::Completion<bool>::wait(attempt, m_settings.helloTimeout);
  if (!self)
    co_return false;
  if (!hello) {
    qCWarning(lcChatService).noquote() << "[ChatService] Connection timeout";
    _handleDisconnect();
    co_return false;
  }
  co_return *hello;
}

// Frames are taken from the start: the challenge may come before the opening attempt resumes.
// Until the socket is open, its failures end the opening instead.
void ChatService::subscribe(QWebSocket *socket, std::shared_ptr<core::Completion<QString>> opened)
{
  QObject::connect(socket, &QWebSocket::connected, this, [opened] {
    opened->complete({});
    qCInfo(lcChatService).noquote() << "[ChatService] WebSocket ready, waiting for challenge...";
  });
  QObject::connect(socket, &QWebSocket::textMessageReceived, this, &ChatService::_onMessage);
  QObject::connect(socket, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray &frame) {
    qCWarning(lcChatService).noquote() << QStringLiteral("[ChatService] Parse error: a binary frame, raw: ") +
                                              frameForLog(QString::fromUtf8(frame),
                                                          {m_gatewayToken.value_or(QString())});
  });
  QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this, socket, opened] {
    if (opened->complete(socket->errorString()) || !opened->result()->isEmpty() || socket != m_channel)
      return;
    qCWarning(lcChatService).noquote() << "[ChatService] WebSocket error: " + socket->errorString();
    _handleDisconnect();
  });
  QObject::connect(socket, &QWebSocket::disconnected, this, [this, socket, opened] {
    const QString reason = socket->error() == QAbstractSocket::UnknownSocketError
                               ? QStringLiteral("the gateway closed the connection")
                               : socket->errorString();
    if (opened->complete(reason) || !opened->result()->isEmpty() || socket != m_channel)
      return;
    qCInfo(lcChatService).noquote() << "[ChatService] WebSocket closed";
    _handleDisconnect();
  });
}

void ChatService::disconnect()
{
  releaseChannel(true);
  m_state = GatewayConnectionState::Disconnected;
  endWaiting(std::nullopt);
  m_eventListeners.clear();
  if (m_connectCompleter)
    m_connectCompleter->complete(false);
}

void ChatService::_handleDisconnect()
{
  m_state = GatewayConnectionState::Disconnected;
  releaseChannel(false);
  endWaiting(connectionLostText);
  if (m_connectCompleter)
    m_connectCompleter->complete(false);
}

// The socket is let go of in full: its signals, its connection and the object itself (later:
// this may run inside one of its own signals).
void ChatService::releaseChannel(bool closeNormally)
{
  // An opening still waited for ends now, not at its time limit.
  if (const auto opening = std::exchange(m_opening, nullptr))
    opening->complete(QStringLiteral("the connection was closed"));
  QWebSocket *socket = m_channel;
  m_channel = nullptr;
  if (!socket)
    return;
  QObject::disconnect(socket, nullptr, this, nullptr);
  if (closeNormally)
    socket->close();
  else
    socket->abort();
  socket->deleteLater();
}

void ChatService::endWaiting(const std::optional<QString> &failure)
{
  const auto pending = std::exchange(m_pendingRequests, {});
  for (const auto &response : pending)
    response->complete(failure ? Response{{}, failure, false} : Response{{}, std::nullopt, true});
  for (const auto &run : std::as_const(m_runs))
    run->end->complete(failure ? RunEnd{RunEnd::Failed, *failure} : RunEnd{RunEnd::Cancelled, {}});
}

QString ChatService::_nextReqId()
{
  return QStringLiteral("req-") + QString::number(++m_requestCounter);
}

void ChatService::_send(const OrderedJson &frame)
{
  const QString text = QString::fromUtf8(frame.serialize());
  qCDebug(lcChatService).noquote() << "[ChatService] → " + frameForLog(text, {m_gatewayToken.value_or(QString())});
  if (m_channel)
    m_channel->sendTextMessage(text);
}

QCoro::Task<QJsonObject> ChatService::_sendRequest(QString method, OrderedJson params, QString id)
{
  if (!m_channel)
    throw ChatServiceError(notConnectedText);
  if (id.isEmpty())
    id = _nextReqId();
  auto response = std::make_shared<core::Completion<Response>>();
  m_pendingRequests.insert(id, response);
  _send(OrderedJson::object({{QStringLiteral("type"), "req"},
                             {QStringLiteral("id"), id},
                             {QStringLiteral("method"), method},
                             {QStringLiteral("params"), std::move(params)}}));
  QPointer self(this);
  const auto limit = method == QLatin1StringView("chat.send") ? m_settings.sendTimeout : m_settings.requestTimeout;
  const std::optional<Response> outcome = co_await core::Completion<Response>::wait(response, limit);
  if (!outcome) {
    if (self && m_pendingRequests.value(id) == response)
      m_pendingRequests.remove(id);
    throw ChatServiceError(requestTimeoutText + method);
  }
  if (outcome->cancelled)
    throw Cancelled{};
  if (outcome->failure)
    throw ChatServiceError(*outcome->failure);
  co_return outcome->frame;
}

void ChatService::_onMessage(const QString &text)
{
  try {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
      throw FrameError(error.errorString());
    if (!document.isObject())
      throw FrameError(QStringLiteral("the frame is not a JSON object"));
    const QJsonObject frame = document.object();
    const QJsonValue type = frame.value(QLatin1StringView("type"));
    if (type == QJsonValue(QLatin1StringView("event")))
      _handleEvent(frame);
    else if (type == QJsonValue(QLatin1StringView("res")))
      _handleResponse(frame);
    else
      qCInfo(lcChatService).noquote() << "[ChatService] Unknown frame type: " + jsonText(type);
  } catch (const std::exception &e) {
    qCWarning(lcChatService).noquote() << "[ChatService] Parse error: " + QString::fromUtf8(e.what()) +
                                              ", raw: " + frameForLog(text, {m_gatewayToken.value_or(QString())});
  }
}

void ChatService::_handleEvent(const QJsonObject &frame)
{
  const QString name = textMember(frame, QLatin1StringView("event"));
  const QJsonObject payload = objectMember(frame, QLatin1StringView("payload"));
  qCDebug(lcChatService).noquote() << "[ChatService] Event: " + name;
  if (name == QLatin1StringView("connect.challenge")) {
    // Only the opening attempt answers a challenge: one connect request per connection.
    if (m_state != GatewayConnectionState::Connecting)
      return;
    const QString nonce = textMember(payload, QLatin1StringView("nonce"));
    m_state = GatewayConnectionState::Authenticating;
    core::fireAndForget(_authenticateWithDevice(nonce));
    return;
  }
  // A copy: a listener may remove itself while being called.
  const auto listeners = m_eventListeners.value(name);
  for (const auto &[id, listener] : listeners)
    listener(payload);
}

QCoro::Task<> ChatService::_authenticateWithDevice(QString nonce)
{
  QPointer self(this);
  const auto attempt = m_connectCompleter;
  qCInfo(lcChatService).noquote() << "[ChatService] Authenticating with device identity...";
  std::optional<QString> failure;
  try {
    DeviceIdentityService &identities =
        m_settings.identities ? *m_settings.identities : DeviceIdentityService::shared();
    const DeviceIdentity identity = co_await identities.getOrCreate();
    if (!self || m_connectCompleter != attempt || m_state != GatewayConnectionState::Authenticating)
      co_return; // the attempt ended while the identity was read
    const qint64 signedAt = QDateTime::currentMSecsSinceEpoch();
    const QString token = m_gatewayToken.value_or(QString());
    const QString signedText = QStringList{QStringLiteral("v2"),
                                           identity.id(),
                                           clientId,
                                           clientMode,
                                           clientRole,
                                           clientScopes.join(QLatin1Char(',')),
                                           QString::number(signedAt),
                                           token,
                                           nonce}
                                   .join(QLatin1Char('|'));
    const QString signature = identity.sign(signedText);
    m_connectRequestId = _nextReqId();
    std::vector<OrderedJson> scopes(clientScopes.cbegin(), clientScopes.cend());
    _send(OrderedJson::object(
        {{QStringLiteral("type"), "req"},
         {QStringLiteral("id"), m_connectRequestId},
         {QStringLiteral("method"), "connect"},
         {QStringLiteral("params"),
          OrderedJson::object({
              {QStringLiteral("minProtocol"), 3},
              {QStringLiteral("maxProtocol"), 3},
              {QStringLiteral("client"), OrderedJson::object({{QStringLiteral("id"), clientId},
                                                              {QStringLiteral("version"), "control-ui"},
                                                              {QStringLiteral("platform"), platformName()},
                                                              {QStringLiteral("mode"), clientMode},
                                                              {QStringLiteral("instanceId"), newUuid()}})},
              {QStringLiteral("role"), clientRole},
              {QStringLiteral("scopes"), OrderedJson::array(std::move(scopes))},
              {QStringLiteral("device"), OrderedJson::object({{QStringLiteral("id"), identity.id()},
                                                              {QStringLiteral("publicKey"), identity.publicKey()},
                                                              {QStringLiteral("signature"), signature},
                                                              {QStringLiteral("signedAt"), signedAt},
                                                              {QStringLiteral("nonce"), nonce}})},
              {QStringLiteral("caps"), OrderedJson::array({"tool-events"})},
              {QStringLiteral("auth"), OrderedJson::object({{QStringLiteral("token"), token}})},
          })}}));
  } catch (const std::exception &e) {
    failure = QString::fromUtf8(e.what());
  }
  if (failure && self && m_connectCompleter == attempt) {
    qCWarning(lcChatService).noquote() << "[ChatService] Device auth failed: " + *failure;
    _handleDisconnect();
  }
}

void ChatService::_handleResponse(const QJsonObject &frame)
{
  const QString id = textMember(frame, QLatin1StringView("id"));
  const bool ok = boolMember(frame, QLatin1StringView("ok"));
  qCDebug(lcChatService).noquote() << "[ChatService] Response id=" + id + " ok=" + flag(ok);
  if (m_state == GatewayConnectionState::Authenticating && !id.isEmpty() && id == m_connectRequestId) {
    const QJsonValue payload = frame.value(QLatin1StringView("payload"));
    if (ok && payload.toObject().value(QLatin1StringView("type")) == QJsonValue(QLatin1StringView("hello-ok"))) {
      qCInfo(lcChatService).noquote() << "[ChatService] ✅ Authenticated";
      const QJsonObject defaults =
          payload[QLatin1StringView("snapshot")][QLatin1StringView("sessionDefaults")].toObject();
      m_mainSessionKey = defaults.value(QLatin1StringView("mainSessionKey")).toString().trimmed();
      m_defaultAgentId = defaults.value(QLatin1StringView("defaultAgentId")).toString().trimmed();
      m_state = GatewayConnectionState::Connected;
      m_connectCompleter->complete(true);
    } else if (!ok) {
      // Refused: the attempt ends now rather than at its time limit.
      qCWarning(lcChatService).noquote() << "[ChatService] Connect rejected: " + errorText(frame, requestFailedText);
      _handleDisconnect();
    }
    return;
  }
  if (const auto pending = m_pendingRequests.take(id)) {
    pinStartedRun(id, frame);
    pending->complete(Response{frame, std::nullopt, false});
  }
}

quint64 ChatService::addEventListener(const QString &event, EventListener listener)
{
  const quint64 id = ++m_listenerCounter;
  m_eventListeners[event].append({id, std::move(listener)});
  return id;
}

void ChatService::removeEventListener(const QString &event, quint64 listenerId)
{
  const auto found = m_eventListeners.find(event);
  if (found == m_eventListeners.end())
    return;
  found->removeIf([listenerId](const auto &entry) { return entry.first == listenerId; });
}

QCoro::Task<QString> ChatService::resolveSessionKey()
{
  QString fallback = QString::fromLatin1(defaultSessionKey);
  if (m_state != GatewayConnectionState::Connected)
    co_return fallback;
  // The gateway knows its main session: under another default agent, or another main key, the
  // usual name is only an alias of it.
  if (!m_mainSessionKey.isEmpty()) {
    qCInfo(lcChatService).noquote() << "[ChatService] Resolved session: " + m_mainSessionKey;
    co_return m_mainSessionKey;
  }
  if (!m_defaultAgentId.isEmpty())
    fallback = QStringLiteral("agent:%1:main").arg(m_defaultAgentId);
  try {
    const QString method = QStringLiteral("sessions.list");
    OrderedJson params = OrderedJson::object();
    const QJsonObject response = co_await _sendRequest(method, std::move(params));
    const bool ok = response.value(QLatin1StringView("ok")).toBool();
    qCInfo(lcChatService).noquote() << "[ChatService] sessions.list ok=" + flag(ok);
    if (!ok)
      co_return fallback;
    const QJsonValue payload = response.value(QLatin1StringView("payload"));
    const QJsonArray sessions =
        payload.isArray() ? payload.toArray() : payload.toObject().value(QLatin1StringView("sessions")).toArray();
    QString resolved;
    for (const QJsonValue &entry : sessions) {
      const QJsonObject session = entry.toObject();
      QJsonValue key = session.value(QLatin1StringView("key"));
      if (key.isUndefined() || key.isNull())
        key = session.value(QLatin1StringView("sessionKey"));
      if (!key.isString())
        continue;
      const QString listed = key.toString();
      if (listed == fallback) {
        resolved = listed;
        break;
      }
      if (resolved.isEmpty() && listed.startsWith(QLatin1StringView("agent:main:")) && isOwnerSession(listed))
        resolved = listed;
    }
    if (!resolved.isEmpty()) {
      qCInfo(lcChatService).noquote() << "[ChatService] Resolved session: " + resolved;
      co_return resolved;
    }
  } catch (const Cancelled &) {
  } catch (const std::exception &e) {
    qCWarning(lcChatService).noquote() << "[ChatService] resolveSessionKey error: " + QString::fromUtf8(e.what());
  }
  co_return fallback;
}

QCoro::Task<> ChatService::sendChatMessage(QString message, QString sessionKey, ContentCallback onDelta,
                                           ContentCallback onDone, ErrorCallback onError)
{
  QPointer self(this);
  if (m_state != GatewayConnectionState::Connected) {
    const bool connected = co_await connect();
    if (!self)
      co_return;
    if (!connected) {
      onError(cannotConnectText);
      co_return;
    }
  }
  auto run = std::make_shared<Run>();
  run->requestedKey = sessionKey;
  run->sessionKey = sessionKey;
  run->onDelta = std::move(onDelta);
  run->onDone = std::move(onDone);
  run->onError = std::move(onError);
  run->listenerId =
      addEventListener(QStringLiteral("chat"), [this, run](const QJsonObject &payload) { onChatEvent(run, payload); });
  const auto lastEnded = m_lastRunEnded.constFind(sessionKey);
  const bool previousOpen = std::any_of(m_runs.cbegin(), m_runs.cend(), [&sessionKey](const auto &other) {
    return other->requestedKey == sessionKey && !other->ended;
  });
  run->mayBeQueued = previousOpen || (lastEnded != m_lastRunEnded.cend() && !lastEnded->hasExpired(queuedWindowMs));
  run->pinnedRunId = newUuid();
  m_claimedRunIds.insert(run->pinnedRunId);
  m_runs.append(run);

  std::optional<QString> failure;
  try {
    qCInfo(lcChatService).noquote() << "[ChatService] Sending chat.send: sessionKey=" + sessionKey;
    // Named before the co_await (GCC 12: see the README).
    const QString method = QStringLiteral("chat.send");
    OrderedJson params = OrderedJson::object({{QStringLiteral("sessionKey"), sessionKey},
                                              {QStringLiteral("message"), message},
                                              {QStringLiteral("deliver"), true},
                                              {QStringLiteral("timeoutMs"), gatewayRunTimeoutMs},
                                              {QStringLiteral("idempotencyKey"), run->pinnedRunId}});
    run->sendRequestId = _nextReqId();
    const QJsonObject response = co_await _sendRequest(method, std::move(params), run->sendRequestId);
    const bool ok = response.value(QLatin1StringView("ok")).toBool();
    qCInfo(lcChatService).noquote() << "[ChatService] chat.send response ok=" + flag(ok);
    if (!ok)
      qCWarning(lcChatService).noquote() << "[ChatService] chat.send rejected: " +
                                                errorText(response, requestFailedText) +
                                                ", ignoring — waiting for events (WebUI behavior)";
    if (!self)
      co_return;
    const std::optional<RunEnd> end = co_await core::Completion<RunEnd>::wait(run->end, m_settings.replyTimeout);
    if (!self)
      co_return;
    if (!end && (run->lastContent.isEmpty() || run->abortRequested)) {
      endRun(run, RunEnd{});
      run->onDone(run->lastContent);
    } else if (!end) {
      // Cut off in the middle: it is no whole reply, and says so below what came.
      failure = requestTimeoutText + method;
    } else if (end->kind == RunEnd::Failed) {
      failure = end->failure;
    }
  } catch (const Cancelled &) {
    // disconnect() or the service's end: nobody is waiting for this run any more
  } catch (const std::exception &e) {
    failure = QString::fromUtf8(e.what());
  }
  if (!self)
    co_return;
  if (failure) {
    qCWarning(lcChatService).noquote() << "[ChatService] chat.send error: " + *failure;
    // A run that already ended with its reply keeps it; the failure is only logged.
    if (!run->ended) {
      endRun(run, RunEnd{RunEnd::Failed, *failure});
      run->onError(sendFailedText + *failure);
    }
  }
  if (!run->ended)
    endRun(run, RunEnd{RunEnd::Cancelled, {}});
  m_runs.removeOne(run);
}

void ChatService::pinStartedRun(const QString &requestId, const QJsonObject &response)
{
  const auto found = std::find_if(m_runs.cbegin(), m_runs.cend(),
                                  [&requestId](const auto &run) { return run->sendRequestId == requestId; });
  if (found == m_runs.cend())
    return;
  const std::shared_ptr<Run> &run = *found;
  // The gateway names the run it started; it is the idempotency key unless it says otherwise.
  // Taken up here, not when the sender resumes a turn later: the run's first events may come
  // in the same read as this response.
  const QString startedRunId =
      textMember(response.value(QLatin1StringView("payload")).toObject(), QLatin1StringView("runId"));
  if (boolMember(response, QLatin1StringView("ok")) && !startedRunId.isEmpty() && startedRunId != run->pinnedRunId &&
      !run->awaitingFollowUp && !run->ended) {
    run->pinnedRunId = startedRunId;
    m_claimedRunIds.insert(startedRunId);
  }
}

void ChatService::endRun(const std::shared_ptr<Run> &run, RunEnd end)
{
  run->ended = true;
  m_lastRunEnded[run->requestedKey].start();
  run->awaitingFollowUp = false;
  run->followUpTimer.stop();
  removeEventListener(QStringLiteral("chat"), run->listenerId);
  run->end->complete(std::move(end));
}

void ChatService::onChatEvent(const std::shared_ptr<Run> &run, const QJsonObject &payload)
{
  const QString state = textMember(payload, QLatin1StringView("state"));
  const QString runId = textMember(payload, QLatin1StringView("runId"));
  const QJsonValue sessionKey = payload.value(QLatin1StringView("sessionKey"));
  const bool ownRun = !runId.isEmpty() && runId == run->pinnedRunId;
  if (!ownRun && sessionKey != QJsonValue(run->sessionKey))
    return;
  if (ownRun && sessionKey.isString() && sessionKey.toString() != run->sessionKey) {
    // The gateway runs the message in the session it maps the key to (the main session of
    // another default agent, say) and names that session in the run's events.
    run->sessionKey = sessionKey.toString();
    qCInfo(lcChatService).noquote() << "[ChatService] The run goes on in session " + run->sessionKey;
  }
  if (!runId.isEmpty() && runId != run->pinnedRunId) {
    // Only the gateway's follow-up of this message, never a run one of our sends started.
    if (!run->awaitingFollowUp || m_claimedRunIds.contains(runId))
      return;
    qCInfo(lcChatService).noquote() << "[ChatService] Following the gateway's follow-up run";
    run->awaitingFollowUp = false;
    run->followUpTimer.stop();
    run->pinnedRunId = runId;
    m_claimedRunIds.insert(runId);
  }

  if (state == QLatin1StringView("delta")) {
    models::ParsedContent content = models::parseMessageContent(payload.value(QLatin1StringView("message")));
    if (content.isEmpty())
      return;
    run->lastContent = std::move(content);
    run->onDelta(run->lastContent);
  } else if (state == QLatin1StringView("final")) {
    models::ParsedContent content = models::parseMessageContent(payload.value(QLatin1StringView("message")));
    if (!content.isEmpty())
      run->lastContent = std::move(content);
    if (run->lastContent.isEmpty() && run->mayBeQueued && !run->abortRequested && !run->awaitingFollowUp &&
        m_settings.followUpTimeout.count() > 0) {
      awaitFollowUp(run);
      return;
    }
    endRun(run, RunEnd{});
    run->onDone(run->lastContent);
  } else if (state == QLatin1StringView("error")) {
    QString message = textMember(payload, QLatin1StringView("errorMessage"));
    if (message.isEmpty())
      message = unknownErrorText;
    endRun(run, RunEnd{});
    run->onError(message);
  } else if (state == QLatin1StringView("aborted")) {
    endRun(run, RunEnd{});
    run->onDone(run->lastContent);
  }
}

void ChatService::awaitFollowUp(const std::shared_ptr<Run> &run)
{
  run->awaitingFollowUp = true;
  run->followUpTimer.setSingleShot(true);
  run->followUpTimer.setInterval(m_settings.followUpTimeout);
  QObject::connect(&run->followUpTimer, &QTimer::timeout, this, [this, weak = std::weak_ptr<Run>(run)] {
    const auto run = weak.lock();
    if (!run || run->ended)
      return;
    endRun(run, RunEnd{});
    run->onDone(run->lastContent);
  });
  run->followUpTimer.start();
}

QCoro::Task<> ChatService::abortChat(QString sessionKey)
{
  if (m_state != GatewayConnectionState::Connected)
    co_return;
  OrderedJson params = OrderedJson::object({{QStringLiteral("sessionKey"), sessionKey}});
  // The newest run of the session still waiting, by its own id; one still waiting for the
  // gateway's follow-up has no id to name yet, so the session's run is stopped.
  for (auto it = m_runs.crbegin(); it != m_runs.crend(); ++it) {
    const std::shared_ptr<Run> run = *it;
    if ((run->requestedKey == sessionKey || run->sessionKey == sessionKey) && !run->ended) {
      run->abortRequested = true;
      if (run->awaitingFollowUp) {
        endRun(run, RunEnd{});
        run->onDone(run->lastContent);
      } else {
        params.add(QStringLiteral("runId"), run->pinnedRunId);
      }
      break;
    }
  }
  try {
    const QString method = QStringLiteral("chat.abort");
    const QJsonObject response = co_await _sendRequest(method, std::move(params));
    if (!response.value(QLatin1StringView("ok")).toBool())
      qCWarning(lcChatService).noquote() << "[ChatService] abort error: " + errorText(response, requestFailedText);
  } catch (const Cancelled &) {
  } catch (const std::exception &e) {
    qCWarning(lcChatService).noquote() << "[ChatService] abort error: " + QString::fromUtf8(e.what());
  }
}

} // namespace trelmane::services

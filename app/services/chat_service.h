// The client side of the OpenClaw gateway WebSocket protocol, version 3, for one claw's
// gateway: it opens the socket, answers the gateway's challenge with a connect request signed
// by the device identity, matches responses to requests, and hands the gateway's chat events
// to the run of the message being sent.
//
// Frames are one JSON object per text message: requests {type "req", id, method, params},
// responses {type "res", id, ok, payload, error}, events {type "event", event, payload}.
// Members the gateway sends beyond those used here, and events of other names, are ignored.
#pragma once

#include "core/completion.h"
#include "core/ordered_json.h"
#include "models/message_content.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWebSocket>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace trelmane::services {

using core::OrderedJson;

class DeviceIdentityService;

enum class GatewayConnectionState { Disconnected, Connecting, Authenticating, Connected };

// Every limit is a setting so that tests can shorten it.
struct ChatServiceSettings {
  std::chrono::milliseconds openTimeout{15000};    // the socket's opening handshake
  std::chrono::milliseconds helloTimeout{15000};   // "hello-ok", counted from the socket being open
  std::chrono::milliseconds requestTimeout{15000}; // the response to any request but "chat.send"
  std::chrono::milliseconds sendTimeout{120000};   // the response to "chat.send"
  std::chrono::milliseconds replyTimeout{120000};  // the end of the reply, counted from that response
  DeviceIdentityService *identities = nullptr;     // none: the process's own
  // How long a run whose own run ended empty waits for the gateway's follow-up run of it.
  std::chrono::milliseconds followUpTimeout{10000};
};

// A failure with its text as the caller shows it ("未连接", "连接已断开", "请求超时: chat.send").
class ChatServiceError : public std::runtime_error
{
public:
  explicit ChatServiceError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

class ChatService : public QObject
{
  Q_OBJECT
public:
  using EventListener = std::function<void(const QJsonObject &payload)>;
  using ContentCallback = std::function<void(const models::ParsedContent &)>;
  using ErrorCallback = std::function<void(const QString &)>;

  static constexpr const char *defaultSessionKey = "agent:main:main";

  ChatService(QString gatewayUrl, std::optional<QString> gatewayToken, ChatServiceSettings settings = {},
              QObject *parent = nullptr);
  // Ends every wait at once, without calling anyone back.
  ~ChatService() override;

  GatewayConnectionState state() const { return m_state; }

  // Opens and authenticates the connection; true once "hello-ok" came. A call while an
  // attempt runs joins it.
  QCoro::Task<bool> connect();
  // Closes the connection; requests and runs still waiting end at once and quietly.
  void disconnect();
  // The main session the gateway named in its "hello-ok"; else the main one it lists, else the
  // first "agent:main:" session it lists that is neither a scheduled job's nor a group chat's;
  // else "agent:main:main".
  QCoro::Task<QString> resolveSessionKey();
  // Sends one user message and streams the reply: onDelta with the reply so far, then onDone
  // with the whole reply or onError with a failure text, exactly once. Connects first when
  // needed. A reply that stops coming for the reply time-out ends with onDone when nothing came
  // or it was being stopped, and with onError when it was cut off in the middle.
  QCoro::Task<> sendChatMessage(QString message, QString sessionKey, ContentCallback onDelta, ContentCallback onDone,
                                ErrorCallback onError);
  // Asks the gateway to stop the newest run of the session.
  QCoro::Task<> abortChat(QString sessionKey);

  // Listeners of one event name, called in the order added; the id removes one again.
  quint64 addEventListener(const QString &event, EventListener listener);
  void removeEventListener(const QString &event, quint64 listenerId);

  // The connection, while there is one: for tests that check it is released.
  QWebSocket *channel() const { return m_channel; }

private:
  struct Response;
  struct Run;
  struct RunEnd;

  QCoro::Task<bool> openAndAuthenticate(std::shared_ptr<core::Completion<bool>> attempt);
  // The id is drawn here unless the caller drew it already (to know its response when it comes).
  QCoro::Task<QJsonObject> _sendRequest(QString method, OrderedJson params, QString id = {});
  void _send(const OrderedJson &frame);
  QString _nextReqId();
  void _onMessage(const QString &text);
  void _handleResponse(const QJsonObject &frame);
  void _handleEvent(const QJsonObject &frame);
  QCoro::Task<> _authenticateWithDevice(QString nonce);
  void _handleDisconnect();

  void subscribe(QWebSocket *socket, std::shared_ptr<core::Completion<QString>> opened);
  void releaseChannel(bool closeNormally);
  void onChatEvent(const std::shared_ptr<Run> &run, const QJsonObject &payload);
  // A "chat.send" response names the run the gateway started, taken up before any later frame.
  void pinStartedRun(const QString &requestId, const QJsonObject &response);
  void endRun(const std::shared_ptr<Run> &run, RunEnd end);
  // An empty final of the run's own id: the gateway may still answer under a follow-up run.
  void awaitFollowUp(const std::shared_ptr<Run> &run);
  // Ends what waits: pending requests and runs get the failure; none means quietly.
  void endWaiting(const std::optional<QString> &failure);

  const QString m_gatewayUrl;
  const std::optional<QString> m_gatewayToken;
  const ChatServiceSettings m_settings;

  QPointer<QWebSocket> m_channel;
  std::shared_ptr<core::Completion<QString>> m_opening; // the socket's opening, while it is awaited
  GatewayConnectionState m_state = GatewayConnectionState::Disconnected;
  qint64 m_requestCounter = 0;
  QHash<QString, std::shared_ptr<core::Completion<Response>>> m_pendingRequests;
  QHash<QString, QList<std::pair<quint64, EventListener>>> m_eventListeners;
  quint64 m_listenerCounter = 0;
  std::shared_ptr<core::Completion<bool>> m_connectCompleter;
  QString m_connectRequestId;
  // What the gateway's "hello-ok" says of its sessions: its main session's key and default agent.
  QString m_mainSessionKey;
  QString m_defaultAgentId;
  QList<std::shared_ptr<Run>> m_runs;           // runs waiting for their reply, oldest first
  QSet<QString> m_claimedRunIds;                // run ids of this instance's sends, never another run's reply
  QHash<QString, QElapsedTimer> m_lastRunEnded; // by session key
};

} // namespace trelmane::services

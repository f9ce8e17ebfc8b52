// An OpenClaw gateway stand-in on loopback, speaking protocol 3 as the app's client expects it:
// it sends the connect challenge, checks the signed connect (token, nonce, device id and
// signature) and refuses it with an error when any is wrong, lists sessions, streams scripted
// replies to "chat.send" as deltas then a final, and honours "chat.abort". Like the real gateway
// it runs a message under its idempotency key and names that run in its answer, and it queues a
// message that comes within the follow-up window after the last reply of its connection and
// session ended: the message's own run ends at once with an empty final, and its reply streams
// under a new run id. It can play a gateway whose default agent is not "main". A test can make it stall, drop connections, send malformed frames or
// answer with errors, and sees every request it received. On the same port it answers plain
// HTTP with a page of its own, as a gateway serves its control interface; a test can make a
// page load stall or fail.
#pragma once

#include "scripted_reply.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

namespace trelmane::gateway {

class FakeGateway : public QObject
{
  Q_OBJECT
public:
  enum class Challenge { Send, WithoutNonce, Withhold };
  enum class ConnectAnswer { Verify, Stall }; // Verify: "hello-ok", or an error when the proof fails
  // How one load of the page is answered: the page or a dropped connection, after the delay.
  struct PageAnswer {
    enum class Kind { Page, Drop } kind = Kind::Page;
    std::chrono::milliseconds delay{0};
  };

  explicit FakeGateway(QObject *parent = nullptr);
  ~FakeGateway() override;

  bool listen(quint16 port = 0);
  quint16 port() const;
  // "http://127.0.0.1:<port>/", as a claw's gateway address.
  QString httpUrl() const;

  void setToken(QString token) { m_token = std::move(token); } // the one a connect must carry
  void setChallenge(Challenge challenge) { m_challenge = challenge; }
  void setConnectAnswer(ConnectAnswer answer) { m_connectAnswer = answer; }
  // The one protocol version it speaks, 3 unless set: a connect whose range leaves it out is
  // refused and the connection closed, as a newer gateway refuses this client.
  void setProtocol(int protocol) { m_protocol = protocol; }
  // The payload of every "sessions.list" answer; unset, a list of the main session alone.
  void setSessionsPayload(QJsonValue payload, bool ok = true);
  // Plays a gateway whose default agent has this id, as a gateway configured with other agents
  // (or run with --dev) has: its "hello-ok" names the main session "agent:<id>:main", and a
  // message sent to "agent:main:main" runs there, its events under that key. Unset: "main", and
  // a "hello-ok" without those session defaults, as older gateways answer.
  void setDefaultAgent(QString agentId) { m_defaultAgent = std::move(agentId); }
  // Every reply's connection is dropped after this many of its deltas (a reply's own setting
  // wins); -1: none is.
  void setDropAfterDeltas(int count) { m_dropAfterDeltas = count; }
  // The reply to the next "chat.send"; with none queued, the default one (an echo).
  void queueReply(ScriptedReply reply) { m_replies.append(std::move(reply)); }
  void setDefaultReply(std::function<ScriptedReply(const QString &message)> reply)
  {
    m_defaultReply = std::move(reply);
  }
  // 250 ms by default, as measured against a real gateway; zero answers every message under its own run.
  void setFollowUpWindow(std::chrono::milliseconds window) { m_followUpWindow = window; }
  // A connection to the path "/raw" gets this reply's events at once, with no handshake: the
  // frames a client would receive, for measuring the receiving alone.
  void setRawReply(ScriptedReply reply) { m_rawReply = std::move(reply); }

  // The answer to the next load of the page; with none queued, the page at once.
  void queuePageAnswer(PageAnswer answer) { m_pageAnswers.append(answer); }
  int pageLoadCount() const { return m_pageLoadCount; }

  void sendToAll(const QString &text);
  void sendBinaryToAll(const QByteArray &data);
  void sendChatEvent(const QJsonObject &payload);
  void dropConnections();

  // Every request received, in order (those of one method when named).
  QList<QJsonObject> requests(const QString &method = {}) const;
  QStringList rawRequests() const { return m_rawRequests; }
  int connectionCount() const { return m_connectionCount; }
  int followUpCount() const { return m_followUpCount; }
  int openConnectionCount() const;
  QString lastOrigin() const { return m_lastOrigin; }
  QString lastPath() const { return m_lastPath; }
  QStringList rejections() const { return m_rejections; }

signals:
  void requestReceived(const QString &method);
  // A load of the page was asked for (answered as queued).
  void pageRequested();

private:
  struct Client;
  struct Run;

  void takeConnection(QTcpSocket *socket);
  void serveHttp(QTcpSocket *socket, const QByteArray &head);
  void accept();
  void onFrame(Client &client, const QString &text);
  void answerConnect(Client &client, const QString &id, const QJsonObject &params);
  void startRun(Client &client, const QString &id, const QJsonObject &params);
  void abortRuns(Client &client, const QString &id, const QJsonObject &params);
  void startStreaming(QWebSocket *socket, const QString &sessionKey, ScriptedReply reply,
                      const QString &requestedKey = {});
  // The session a message sent to this key runs in.
  QString canonicalKey(const QString &sessionKey) const;
  void step(Run &run);
  void finishRun(Run &run);
  void answer(QWebSocket *socket, const QString &id, const QJsonValue &payload);
  void refuse(QWebSocket *socket, const QString &id, const QString &code, const QString &message);

  QTcpServer *m_front;
  QWebSocketServer *m_server;
  QList<PageAnswer> m_pageAnswers;
  int m_pageLoadCount = 0;
  QList<std::shared_ptr<Client>> m_clients;
  QList<std::shared_ptr<Run>> m_runs;
  QString m_token;
  Challenge m_challenge = Challenge::Send;
  ConnectAnswer m_connectAnswer = ConnectAnswer::Verify;
  int m_protocol = 3;
  std::optional<QJsonValue> m_sessionsPayload;
  QString m_defaultAgent;
  int m_dropAfterDeltas = -1;
  bool m_sessionsOk = true;
  QList<ScriptedReply> m_replies;
  std::function<ScriptedReply(const QString &)> m_defaultReply = &ScriptedReply::echo;
  std::optional<ScriptedReply> m_rawReply;
  QStringList m_rawRequests;
  QList<QJsonObject> m_requests;
  QStringList m_rejections;
  int m_connectionCount = 0;
  int m_runCounter = 0;
  int m_followUpCount = 0;
  std::chrono::milliseconds m_followUpWindow{250};
  QHash<std::pair<QWebSocket *, QString>, QElapsedTimer> m_lastEnded; // by connection and session key
  QString m_lastOrigin;
  QString m_lastPath;
};

} // namespace trelmane::gateway

// A relay on loopback in front of the account-service emulator, to play the service away,
// hanging or slow, and back again: it passes each connection's bytes on to the emulator and its
// answers back, or refuses connections, or holds them unanswered, or passes them on late. It
// reads no HTTP beyond the request lines it keeps, so what the client and the emulator say to
// each other is passed on as it was sent.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>

#include <chrono>
#include <optional>

class QTcpSocket;

namespace trelmane::tools {

struct RelayMode {
  enum class Kind {
    pass,   // every connection goes on to the emulator at once
    refuse, // connections are refused, and open ones dropped
    hang,   // connections are accepted and held: nothing goes on, nothing comes back
    delay,  // each connection goes on to the emulator delayMs after it was made
  };
  Kind kind = Kind::pass;
  std::chrono::milliseconds delay{0};

  // What the command line names: "pass", "refuse", "hang" or "delay:MS". Absent, with the reason
  // in `why`, when it does not read.
  static std::optional<RelayMode> parse(const QString &text, QString *why);
  QString name() const;
  friend bool operator==(const RelayMode &, const RelayMode &) = default;
};

class AccountRelay : public QObject
{
  Q_OBJECT
public:
  explicit AccountRelay(QObject *parent = nullptr);
  ~AccountRelay() override;

  // Where connections go on to: the emulator's host and port.
  void setTarget(const QString &host, quint16 port);
  // Port 0 picks a free one. A relay that refuses keeps the port, for listening there again.
  bool listen(quint16 port = 0);
  quint16 port() const { return m_port; }
  // host:port, as FIREBASE_AUTH_EMULATOR_HOST names it.
  QString hostAndPort() const;

  // From now on. Leaving a mode drops the connections it held open, so that the client's next
  // request meets the new one, except that passing again lets every held connection go on (as a
  // service that comes back answers what it was asked).
  void setMode(RelayMode mode);
  RelayMode mode() const { return m_mode; }

  // Each request line ("POST /identitytoolkit.googleapis.com/v1/accounts:signUp?key=... HTTP/1.1"
  // without its query), in the order the client sent them, also of requests never passed on.
  const QStringList &requestLines() const { return m_requestLines; }
  int requestsTo(const QString &pathEnd) const;

signals:
  void requestSeen(const QString &line, const QString &mode);

private:
  class Connection;
  void accept();
  void forget(Connection *connection);
  void noteRequests(Connection &connection, const QByteArray &received);
  void dropAll();

  QTcpServer m_server;
  QString m_targetHost = QStringLiteral("127.0.0.1");
  quint16 m_targetPort = 0;
  quint16 m_port = 0;
  RelayMode m_mode;
  QList<QPointer<Connection>> m_connections;
  QStringList m_requestLines;
};

} // namespace trelmane::tools

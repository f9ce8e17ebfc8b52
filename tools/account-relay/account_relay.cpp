#include "account_relay.h"

#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

namespace trelmane::tools {
namespace {

// A request line at the end of what came before it on the connection (a form body is not ended
// by a line break, so the next request's line follows it directly).
const QRegularExpression &requestLine()
{
  static const QRegularExpression line(QStringLiteral("(GET|POST|PUT|PATCH|DELETE|HEAD|OPTIONS) (/[^ ?]*)\\S* "
                                                      "(HTTP/1\\.[01])$"));
  return line;
}

} // namespace

std::optional<RelayMode> RelayMode::parse(const QString &text, QString *why)
{
  RelayMode mode;
  if (text == u"pass")
    mode.kind = Kind::pass;
  else if (text == u"refuse")
    mode.kind = Kind::refuse;
  else if (text == u"hang")
    mode.kind = Kind::hang;
  else if (text.startsWith(u"delay:")) {
    bool ok = false;
    const int ms = text.mid(6).toInt(&ok);
    if (!ok || ms < 0) {
      if (why)
        *why = QStringLiteral("delay:MS takes a number of milliseconds");
      return std::nullopt;
    }
    mode.kind = Kind::delay;
    mode.delay = std::chrono::milliseconds(ms);
  } else {
    if (why)
      *why = QStringLiteral("\"%1\" is not pass, refuse, hang or delay:MS").arg(text);
    return std::nullopt;
  }
  return mode;
}

QString RelayMode::name() const
{
  switch (kind) {
  case Kind::pass: return QStringLiteral("pass");
  case Kind::refuse: return QStringLiteral("refuse");
  case Kind::hang: return QStringLiteral("hang");
  case Kind::delay: return QStringLiteral("delay:%1").arg(delay.count());
  }
  return {};
}

// One client's connection: what it sent is kept until the connection goes on to the emulator,
// then both directions are passed on as they come.
class AccountRelay::Connection : public QObject
{
public:
  Connection(QTcpSocket *client, AccountRelay &relay) : QObject(&relay), m_relay(relay), m_client(client)
  {
    client->setParent(this);
    connect(client, &QTcpSocket::readyRead, this, [this] { fromClient(); });
    connect(client, &QTcpSocket::disconnected, this, [this] { end(); });
  }

  bool goingOn() const { return m_upstream != nullptr; }

  void goOn()
  {
    if (m_upstream)
      return;
    m_wait.stop();
    m_upstream = new QTcpSocket(this);
    connect(m_upstream, &QTcpSocket::connected, this, [this] {
      m_upstream->write(m_held);
      m_held.clear();
    });
    connect(m_upstream, &QTcpSocket::readyRead, this, [this] { m_client->write(m_upstream->readAll()); });
    // The emulator's last bytes still reach the client before its side closes.
    connect(m_upstream, &QTcpSocket::disconnected, this, [this] { close(); });
    connect(m_upstream, &QTcpSocket::errorOccurred, this, [this] { close(); });
    m_upstream->connectToHost(m_relay.m_targetHost, m_relay.m_targetPort);
  }

  void goOnAfter(std::chrono::milliseconds delay)
  {
    m_wait.setSingleShot(true);
    m_wait.setTimerType(Qt::PreciseTimer);
    connect(&m_wait, &QTimer::timeout, this, [this] { goOn(); });
    m_wait.start(delay);
  }

  // What the client sent, scanned for request lines.
  QByteArray &lineSoFar() { return m_line; }

  // Closes the client's side once what it is owed has been written.
  void close()
  {
    if (m_ended)
      return;
    if (m_upstream && m_upstream->bytesAvailable() > 0)
      m_client->write(m_upstream->readAll());
    if (m_client->bytesToWrite() == 0) {
      end();
      return;
    }
    connect(m_client, &QTcpSocket::bytesWritten, this, [this] {
      if (m_client->bytesToWrite() == 0)
        end();
    });
  }

  void end()
  {
    if (m_ended)
      return;
    m_ended = true;
    m_wait.stop();
    m_client->abort();
    if (m_upstream)
      m_upstream->abort();
    m_relay.forget(this);
    deleteLater();
  }

private:
  void fromClient()
  {
    const QByteArray received = m_client->readAll();
    m_relay.noteRequests(*this, received);
    if (m_upstream && m_upstream->state() == QAbstractSocket::ConnectedState)
      m_upstream->write(received);
    else
      m_held += received;
  }

  AccountRelay &m_relay;
  QTcpSocket *m_client;
  QTcpSocket *m_upstream = nullptr;
  QByteArray m_held;
  QByteArray m_line;
  QTimer m_wait;
  bool m_ended = false;
};

AccountRelay::AccountRelay(QObject *parent) : QObject(parent)
{
  connect(&m_server, &QTcpServer::newConnection, this, &AccountRelay::accept);
}

AccountRelay::~AccountRelay()
{
  m_server.close();
  dropAll();
}

void AccountRelay::setTarget(const QString &host, quint16 port)
{
  m_targetHost = host;
  m_targetPort = port;
}

bool AccountRelay::listen(quint16 port)
{
  if (!m_server.listen(QHostAddress::LocalHost, port))
    return false;
  m_port = m_server.serverPort();
  return true;
}

QString AccountRelay::hostAndPort() const
{
  return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

void AccountRelay::setMode(RelayMode mode)
{
  const RelayMode before = m_mode;
  m_mode = mode;
  if (mode.kind == RelayMode::Kind::pass) {
    for (const QPointer<Connection> &connection : std::as_const(m_connections)) {
      if (connection)
        connection->goOn();
    }
  } else if (!(mode == before)) {
    dropAll();
  }
  if (mode.kind == RelayMode::Kind::refuse)
    m_server.close();
  else if (!m_server.isListening() && m_port != 0)
    m_server.listen(QHostAddress::LocalHost, m_port);
}

int AccountRelay::requestsTo(const QString &pathEnd) const
{
  int count = 0;
  for (const QString &line : m_requestLines) {
    if (line.section(QLatin1Char(' '), 1, 1).endsWith(pathEnd))
      ++count;
  }
  return count;
}

void AccountRelay::accept()
{
  while (QTcpSocket *socket = m_server.nextPendingConnection()) {
    auto *connection = new Connection(socket, *this);
    m_connections.append(connection);
    switch (m_mode.kind) {
    case RelayMode::Kind::pass: connection->goOn(); break;
    case RelayMode::Kind::delay: connection->goOnAfter(m_mode.delay); break;
    case RelayMode::Kind::hang: break;
    case RelayMode::Kind::refuse: connection->end(); break;
    }
  }
}

void AccountRelay::forget(Connection *connection)
{
  m_connections.removeAll(connection);
}

void AccountRelay::noteRequests(Connection &connection, const QByteArray &received)
{
  QByteArray &line = connection.lineSoFar();
  line += received;
  qsizetype end;
  while ((end = line.indexOf("\r\n")) >= 0) {
    const QRegularExpressionMatch match = requestLine().match(QString::fromLatin1(line.left(end)));
    line.remove(0, end + 2);
    if (!match.hasMatch())
      continue;
    // Without the query: the request line is printed, and the query holds the project's key.
    const QString request =
        match.captured(1) + QLatin1Char(' ') + match.captured(2) + QLatin1Char(' ') + match.captured(3);
    m_requestLines.append(request);
    emit requestSeen(request, connection.goingOn() ? QStringLiteral("passed on") : m_mode.name());
  }
  // A body line without its end yet (a form body ends without one): only its tail can begin
  // the next request line.
  if (line.size() > 4096)
    line = line.right(4096);
}

void AccountRelay::dropAll()
{
  const QList<QPointer<Connection>> open = m_connections;
  for (const QPointer<Connection> &connection : open) {
    if (connection)
      connection->end();
  }
  m_connections.clear();
}

} // namespace trelmane::tools

/*
 * Serves HTTP/1.1 on the address given to listen, with one Connection object per accepted socket.
 * Each Connection is parented to its socket, so both are deleted together after a disconnect. A
 * Connection buffers the bytes it reads, cuts complete requests out of the buffer, passes each to
 * the shared handler coroutine and writes the responses in order, starting the next request only
 * once the previous answer is written. A response can ask for a cut-off delivery, which ends the
 * connection instead. close stops accepting and aborts sockets already open.
 */
#include "loopback_http_server.h"

#include <QPointer>
#include <QTcpSocket>

namespace trelmane::tools {
namespace {

QByteArray reason(int status)
{
  switch (status) {
  case 200: return "OK";
  case 201: return "Created";
  case 204: return "No Content";
  case 400: return "Bad Request";
  case 401: return "Unauthorized";
  case 403: return "Forbidden";
  case 404: return "Not Found";
  case 409: return "Conflict";
  case 500: return "Internal Server Error";
  case 502: return "Bad Gateway";
  case 503: return "Service Unavailable";
  // Unlisted codes still get a well-formed status line: 405 goes out as "405 Status".
  default: return "Status";
  }
}

// One connection: parses requests as they arrive and answers them one after the other.
class Connection : public QObject
{
public:
  Connection(QTcpSocket *socket, LoopbackHttpServer::Handler handler)
      : QObject(socket), m_socket(socket), m_handler(std::move(handler))
  {
    connect(socket, &QTcpSocket::readyRead, this, &Connection::pump);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }

private:
  // Whether a whole request is buffered; takes it out of the buffer if so.
  bool takeRequest(HttpRequest &request, bool &close)
  {
    const qsizetype headEnd = m_buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
      return false;
    // Lines are split on LF only; the trailing CR of each is removed by the trimmed calls below.
    const QList<QByteArray> lines = m_buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    HttpRequest parsed;
    parsed.method = requestLine.value(0);
    const QByteArray target = requestLine.value(1);
    const qsizetype question = target.indexOf('?');
    parsed.path = question < 0 ? target : target.left(question);
    parsed.query = question < 0 ? QByteArray() : target.mid(question + 1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const qsizetype colon = lines[i].indexOf(':');
      if (colon > 0)
        parsed.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // A missing or non-numeric Content-Length reads as 0, so such a request is taken with an empty
    // body.
    const qsizetype length = parsed.header("content-length").toLongLong();
    // With the head ending at offset 100 and Content-Length 20, the request needs 124 buffered
    // bytes (4 for the blank line); until then the bytes wait for the next readyRead.
    if (m_buffer.size() < headEnd + 4 + length)
      return false;
    parsed.body = m_buffer.mid(headEnd + 4, length);
    m_buffer.remove(0, headEnd + 4 + length);
    close = parsed.header("connection").toLower() == "close";
    request = std::move(parsed);
    return true;
  }

  void pump()
  {
    m_buffer += m_socket->readAll();
    // While a handler runs, new bytes only accumulate; answerNext after the write picks them up,
    // which keeps the responses in request order.
    if (!m_busy)
      answerNext();
  }

  void answerNext()
  {
    HttpRequest request;
    bool close = false;
    if (!takeRequest(request, close))
      return;
    m_busy = true;
    // A coroutine lambda reads its captures from the lambda object, so the handler must live
    // until its call ends, even when this connection has gone meanwhile.
    auto handler = std::make_shared<LoopbackHttpServer::Handler>(m_handler);
    QCoro::connect((*handler)(std::move(request)), this, [this, close, handler](HttpResponse response) {
      if (response.delivery != HttpResponse::Delivery::whole) {
        // The connection ends here: requests still buffered on it go unanswered with it.
        cutOff(response);
        return;
      }
      write(response, close);
      m_busy = false;
      // With close the socket is already disconnecting, so requests still buffered behind this one
      // are left unanswered.
      if (!close)
        answerNext();
    });
  }

  static QByteArray head(const HttpResponse &response, bool close)
  {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
    if (!response.contentType.isEmpty())
      head += "Content-Type: " + response.contentType + "\r\n";
    for (const auto &[name, value] : response.headers)
      head += name + ": " + value + "\r\n";
    // Content-Length always states the full body; cutOff reuses this head, so the client then
    // receives fewer bytes than promised.
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += close ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
    return head;
  }

  void write(const HttpResponse &response, bool close)
  {
    m_socket->write(head(response, close) + response.body);
    if (close)
      m_socket->disconnectFromHost();
  }

  // The head and half the body promised by it, or nothing; then the connection closes, once what
  // was written has gone out.
  void cutOff(const HttpResponse &response)
  {
    if (response.delivery == HttpResponse::Delivery::cutBody)
      m_socket->write(head(response, false) + response.body.left(response.body.size() / 2));
    m_socket->disconnectFromHost();
  }

  QTcpSocket *m_socket;
  LoopbackHttpServer::Handler m_handler;
  QByteArray m_buffer;
  bool m_busy = false;
};

} // namespace

QStringList HttpRequest::segments() const
{
  QStringList decoded;
  for (const QByteArray &segment : path.split('/')) {
    // Empty segments from leading, trailing or doubled slashes are dropped. Decoding happens after
    // splitting, so an encoded %2F stays inside its segment: "/a/b%2Fc/" gives "a" and "b/c".
    if (!segment.isEmpty())
      decoded.append(QString::fromUtf8(QByteArray::fromPercentEncoding(segment)));
  }
  return decoded;
}

HttpResponse HttpResponse::json(int status, const QByteArray &body)
{
  return {status, "application/json; charset=utf-8", body, {}, HttpResponse::Delivery::whole};
}

HttpResponse HttpResponse::text(int status, const QByteArray &body)
{
  return {status, "text/plain; charset=utf-8", body, {}, HttpResponse::Delivery::whole};
}

LoopbackHttpServer::LoopbackHttpServer(Handler handler, QObject *parent)
    : QObject(parent), m_handler(std::move(handler))
{
  connect(&m_server, &QTcpServer::newConnection, this, [this] {
    // One signal can stand for several queued sockets, so the loop drains all of them.
    while (QTcpSocket *socket = m_server.nextPendingConnection())
      serve(socket);
  });
}

bool LoopbackHttpServer::listen(quint16 port, const QHostAddress &address)
{
  if (!m_server.listen(address, port))
    return false;
  // Saved so url() still gives the address and port after close has stopped the listener.
  m_address = m_server.serverAddress();
  m_port = m_server.serverPort();
  return true;
}

void LoopbackHttpServer::close()
{
  m_server.close();
  // Accepted sockets are the server's children; a connection kept alive would otherwise still
  // be answered.
  for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>()) {
    // abort drops the connection at once without flushing; deleteLater then also deletes the
    // socket's child Connection.
    socket->abort();
    socket->deleteLater();
  }
}

QUrl LoopbackHttpServer::url() const
{
  QUrl url;
  url.setScheme(QStringLiteral("http"));
  url.setHost(m_address.toString());
  url.setPort(m_port);
  return url;
}

void LoopbackHttpServer::serve(QTcpSocket *socket)
{
  // The Connection is the socket's child and is deleted along with it, so the result is not kept
  // here.
  new Connection(socket, m_handler);
}

} // namespace trelmane::tools

// A small HTTP/1.1 server on loopback for the local stand-ins and for tests' own responders:
// each request goes to one coroutine handler, whose reply may come as late as it likes.
// Keep-alive connections, Content-Length bodies; no chunked uploads, no TLS.
#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTcpServer>
#include <QUrl>

#include <functional>

namespace trelmane::tools {

struct HttpRequest {
  QByteArray method;
  // As sent: percent-encoded, without the query.
  QByteArray path;
  QByteArray query;
  // Names in lower case.
  QHash<QByteArray, QByteArray> headers;
  QByteArray body;

  QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
  // The path's segments, each percent-decoded ("/claws/a%2Fb" is "claws", "a/b").
  QStringList segments() const;
};

struct HttpResponse {
  // How the answer goes out: whole; with its head and only the first half of its body, the
  // connection then closed (an answer cut off on its way); or not at all, the connection closed
  // once the request was handled (a server that crashed or a proxy that dropped it).
  enum class Delivery { whole, cutBody, none };

  int status = 200;
  QByteArray contentType = "application/json";
  QByteArray body;
  QList<QPair<QByteArray, QByteArray>> headers;
  Delivery delivery = Delivery::whole;

  static HttpResponse json(int status, const QByteArray &body);
  static HttpResponse text(int status, const QByteArray &body);
};

class LoopbackHttpServer : public QObject
{
  Q_OBJECT
public:
  using Handler = std::function<QCoro::Task<HttpResponse>(HttpRequest)>;
  explicit LoopbackHttpServer(Handler handler, QObject *parent = nullptr);

  // Port 0 picks a free one.
  bool listen(quint16 port = 0, const QHostAddress &address = QHostAddress::LocalHost);
  // Stops listening and drops every open connection, so that new requests are refused; the
  // port and address stay what they were, for listening there again.
  void close();
  quint16 port() const { return m_port; }
  QUrl url() const;

private:
  void serve(class QTcpSocket *socket);
  Handler m_handler;
  QTcpServer m_server;
  QHostAddress m_address;
  quint16 m_port = 0;
};

} // namespace trelmane::tools

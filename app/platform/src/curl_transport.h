// HTTP over libcurl's multi interface, driven by the Qt event loop: curl tells which sockets
// to watch and when to wake it, QSocketNotifier and QTimer do the watching. No thread of its
// own; every transfer finishes on the thread that owns the transport.
#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QTimer>
#include <QUrl>

#include <chrono>

typedef void CURLM;

namespace trelmane::platform {

struct CurlLibrary;

struct HttpResult {
  // Zero when no reply arrived; `transportError` then says why.
  long status = 0;
  QByteArray contentType;
  // The body as the server meant it: a gzip-encoded reply is already inflated.
  QByteArray body;
  QString transportError;
};

struct HttpTimeouts {
  std::chrono::milliseconds connect{30000};
  std::chrono::milliseconds total{60000};
};

class CurlTransport : public QObject
{
  Q_OBJECT
public:
  explicit CurlTransport(HttpTimeouts timeouts = {}, QObject *parent = nullptr);
  ~CurlTransport() override;

  using Headers = QList<QPair<QByteArray, QByteArray>>;
  QCoro::Task<HttpResult> post(QUrl url, QByteArray body, Headers headers);

private:
  friend class SocketWatch;
  static int onSocket(void *easy, int socket, int what, void *transport, void *watch);
  static int onTimer(CURLM *multi, long timeoutMs, void *transport);
  void act(int socket, int events);
  void finishDone();

  const CurlLibrary *m_curl;
  CURLM *m_multi = nullptr;
  QSet<QObject *> m_pending;
  HttpTimeouts m_timeouts;
  QTimer m_timer;
};

} // namespace trelmane::platform

// HTTP for the sign-in client over Qt Network, which the program has loaded anyway: no HTTP
// library of its own with its TLS and protocol libraries (about twenty of them) to load when the
// first token is refreshed. Every transfer finishes on the thread that owns the transport.
#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QUrl>

#include <chrono>
#include <memory>

namespace trelmane::platform {

struct HttpResult {
  // Zero when no reply arrived; `transportError` then says why.
  long status = 0;
  QByteArray contentType;
  // The body as the server meant it: a gzip-encoded reply is already inflated.
  QByteArray body;
  QString transportError;
};

struct HttpTimeouts {
  // Without a byte moving for this long, the request fails (connecting included).
  std::chrono::milliseconds connect{30000};
  std::chrono::milliseconds total{60000};
};

class HttpTransport : public QObject
{
  Q_OBJECT
public:
  explicit HttpTransport(HttpTimeouts timeouts = {}, QObject *parent = nullptr);
  ~HttpTransport() override;

  using Headers = QList<QPair<QByteArray, QByteArray>>;
  QCoro::Task<HttpResult> post(QUrl url, QByteArray body, Headers headers);

private:
  const std::unique_ptr<QNetworkAccessManager> m_network;
  QSet<QObject *> m_pending;
  HttpTimeouts m_timeouts;
};

} // namespace trelmane::platform

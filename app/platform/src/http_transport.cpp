#include "http_transport.h"

#include "gzip.h"

#include "trelmane/platform/network_access.h"

#include <QCoroSignal>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace trelmane::platform {
namespace {

// One transfer under way: what it has received so far, and the signal its coroutine awaits.
class PendingTransfer : public QObject
{
  Q_OBJECT
public:
  QByteArray body;
  bool abandoned = false;
  bool tooLarge = false;
  bool timedOut = false;

signals:
  void finished();
};

// Far more than any reply of the account service; a reply beyond it, as sent or once inflated,
// fails its request rather than filling memory.
constexpr qsizetype maxReplySize = 4 * 1024 * 1024;

QString tooLargeError()
{
  return QStringLiteral("the reply is larger than %1 MB").arg(maxReplySize / (1024 * 1024));
}

} // namespace

// A redirect is the service's answer, as it was sent; nothing is posted anywhere else.
HttpTransport::HttpTransport(HttpTimeouts timeouts, QObject *parent)
    : QObject(parent), m_network(newNetworkAccess({NetworkAccess::Redirects::None, timeouts.connect})),
      m_timeouts(timeouts)
{
}

HttpTransport::~HttpTransport()
{
  // Transfers still under way end as abandoned, so no coroutine waits for ever. A coroutine that
  // resumes may end others' transfers with it; those are skipped.
  const QList<QPointer<QObject>> pending(m_pending.cbegin(), m_pending.cend());
  m_pending.clear();
  for (const QPointer<QObject> &object : pending) {
    if (auto *transfer = static_cast<PendingTransfer *>(object.data())) {
      transfer->abandoned = true;
      emit transfer->finished();
    }
  }
}

QCoro::Task<HttpResult> HttpTransport::post(QUrl url, QByteArray body, Headers headers)
{
  HttpResult result;
  const QString scheme = url.scheme().toLower();
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
    result.transportError = QStringLiteral("the address %1 is not an HTTP one").arg(scheme);
    co_return result;
  }
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  // Asked for by name, a compressed reply arrives as sent and is inflated here, within the limit.
  request.setRawHeader("Accept-Encoding", "gzip");
  for (const auto &[name, value] : std::as_const(headers))
    request.setRawHeader(name, value);

  auto pending = std::make_unique<PendingTransfer>();
  QNetworkReply *reply = m_network->post(request, body);
  std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> replyGuard(reply, [](QNetworkReply *r) {
    r->disconnect();
    r->abort();
    r->deleteLater();
  });
  PendingTransfer *transfer = pending.get();
  connect(reply, &QNetworkReply::readyRead, transfer, [reply, transfer] {
    if (transfer->body.size() + reply->bytesAvailable() > maxReplySize) {
      transfer->tooLarge = true;
      reply->abort();
      return;
    }
    transfer->body.append(reply->readAll());
  });
  connect(reply, &QNetworkReply::finished, transfer, &PendingTransfer::finished);
  // The reply's child: it goes with the reply, never inside its own time-out.
  auto *total = new QTimer(reply);
  total->setSingleShot(true);
  connect(total, &QTimer::timeout, transfer, [reply, transfer] {
    transfer->timedOut = true;
    reply->abort();
  });
  total->start(m_timeouts.total);

  m_pending.insert(transfer);
  // A coroutine destroyed while it waits takes its transfer along.
  connect(transfer, &QObject::destroyed, this, [this, transfer] { m_pending.remove(transfer); });
  // A transfer may end just before the transport goes, and resume only after it has.
  QPointer<HttpTransport> self(this);
  co_await qCoro(transfer, &PendingTransfer::finished);
  if (!self || transfer->abandoned) {
    replyGuard.release(); // the manager that owned it is gone with its replies
    result.transportError = QStringLiteral("the request was abandoned");
    co_return result;
  }
  total->stop();

  if (transfer->tooLarge) {
    result.transportError = tooLargeError();
    co_return result;
  }
  if (transfer->timedOut) {
    result.transportError = QStringLiteral("the request took longer than %1 s").arg(m_timeouts.total.count() / 1000.0);
    co_return result;
  }
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!status.isValid()) {
    result.transportError = reply->errorString();
    co_return result;
  }
  if (transfer->body.size() + reply->bytesAvailable() > maxReplySize) {
    result.transportError = tooLargeError();
    co_return result;
  }
  transfer->body.append(reply->readAll());
  result.status = status.toInt();
  result.contentType = reply->rawHeader("Content-Type");
  if (reply->rawHeader("Content-Encoding").toLower().contains("gzip")) {
    std::variant<QByteArray, GunzipError> inflated = gunzip(transfer->body, maxReplySize);
    if (const GunzipError *error = std::get_if<GunzipError>(&inflated)) {
      result.status = 0;
      result.transportError = *error == GunzipError::tooLarge
                                  ? tooLargeError()
                                  : QStringLiteral("the reply claimed gzip encoding but could not be inflated");
      co_return result;
    }
    result.body = std::move(std::get<QByteArray>(inflated));
  } else {
    result.body = std::move(transfer->body);
  }
  co_return result;
}

} // namespace trelmane::platform

#include "http_transport.moc"

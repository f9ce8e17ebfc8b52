/*
 * Sends POST requests through a libcurl multi handle whose sockets and timer are watched by Qt
 * objects, each request a coroutine suspended until its transfer ends. post() builds an easy
 * handle whose private pointer is a PendingTransfer, which the body and header callbacks fill.
 * curl's socket callback creates or retires a SocketWatch per socket, and its timer callback arms
 * m_timer. Every notifier or timer firing goes through act(), which lets curl progress and then
 * has finishDone() emit finished for each completed transfer, resuming its coroutine; the
 * destructor ends whatever is still in m_pending as abandoned.
 */
#include "curl_transport.h"

#include "curl_library.h"
#include "gzip.h"

#include <QCoroSignal>
#include <QPointer>
#include <QSocketNotifier>

#include <curl/curl.h>

#include <memory>

namespace trelmane::platform {
namespace {

// One transfer under way: what it has received so far, and the signal its coroutine awaits.
class PendingTransfer : public QObject
{
  Q_OBJECT
public:
  QByteArray body;
  QByteArray contentType;
  QByteArray contentEncoding;
  CURLcode result = CURLE_OK;
  // curl writes a readable failure here through CURLOPT_ERRORBUFFER; when the first byte stays
  // zero, post() falls back to easy_strerror.
  char errorText[CURL_ERROR_SIZE] = {};
  // Set only by the transport's destructor, so the resumed coroutine reports an abandoned request
  // instead of reading results.
  bool abandoned = false;
  // Set by onBody when the body would pass maxReplySize, telling a size refusal apart from curl's
  // generic write error.
  bool tooLarge = false;
  // Kept so the destructor can take the handle out of the multi handle.
  CURL *easy = nullptr;

signals:
  void finished();
};

// Far more than any reply of the account service; a reply beyond it, as sent or once inflated,
// fails its request rather than filling memory.
constexpr qsizetype maxReplySize = 4 * 1024 * 1024;

QString tooLargeError()
{
  // With 4 * 1024 * 1024 bytes the message reads "the reply is larger than 4 MB".
  return QStringLiteral("the reply is larger than %1 MB").arg(maxReplySize / (1024 * 1024));
}

size_t onBody(char *data, size_t size, size_t count, void *transfer)
{
  auto *pending = static_cast<PendingTransfer *>(transfer);
  const qsizetype bytes = qsizetype(size * count);
  // The check is on the total so far: with 4,194,000 bytes held, a 1,000-byte chunk would reach
  // 4,195,000, past 4,194,304, and is refused whole.
  if (pending->body.size() + bytes > maxReplySize) {
    pending->tooLarge = true;
    return 0; // curl ends the transfer with a write error
  }
  pending->body.append(data, bytes);
  return size * count;
}

size_t onHeader(char *data, size_t size, size_t count, void *transfer)
{
  auto *pending = static_cast<PendingTransfer *>(transfer);
  // Each call carries one header line with its line ending, which trimmed() removes; the blank
  // line ending the headers then has no colon and is ignored.
  const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
  if (line.startsWith("HTTP/")) {
    // A new status line (after a 100 Continue, say): the headers before it were not the reply's.
    pending->contentType.clear();
    pending->contentEncoding.clear();
    return size * count;
  }
  const qsizetype colon = line.indexOf(':');
  if (colon > 0) {
    // Header names are compared in lower case because HTTP names are case-insensitive; the
    // encoding value is lowered too, so post() can look for "gzip" as is.
    const QByteArray name = line.left(colon).trimmed().toLower();
    if (name == "content-type")
      pending->contentType = line.mid(colon + 1).trimmed();
    else if (name == "content-encoding")
      pending->contentEncoding = line.mid(colon + 1).trimmed().toLower();
  }
  return size * count;
}

} // namespace

// The notifiers of one socket curl asked us to watch.
class SocketWatch : public QObject
{
public:
  // Both notifiers are children of the watch, so retire()'s deleteLater takes them with it; the
  // lambdas hold the transport by reference, which onSocket makes the watch's parent.
  SocketWatch(CurlTransport &transport, curl_socket_t socket)
      : m_read(qintptr(socket), QSocketNotifier::Read, this), m_write(qintptr(socket), QSocketNotifier::Write, this)
  {
    connect(&m_read, &QSocketNotifier::activated, this,
            [&transport, socket] { transport.act(int(socket), CURL_CSELECT_IN); });
    connect(&m_write, &QSocketNotifier::activated, this,
            [&transport, socket] { transport.act(int(socket), CURL_CSELECT_OUT); });
  }

  void watch(int what)
  {
    // curl's CURL_POLL_IN enables only reading, CURL_POLL_OUT only writing, CURL_POLL_INOUT both.
    m_read.setEnabled(what == CURL_POLL_IN || what == CURL_POLL_INOUT);
    m_write.setEnabled(what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
  }

  // curl is done with the socket; this may run inside one of our own notifiers' signals.
  void retire()
  {
    // Disabling at once keeps the notifiers from firing for a socket curl has let go of, before
    // the deferred delete happens on a later event loop turn.
    m_read.setEnabled(false);
    m_write.setEnabled(false);
    deleteLater();
  }

private:
  QSocketNotifier m_read;
  QSocketNotifier m_write;
};

CurlTransport::CurlTransport(HttpTimeouts timeouts, QObject *parent)
    : QObject(parent), m_curl(CurlLibrary::get()), m_timeouts(timeouts)
{
  // Without libcurl the multi handle stays null and post() answers every request with a transport
  // error.
  if (!m_curl)
    return;
  m_multi = m_curl->multi_init();
  // curl calls these static functions with this as their user data, since it takes plain function
  // pointers.
  m_curl->multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &CurlTransport::onSocket);
  m_curl->multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
  m_curl->multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &CurlTransport::onTimer);
  m_curl->multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
  // Single-shot because curl rearms it through onTimer; its time-out tells curl, by
  // CURL_SOCKET_TIMEOUT, to handle expired time-outs.
  m_timer.setSingleShot(true);
  connect(&m_timer, &QTimer::timeout, this, [this] { act(int(CURL_SOCKET_TIMEOUT), 0); });
}

CurlTransport::~CurlTransport()
{
  if (!m_curl)
    return;
  // Transfers still under way end as aborted, so no coroutine waits for ever.
  for (QObject *object : std::as_const(m_pending)) {
    auto *pending = static_cast<PendingTransfer *>(object);
    pending->abandoned = true;
    // Each handle leaves the multi handle before its coroutine is signalled, so no later curl call
    // reaches it and multi_cleanup finds no transfer attached.
    m_curl->multi_remove_handle(m_multi, pending->easy);
    emit pending->finished();
  }
  m_curl->multi_cleanup(m_multi);
}

// The last argument is what multi_assign stored earlier for this socket, null on curl's first call
// about it; a new socket gets a SocketWatch assigned back to curl so later calls find it, and
// CURL_POLL_REMOVE retires it and clears the assignment.
int CurlTransport::onSocket(void *, int socket, int what, void *transport, void *watch)
{
  auto *self = static_cast<CurlTransport *>(transport);
  auto *socketWatch = static_cast<SocketWatch *>(watch);
  if (what == CURL_POLL_REMOVE) {
    if (socketWatch)
      socketWatch->retire();
    self->m_curl->multi_assign(self->m_multi, curl_socket_t(socket), nullptr);
    return 0;
  }
  if (!socketWatch) {
    socketWatch = new SocketWatch(*self, curl_socket_t(socket));
    socketWatch->setParent(self);
    self->m_curl->multi_assign(self->m_multi, curl_socket_t(socket), socketWatch);
  }
  socketWatch->watch(what);
  return 0;
}

int CurlTransport::onTimer(CURLM *, long timeoutMs, void *transport)
{
  auto *self = static_cast<CurlTransport *>(transport);
  // Acting inside this callback is not allowed: a zero time-out runs on the next turn.
  if (timeoutMs < 0)
    self->m_timer.stop();
  else
    self->m_timer.start(std::chrono::milliseconds(timeoutMs));
  return 0;
}

void CurlTransport::act(int socket, int events)
{
  int running = 0;
  m_curl->multi_socket_action(m_multi, curl_socket_t(socket), events, &running);
  finishDone();
}

void CurlTransport::finishDone()
{
  int left = 0;
  // multi_info_read hands out each finished transfer once; messages other than CURLMSG_DONE are
  // skipped.
  while (CURLMsg *message = m_curl->multi_info_read(m_multi, &left)) {
    if (message->msg != CURLMSG_DONE)
      continue;
    PendingTransfer *pending = nullptr;
    // CURLINFO_PRIVATE returns the PendingTransfer post() stored, leading the finished message
    // back to its coroutine.
    m_curl->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &pending);
    pending->result = message->data.result;
    m_curl->multi_remove_handle(m_multi, message->easy_handle);
    // Dropped from m_pending before emitting, so the destructor never signals it a second time.
    m_pending.remove(pending);
    emit pending->finished();
  }
}

QCoro::Task<HttpResult> CurlTransport::post(QUrl url, QByteArray body, Headers headers)
{
  if (!m_curl) {
    HttpResult unavailable;
    unavailable.transportError = QStringLiteral("libcurl is not available");
    co_return unavailable;
  }
  // The transfer, easy handle and header list are owned by this coroutine's frame, so each is
  // freed on every return path, the abandoned one included.
  auto pending = std::make_unique<PendingTransfer>();
  std::unique_ptr<CURL, decltype(CurlLibrary::easy_cleanup)> easy(m_curl->easy_init(), m_curl->easy_cleanup);
  curl_slist *headerList = nullptr;
  // Compressed replies are asked for and inflated here, so what arrives is what was sent.
  headers.append(qMakePair(QByteArray("Accept-Encoding"), QByteArray("gzip")));
  // An empty Expect value makes curl leave out the "Expect: 100-continue" it would otherwise add
  // to larger POST bodies.
  headers.append(qMakePair(QByteArray("Expect"), QByteArray()));
  for (const auto &[name, value] : std::as_const(headers))
    headerList = m_curl->slist_append(headerList, (name + ": " + value).constData());
  std::unique_ptr<curl_slist, decltype(CurlLibrary::slist_free_all)> headerGuard(headerList, m_curl->slist_free_all);

  const QByteArray address = url.toEncoded();
  CURL *handle = easy.get();
  m_curl->easy_setopt(handle, CURLOPT_URL, address.constData());
  m_curl->easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  m_curl->easy_setopt(handle, CURLOPT_POST, 1L);
  m_curl->easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
  // COPYPOSTFIELDS makes curl keep its own copy of the body; the size is set just before it, so a
  // body holding zero bytes is still copied whole.
  m_curl->easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, body.constData());
  m_curl->easy_setopt(handle, CURLOPT_HTTPHEADER, headerList);
  m_curl->easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  m_curl->easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, long(m_timeouts.connect.count()));
  m_curl->easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(m_timeouts.total.count()));
  m_curl->easy_setopt(handle, CURLOPT_WRITEFUNCTION, &onBody);
  m_curl->easy_setopt(handle, CURLOPT_WRITEDATA, pending.get());
  m_curl->easy_setopt(handle, CURLOPT_HEADERFUNCTION, &onHeader);
  m_curl->easy_setopt(handle, CURLOPT_HEADERDATA, pending.get());
  m_curl->easy_setopt(handle, CURLOPT_ERRORBUFFER, pending->errorText);
  // Lets finishDone find this transfer from nothing but the easy handle.
  m_curl->easy_setopt(handle, CURLOPT_PRIVATE, pending.get());
  pending->easy = handle;

  HttpResult result;
  // Registered before the handle is added, so the destructor can end the transfer even if curl
  // never completes it.
  m_pending.insert(pending.get());
  if (const CURLMcode added = m_curl->multi_add_handle(m_multi, handle); added != CURLM_OK) {
    m_pending.remove(pending.get());
    result.transportError = QString::fromUtf8(m_curl->multi_strerror(added));
    co_return result;
  }
  // A transfer may end just before the transport goes, and resume only after it has.
  QPointer<CurlTransport> self(this);
  co_await qCoro(pending.get(), &PendingTransfer::finished);

  // The transport's destructor is the one that sets abandoned; a null self means the transport is
  // gone, and m_curl must not be used.
  if (!self || pending->abandoned) {
    result.transportError = QStringLiteral("the request was abandoned");
    co_return result;
  }
  if (pending->tooLarge) {
    result.transportError = tooLargeError();
    co_return result;
  }
  if (pending->result != CURLE_OK) {
    result.transportError =
        QString::fromUtf8(pending->errorText[0] ? pending->errorText : m_curl->easy_strerror(pending->result));
    co_return result;
  }
  // The status is read only from a completed transfer; on every earlier return it stays zero, as
  // HttpResult requires when transportError is set.
  m_curl->easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &result.status);
  result.contentType = pending->contentType;
  if (pending->contentEncoding.contains("gzip")) {
    std::variant<QByteArray, GunzipError> inflated = gunzip(pending->body, maxReplySize);
    if (const GunzipError *error = std::get_if<GunzipError>(&inflated)) {
      // Reset to zero so a reply that could not be inflated reads as no reply at all, matching the
      // other transport errors.
      result.status = 0;
      result.transportError = *error == GunzipError::tooLarge
                                  ? tooLargeError()
                                  : QStringLiteral("the reply claimed gzip encoding but could not be inflated");
      co_return result;
    }
    result.body = std::move(std::get<QByteArray>(inflated));
  } else {
    result.body = std::move(pending->body);
  }
  co_return result;
}

} // namespace trelmane::platform

#include "curl_transport.moc"

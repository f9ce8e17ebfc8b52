/*
 * Fakes the account service on a loopback server. Sign-up, lookup and token refresh get fixed JSON
 * while counters track calls. Refresh can be made to fail, and replies can be padded or gzipped.
 * settings() points a client at the server with a clock the test controls.
 */
#include "fake_account_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <zlib.h>

namespace trelmane::test {

QByteArray gzipped(const QByteArray &data)
{
  z_stream stream{};
  // A window-bits value of 16 + MAX_WBITS selects a gzip wrapper rather than a zlib one. The
  // output is sized from deflateBound plus 32 bytes of slack, filled by one Z_FINISH pass, then
  // cut to total_out.
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))) + 32, '\0');
  stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
  stream.avail_in = uInt(data.size());
  stream.next_out = reinterpret_cast<Bytef *>(out.data());
  stream.avail_out = uInt(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(qsizetype(stream.total_out));
  deflateEnd(&stream);
  return out;
}

FakeAccountService::FakeAccountService()
    : m_server([this](tools::HttpRequest request) -> QCoro::Task<tools::HttpResponse> { co_return answer(request); })
{
  m_server.listen();
}

platform::FirebaseAuthSettings FakeAccountService::settings(QDateTime *clock) const
{
  platform::FirebaseAuthSettings settings =
      platform::FirebaseAuthSettings::forEmulator(QStringLiteral("127.0.0.1:%1").arg(m_server.port()));
  // Captures the pointer, not the time, so the client sees each change the test makes to *clock,
  // which must outlive these settings.
  settings.clock = [clock] { return *clock; };
  return settings;
}

tools::HttpResponse FakeAccountService::reply(int status, const QJsonObject &body) const
{
  // `padding` appends that many spaces after the JSON. With `gzip`, the padded body is compressed
  // and labelled with Content-Encoding.
  const QByteArray json = QJsonDocument(body).toJson(QJsonDocument::Compact) + QByteArray(padding, ' ');
  tools::HttpResponse response = tools::HttpResponse::json(status, gzip ? gzipped(json) : json);
  if (gzip)
    response.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
  return response;
}

// Routes by path suffix. `refreshes` counts failed refreshes too, and names each new token, so the
// first refresh returns "id-token-1". Failure replies send refreshError as is, with no padding or
// gzip. Any other path gets 404.
tools::HttpResponse FakeAccountService::answer(const tools::HttpRequest &request)
{
  if (request.path.endsWith("accounts:signUp")) {
    ++signUps;
    return reply(
        200,
        {{"localId", "fake-user"}, {"idToken", "id-token-0"}, {"refreshToken", "refresh-0"}, {"expiresIn", "3600"}});
  }
  if (request.path.endsWith("accounts:lookup"))
    return reply(200, {{"users", QJsonArray{QJsonObject{{"localId", "fake-user"}, {"createdAt", "1700000000000"}}}}});
  if (request.path.endsWith("/token")) {
    ++refreshes;
    if (refreshStatus != 200)
      return tools::HttpResponse::json(refreshStatus, refreshError);
    return reply(200, {{"id_token", QStringLiteral("id-token-%1").arg(refreshes)},
                       {"refresh_token", "refresh-0"},
                       {"expires_in", "3600"},
                       {"user_id", "fake-user"}});
  }
  return tools::HttpResponse::json(404, "{}");
}

} // namespace trelmane::test

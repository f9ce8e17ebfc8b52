/*
 * Serves canned answers of an IP-geolocation service over loopback HTTP. GeolocationAnswer::parse
 * turns a command-line word into an answer, setAnswer installs it, and handle, called by the HTTP
 * server for each request, picks a response from a copy of the answer taken when the request
 * arrives. Stalled and late requests wait on the stallsReleased signal, which the destructor emits
 * so that no coroutine is left waiting. m_requests counts every request, and m_underWay counts
 * those not answered yet.
 */
#include "geolocation_server.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>

namespace trelmane::tools {
namespace {

bool isCountryCode(const QString &text)
{
  // Anchored, so only exactly two capital ASCII letters match: "CA" passes, while "ca" and "CAN"
  // do not.
  static const QRegularExpression code(QStringLiteral("^[A-Z]{2}$"));
  return code.match(text).hasMatch();
}

// What the real service sends beside the code, so a caller that reads more than the code is seen.
QByteArray located(const QString &code)
{
  const QJsonObject body{{QStringLiteral("ipAddress"), QStringLiteral("127.0.0.1")},
                         {QStringLiteral("countryCode"), code},
                         {QStringLiteral("countryName"), QStringLiteral("Loopback")}};
  return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

} // namespace

std::optional<GeolocationAnswer> GeolocationAnswer::parse(const QString &text, QString *why)
{
  GeolocationAnswer answer;
  // A bare code is tried first, so "FR" becomes an answer of the default country kind with that
  // code.
  if (isCountryCode(text)) {
    answer.countryCode = text;
    return answer;
  }
  if (text == u"no-code")
    answer.kind = Kind::noCode;
  else if (text == u"not-object")
    answer.kind = Kind::notObject;
  else if (text == u"refuse")
    answer.kind = Kind::refuse;
  else if (text == u"stall")
    answer.kind = Kind::stall;
  else if (text.startsWith(u"late:")) {
    const QStringList parts = text.split(QLatin1Char(':'));
    bool ok = false;
    answer.kind = Kind::late;
    answer.lateMs = parts.value(1).toInt(&ok);
    // "late:250" gives two parts and keeps the default code, and "late:250:FR" also sets the code;
    // "late:", "late:x", "late:-5" and "late:1:2:3" are all refused.
    if (parts.size() > 3 || !ok || answer.lateMs < 0 || (parts.size() == 3 && !isCountryCode(parts[2]))) {
      if (why)
        *why = QStringLiteral("late:MS[:CODE] takes milliseconds and a two-letter code in capitals");
      return std::nullopt;
    }
    if (parts.size() == 3)
      answer.countryCode = parts[2];
  } else {
    if (why)
      *why =
          QStringLiteral("\"%1\" is no country code, no-code, not-object, refuse, stall or late:MS[:CODE]").arg(text);
    return std::nullopt;
  }
  return answer;
}

GeolocationServer::GeolocationServer(QObject *parent)
    : QObject(parent), m_http([this](HttpRequest request) { return handle(std::move(request)); })
{
}

GeolocationServer::~GeolocationServer()
{
  // The waits resume through events queued to this object, which would go with it: deliver
  // them now, while the connections can still answer.
  emit stallsReleased();
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

bool GeolocationServer::listen(quint16 port)
{
  return m_http.listen(port);
}

void GeolocationServer::setAnswer(GeolocationAnswer answer)
{
  // Refusing works by closing the listener, so leaving refuse has to listen again on the port
  // m_http last held.
  const bool wasRefusing = m_answer.kind == GeolocationAnswer::Kind::refuse;
  m_answer = std::move(answer);
  if (m_answer.kind == GeolocationAnswer::Kind::refuse)
    m_http.close();
  else if (wasRefusing)
    m_http.listen(m_http.port());
}

QCoro::Task<HttpResponse> GeolocationServer::handle(HttpRequest request)
{
  // A stalled request can outlive the server, so the counter is reached through a QPointer; the
  // guard decrements m_underWay on every exit, the early 405 included.
  QPointer<GeolocationServer> self(this);
  ++m_requests;
  ++m_underWay;
  const auto answered = qScopeGuard([self] {
    if (self)
      --self->m_underWay;
  });
  // A copy, so a later setAnswer leaves a request already being handled as it was: a late request
  // keeps its delay and code.
  const GeolocationAnswer answer = m_answer;
  if (request.method != "GET")
    co_return HttpResponse::json(405, "{\"message\":\"only GET\"}");
  switch (answer.kind) {
  case GeolocationAnswer::Kind::country: co_return HttpResponse::json(200, located(answer.countryCode));
  case GeolocationAnswer::Kind::noCode:
    co_return HttpResponse::json(200, "{\"ipAddress\":\"127.0.0.1\",\"countryName\":\"Loopback\"}");
  case GeolocationAnswer::Kind::notObject: co_return HttpResponse::json(200, "[\"CA\"]");
  case GeolocationAnswer::Kind::refuse:
    // Accepted before the switch: it still meets a refusal of sorts.
    co_return HttpResponse::json(503, "{}");
  case GeolocationAnswer::Kind::stall:
    // Waits for stallsReleased, which the destructor emits before the server goes.
    co_await qCoro(this, &GeolocationServer::stallsReleased);
    co_return HttpResponse::json(503, "{}");
  case GeolocationAnswer::Kind::late:
    // Resumes when the time is up, or at once when the server goes.
    co_await qCoro(this, &GeolocationServer::stallsReleased, std::chrono::milliseconds(answer.lateMs));
    co_return HttpResponse::json(200, located(answer.countryCode));
  }
  // Reached only if kind holds a value outside the enumerators.
  co_return HttpResponse::json(500, "{}");
}

} // namespace trelmane::tools

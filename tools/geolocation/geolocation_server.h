// A stand-in of the IP-geolocation service the credentials screen guesses the OVHcloud endpoint
// from: a plain GET on loopback answered with {"countryCode": ...}, or in one of the ways the
// real service can let the caller down.
#pragma once

#include "loopback_http_server.h"

#include <QObject>
#include <QString>

#include <optional>

namespace trelmane::tools {

struct GeolocationAnswer {
  enum class Kind {
    country,   // {"countryCode": code, ...}
    noCode,    // an object without "countryCode"
    notObject, // a JSON array
    refuse,    // connections are refused
    stall,     // the request is never answered
    late,      // the country, after lateMs
  };
  Kind kind = Kind::country;
  QString countryCode = QStringLiteral("DE");
  int lateMs = 0;

  // What the command line names: a two-letter code ("CA", "US", "FR"), "no-code", "not-object",
  // "refuse", "stall" or "late:MS[:CODE]". Absent, with the reason in `why`, when it does not read.
  static std::optional<GeolocationAnswer> parse(const QString &text, QString *why);
};

class GeolocationServer : public QObject
{
  Q_OBJECT
public:
  explicit GeolocationServer(QObject *parent = nullptr);
  // Stalled requests are let go first, so nothing waits on a server that is gone.
  ~GeolocationServer() override;

  bool listen(quint16 port = 0);
  QUrl url() const { return m_http.url(); }

  // How requests from now on are answered; switching away from refuse listens again.
  void setAnswer(GeolocationAnswer answer);
  int requestCount() const { return m_requests; }
  // Requests received and not answered yet (stalled or late).
  int requestsUnderWay() const { return m_underWay; }

signals:
  void stallsReleased();

private:
  QCoro::Task<HttpResponse> handle(HttpRequest request);

  LoopbackHttpServer m_http;
  GeolocationAnswer m_answer;
  int m_requests = 0;
  int m_underWay = 0;
};

} // namespace trelmane::tools

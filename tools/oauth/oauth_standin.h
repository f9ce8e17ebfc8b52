// A loopback stand-in of the outside parties of the cloud sign-ins, all on one port:
//   Google-like authority   GET /o/oauth2/v2/auth (a consent page), POST /o/oauth2/v2/consent,
//                           POST /token
//   Microsoft-like authority GET /common/oauth2/v2.0/authorize, POST .../consent, POST .../token
//   Azure Resource Manager  GET /subscriptions
//   Cloud Resource Manager  GET /v1/projects
// Consent redirects to the request's redirect address with a code and the request's state. The
// token endpoints check the code, the client, the redirect address and the PKCE verifier, and
// answer an access token the resource routes accept plus an unsigned ID token (the form the
// account-service emulator accepts for Google). Each route can be made to refuse, fail, stall,
// answer a web page in place of JSON, answer an empty list or (authorisation) redirect with an
// error instead of a code.
#pragma once

#include "loopback_http_server.h"

#include <QHash>
#include <QJsonArray>
#include <QObject>
#include <QUrl>

namespace trelmane::tools {

class OAuthStandIn : public QObject
{
  Q_OBJECT
public:
  enum class Route { googleConsent, googleToken, microsoftConsent, microsoftToken, subscriptions, projects };
  enum class Fault {
    none,
    refuse,       // 403 with an OAuth-style error body; for consent: error=access_denied
    fail,         // 500
    stall,        // no answer until the stand-in closes
    empty,        // resource routes: an empty list (projects: no "projects" member at all)
    errorForCode, // consent: redirect with error=server_error instead of a code
    wrongState,   // consent: redirect with a state the client did not send
    notJson,      // 200 with a web page in place of JSON, as a captive portal or a proxy answers
  };

  explicit OAuthStandIn(QObject *parent = nullptr);
  ~OAuthStandIn() override;

  bool listen(quint16 port = 0);
  QUrl url() const { return m_server.url(); }

  void setFault(Route route, Fault fault) { m_faults.insert(route, fault); }
  // The tenant the Microsoft ID token names in "tid"; empty leaves the claim out.
  void setTenantId(const QString &tenant) { m_tenantId = tenant; }
  // Elements of the Resource Manager lists, answered as they are.
  void setSubscriptions(const QJsonArray &subscriptions) { m_subscriptions = subscriptions; }
  void setProjects(const QJsonArray &projects) { m_projects = projects; }
  // Requests that reached a route, faults included.
  int requestCount(Route route) const { return m_counts.value(route); }

  // The Google account a consent for this e-mail address signs in: the same address is always
  // the same account.
  static QString googleSubject(const QString &email);

signals:
  void stallsReleased();

private:
  struct Grant {
    QString authority; // "google" or "microsoft"
    QString clientId;
    QString redirectUri;
    QString codeChallenge;
    QString scope;
    QString email;
  };
  QCoro::Task<HttpResponse> handle(HttpRequest request);
  QCoro::Task<HttpResponse> route(Route route, const HttpRequest &request);
  HttpResponse authorizationPage(const QString &authority, const HttpRequest &request);
  HttpResponse consent(const QString &authority, Fault fault, const HttpRequest &request);
  HttpResponse token(const QString &authority, const HttpRequest &request);
  HttpResponse resource(Route route, Fault fault, const HttpRequest &request);
  QByteArray idToken(const Grant &grant) const;

  LoopbackHttpServer m_server;
  QHash<Route, Fault> m_faults;
  QHash<Route, int> m_counts;
  QHash<QString, Grant> m_grants;         // by code, each used once
  QHash<QString, QString> m_accessTokens; // token to authority
  QString m_tenantId = QStringLiteral("72f988bf-86f1-41af-91ab-2d7cd011db47");
  QJsonArray m_subscriptions;
  QJsonArray m_projects;
  bool m_closing = false;
};

} // namespace trelmane::tools

#include "screens/config/ovh_endpoint_detector.h"

#include "core/delete_later.h"
#include "screens/config/config_tables.h"

#include <trelmane/platform/network_access.h>

#include <QCoroNetworkReply>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopedPointer>
#include <QTimer>

namespace trelmane::screens::config {

QString ovhEndpointForReply(const QByteArray &body)
{
  const QJsonDocument document = QJsonDocument::fromJson(body);
  const QString country = document.object().value(QLatin1String("countryCode")).toString();
  if (country == u"CA")
    return QStringLiteral("ovh-ca");
  if (country == u"US")
    return QStringLiteral("ovh-us");
  return kDefaultOvhEndpoint;
}

QCoro::Task<QString> detectOvhEndpoint(QUrl service, std::chrono::milliseconds timeout)
{
  if (!service.isValid() || service.isEmpty())
    co_return kDefaultOvhEndpoint;
  // Both go later: the reply's events may still be queued when this returns.
  // Nothing of ours goes to the service: no cookies (the manager keeps none), no credentials, no
  // redirect to plain HTTP. The whole wait is bounded below, not each stall.
  const core::LaterPtr<QNetworkAccessManager> transport(
      platform::newNetworkAccess({platform::NetworkAccess::Redirects::FollowSafe, std::chrono::milliseconds(0)}));
  QNetworkRequest request(service);
  request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
  QScopedPointer<QNetworkReply, QScopedPointerDeleteLater> reply(transport->get(request));
  QTimer bound;
  bound.setSingleShot(true);
  QNetworkReply *pending = reply.get();
  QObject::connect(&bound, &QTimer::timeout, pending, &QNetworkReply::abort);
  bound.start(timeout);
  co_await pending;
  if (pending->error() != QNetworkReply::NoError)
    co_return kDefaultOvhEndpoint;
  co_return ovhEndpointForReply(pending->readAll());
}

} // namespace trelmane::screens::config

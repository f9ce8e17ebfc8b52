// Checks a bearer token the way the product's backend does: an ID token the account service
// issued for our project, not expired, and still known to the account service (asked through
// accounts:lookup, so a deleted user's token stops working). Confirmed tokens are remembered
// until they expire.
#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

namespace trelmane::tools {

struct IdTokenSettings {
  QString projectId;
  // Identity Toolkit v1, e.g. http://127.0.0.1:9099/identitytoolkit.googleapis.com/v1
  QUrl identityToolkitBase;
  QString apiKey;
  std::function<QDateTime()> clock;
};

class IdTokenVerifier : public QObject
{
  Q_OBJECT
public:
  explicit IdTokenVerifier(IdTokenSettings settings, QObject *parent = nullptr);

  // The user identifier, or absent with the reason in `why`.
  QCoro::Task<std::optional<QString>> verify(QByteArray token, QString *why = nullptr);

private:
  IdTokenSettings m_settings;
  QNetworkAccessManager m_network;
  QHash<QByteArray, QPair<QString, QDateTime>> m_confirmed;
};

} // namespace trelmane::tools

/*
 * Points tests at the Firebase Auth emulator, reading its host and project options from
 * environment variables. Each call builds a fresh client on a caller's store or posts JSON to the
 * emulator's identity toolkit REST endpoints. deleteAccount and setAccountDisabled report success
 * only on HTTP status 200.
 */
#include "account_emulator.h"

#include "coro_test.h"
#include "test_doubles.h"

#include <QCoroNetworkReply>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopedPointer>
#include <QUrlQuery>
#include <QUuid>

namespace trelmane::test {
namespace {

// Appends /accounts:delete to the base path and passes the API key as the `key` query item.
QNetworkRequest deleteRequest()
{
  const platform::FirebaseAuthSettings settings = emulatorSettings();
  QUrl url = settings.identityToolkitBase;
  url.setPath(url.path() + QStringLiteral("/accounts:delete"));
  url.setQuery(QUrlQuery{{QStringLiteral("key"), emulatorOptions().apiKey}});
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
  return request;
}

QByteArray deleteBody(const QString &idToken)
{
  return QJsonDocument(QJsonObject{{QStringLiteral("idToken"), idToken}}).toJson(QJsonDocument::Compact);
}

} // namespace

QString accountEmulatorHost()
{
  return qEnvironmentVariable("FIREBASE_AUTH_EMULATOR_HOST");
}

platform::FirebaseOptions emulatorOptions()
{
  platform::FirebaseOptions options;
  options.apiKey = qEnvironmentVariable("TRELMANE_FIREBASE_API_KEY");
  options.appId = qEnvironmentVariable("TRELMANE_FIREBASE_APP_ID");
  options.messagingSenderId = qEnvironmentVariable("TRELMANE_FIREBASE_SENDER_ID");
  options.projectId = qEnvironmentVariable("TRELMANE_FIREBASE_PROJECT_ID");
  // Derived from the project ID, so project "demo" gives "demo.appspot.com".
  options.storageBucket = options.projectId + QStringLiteral(".appspot.com");
  return options;
}

platform::FirebaseAuthSettings emulatorSettings()
{
  return platform::FirebaseAuthSettings::forEmulator(accountEmulatorHost());
}

// The client is published as the sign-in service before initialize runs. runTask turns a local
// event loop until initialize ends or its time-out passes.
std::unique_ptr<platform::FirebaseAuthClient> publishedEmulatorClient(platform::SecureStore &store)
{
  auto client = std::make_unique<platform::FirebaseAuthClient>(emulatorSettings(),
                                                               [&store]() -> platform::SecureStore & { return store; });
  publishSignInService(client.get());
  runTask(client->initialize(emulatorOptions()));
  return client;
}

// `network` lives in the coroutine frame, so it survives the co_await. The reply is released with
// deleteLater when the scope ends. A reply without an HTTP status converts to 0, giving false.
QCoro::Task<bool> deleteAccount(QString idToken)
{
  QNetworkAccessManager network;
  QScopedPointer<QNetworkReply, QScopedPointerDeleteLater> reply(network.post(deleteRequest(), deleteBody(idToken)));
  co_await reply.get();
  co_return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
}

QCoro::Task<bool> setAccountDisabled(QString uid, bool disabled)
{
  QUrl url = emulatorSettings().identityToolkitBase;
  // Unlike delete, this endpoint names the project in its path,
  // /projects/<projectId>/accounts:update, and sends no API key.
  url.setPath(url.path() + QStringLiteral("/projects/%1/accounts:update").arg(emulatorOptions().projectId));
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
  // The emulator takes "owner" as the project owner's credential.
  request.setRawHeader("Authorization", "Bearer owner");
  const QByteArray body =
      QJsonDocument(QJsonObject{{QStringLiteral("localId"), uid}, {QStringLiteral("disableUser"), disabled}})
          .toJson(QJsonDocument::Compact);
  QNetworkAccessManager network;
  QScopedPointer<QNetworkReply, QScopedPointerDeleteLater> reply(network.post(request, body));
  co_await reply.get();
  co_return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
}

// Builds an empty first string and the compact claims JSON as the second, with email_verified set
// to true.
platform::GoogleCredential googleCredential(const QString &subject, const QString &email)
{
  const QJsonObject claims{
      {QStringLiteral("sub"), subject}, {QStringLiteral("email"), email}, {QStringLiteral("email_verified"), true}};
  return {QString(), QString::fromUtf8(QJsonDocument(claims).toJson(QJsonDocument::Compact))};
}

QString uniqueGoogleSubject()
{
  // Id128 renders the UUID as 32 hex digits with no braces or dashes, after the "google-" prefix.
  return QStringLiteral("google-") + QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace trelmane::test

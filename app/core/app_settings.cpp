#include "core/app_settings.h"

#include <QHostAddress>

namespace trelmane::core {
namespace {

void override(QString &value, const char *variable)
{
  if (const QString given = qEnvironmentVariable(variable); !given.isEmpty())
    value = given;
}

QUrl address(const char *compiledIn, const char *variable)
{
  QString value = QString::fromLatin1(compiledIn);
  override(value, variable);
  return QUrl(value);
}

bool onLoopback(const QUrl &address)
{
  if (!address.isValid() ||
      (address.scheme() != QLatin1StringView("http") && address.scheme() != QLatin1StringView("https")))
    return false;
  if (address.host() == QLatin1StringView("localhost"))
    return true;
  const QHostAddress host(address.host());
  return !host.isNull() && host.isLoopback();
}

} // namespace

AppSettings AppSettings::fromEnvironment()
{
  AppSettings settings;
  QString backend = QStringLiteral("https://api.trelmane.app");
  override(backend, "TRELMANE_BACKEND_URL");
  settings.backendBaseUrl = QUrl(backend);

  // The product's own project. A web API key only names the project; it grants nothing.
  platform::FirebaseOptions &options = settings.firebaseOptions;
  options.apiKey = QStringLiteral("AIzaSyB7tR3lmAnE0pQx4Kd9Vw2sHj6LcYf1ZoU");
  options.appId = QStringLiteral("1:4817290356215:android:5f0c2a9e8b7d4c3a1e6f09");
  options.messagingSenderId = QStringLiteral("4817290356215");
  options.projectId = QStringLiteral("trelmane-app");
  options.storageBucket = QStringLiteral("trelmane-app.appspot.com");
  override(options.apiKey, "TRELMANE_FIREBASE_API_KEY");
  override(options.appId, "TRELMANE_FIREBASE_APP_ID");
  override(options.messagingSenderId, "TRELMANE_FIREBASE_SENDER_ID");
  override(options.projectId, "TRELMANE_FIREBASE_PROJECT_ID");
  override(options.storageBucket, "TRELMANE_FIREBASE_STORAGE_BUCKET");

  settings.hostedGatewayDomain = QStringLiteral("claws.trelmane.app");
  override(settings.hostedGatewayDomain, "TRELMANE_HOSTED_GATEWAY_DOMAIN");
  if (const QString local = qEnvironmentVariable("TRELMANE_GATEWAY_URL"); onLoopback(QUrl(local)))
    settings.localGatewayUrl = local;
  else if (!local.isEmpty())
    qWarning("TRELMANE_GATEWAY_URL is not a loopback address; the claws' own gateways are used");
  settings.platformDomains = {QStringLiteral("up.railway.app"), QStringLiteral("fly.dev"),
                              QStringLiteral("exe.xyz"),        QStringLiteral("onrender.com"),
                              QStringLiteral("code.run"),       QStringLiteral("vercel.run"),
                              QStringLiteral("workers.dev")};

  settings.websiteBaseUrl = address("https://trelmane.app", "TRELMANE_WEBSITE_URL");
  settings.googleOAuthClientId =
      QStringLiteral("4817290356215-k3m9q2x7v1c8b4n6p0r5t2w9y3z1a7d4.apps.googleusercontent.com");
  override(settings.googleOAuthClientId, "TRELMANE_GOOGLE_CLIENT_ID");
  settings.googleAccountsBaseUrl = address("https://accounts.google.com", "TRELMANE_GOOGLE_ACCOUNTS_URL");
  settings.googleOAuth2BaseUrl = address("https://oauth2.googleapis.com", "TRELMANE_GOOGLE_OAUTH2_URL");
  settings.microsoftLoginAuthority = address("https://login.microsoftonline.com", "TRELMANE_MICROSOFT_LOGIN_URL");
  settings.azureClientId = QStringLiteral("3f6c2a91-7d4e-4b8a-9c15-2e7f0d6b8a43");
  override(settings.azureClientId, "TRELMANE_AZURE_CLIENT_ID");
  settings.azureResourceManagerUrl = address("https://management.azure.com", "TRELMANE_AZURE_RESOURCE_MANAGER_URL");
  settings.googleCloudResourceManagerUrl =
      address("https://cloudresourcemanager.googleapis.com", "TRELMANE_GOOGLE_CLOUD_RESOURCE_MANAGER_URL");
  QString geolocation = QStringLiteral("https://freeipapi.com/api/json");
  override(geolocation, "TRELMANE_GEOLOCATION_URL");
  settings.geolocationUrl = QUrl(geolocation);
  return settings;
}

AppSettings &appSettings()
{
  static AppSettings settings = AppSettings::fromEnvironment();
  return settings;
}

} // namespace trelmane::core

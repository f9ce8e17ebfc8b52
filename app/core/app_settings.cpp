#include "core/app_settings.h"

namespace trelmane::core {
namespace {

void override(QString &value, const char *variable)
{
  if (const QString given = qEnvironmentVariable(variable); !given.isEmpty())
    value = given;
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
  settings.platformDomains = {QStringLiteral("up.railway.app"), QStringLiteral("fly.dev"),
                              QStringLiteral("exe.xyz"),        QStringLiteral("onrender.com"),
                              QStringLiteral("code.run"),       QStringLiteral("vercel.run"),
                              QStringLiteral("workers.dev")};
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

// Compiled-in settings: the backend's address and time-outs, the sign-in project, the domains
// claws are reached under and the provisioning poll period. Some can be overridden from the
// environment (how the README's run command points the application at the local stand-ins),
// and tests change them in place.
#pragma once

#include <trelmane/platform/sign_in_service.h>

#include <QUrl>

#include <chrono>

namespace trelmane::core {

struct AppSettings {
  // TRELMANE_BACKEND_URL
  QUrl backendBaseUrl;
  std::chrono::milliseconds backendConnectTimeout{60000};
  std::chrono::milliseconds backendReceiveTimeout{300000};
  // TRELMANE_FIREBASE_API_KEY, _APP_ID, _SENDER_ID, _PROJECT_ID, _STORAGE_BUCKET
  platform::FirebaseOptions firebaseOptions;
  // A running backup's status is asked for this long after the previous answer, at most this
  // many times before the backup counts as timed out.
  std::chrono::milliseconds backupPollInterval{5000};
  int backupPollLimit = 60;

  // The product's domain under which the backend publishes each claw's gateway
  // (https://<subdomain>.<domain>). TRELMANE_HOSTED_GATEWAY_DOMAIN
  QString hostedGatewayDomain;
  // A gateway on loopback that every claw with a gateway address is reached at instead (the
  // gateway stand-in, for demos and pictures); empty: each claw's own. Only a loopback address
  // is taken, as the claw's token travels there. TRELMANE_GATEWAY_URL
  QString localGatewayUrl;
  // The public domains of the hosting platforms whose claws report a host name, not an address.
  struct PlatformDomains {
    QString railway;
    QString flyio;
    QString exedev;
    QString render;
    QString northflank;
    QString vercelSandbox;
    QString cloudflareWorkers;
  } platformDomains;
  // How often a claw being provisioned is asked for its progress.
  std::chrono::milliseconds provisionPollInterval{3000};
  // The IP-geolocation service the OVHcloud endpoint is guessed from: a plain GET answered
  // with a JSON object holding "countryCode". TRELMANE_GEOLOCATION_URL
  QUrl geolocationUrl;

  // The product website, whose /support, /privacy and /terms pages the account screen opens.
  // TRELMANE_WEBSITE_URL
  QUrl websiteBaseUrl;
  // Google's OAuth: the desktop client, its authorisation page (/o/oauth2/v2/auth) and its token
  // endpoint (/token). TRELMANE_GOOGLE_CLIENT_ID, TRELMANE_GOOGLE_ACCOUNTS_URL, TRELMANE_GOOGLE_OAUTH2_URL
  QString googleOAuthClientId;
  QUrl googleAccountsBaseUrl;
  QUrl googleOAuth2BaseUrl;
  // The Microsoft identity platform's login authority and the application's public client.
  // TRELMANE_MICROSOFT_LOGIN_URL, TRELMANE_AZURE_CLIENT_ID
  QUrl microsoftLoginAuthority;
  QString azureClientId;
  // Azure Resource Manager and Google Cloud Resource Manager.
  // TRELMANE_AZURE_RESOURCE_MANAGER_URL, TRELMANE_GOOGLE_CLOUD_RESOURCE_MANAGER_URL
  QUrl azureResourceManagerUrl;
  QUrl googleCloudResourceManagerUrl;
  // A sign-in's token exchange or list request that has sent nothing for this long fails, and
  // says so: the user has just given consent and waits in front of a spinner. The parties
  // answer within a second or two.
  std::chrono::milliseconds signInRequestTimeout{20000};
  // How long the window waits for start-up's sign-in before its first frame; a slower sign-in
  // goes on behind the tabs' loading states.
  std::chrono::milliseconds startUpSignInWait{2000};

  // The compiled-in values with the environment's overrides.
  static AppSettings fromEnvironment();
};

// The process's settings, read from the environment on first use.
AppSettings &appSettings();

} // namespace trelmane::core

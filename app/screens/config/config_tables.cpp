/*
 * Holds the credentials screen's fixed tables: the provider cards, the OVH endpoint and AWS region
 * choices, and the list of every stored key. Each table is a function-local static, built on the
 * first call and returned by reference. Pointers from cardOf therefore stay valid for the rest of
 * the program. A Choice pairs the value that is stored with the label that is shown, and indexOf
 * maps a stored value back to its position for the screen's pickers. Every lookup is a linear scan
 * over a few dozen rows at most.
 */
#include "screens/config/config_tables.h"

namespace trelmane::screens::config {

const QList<ProviderCard> &providerCards()
{
  // Each row holds the provider id that cardOf matches, display strings, an opaque ARGB accent
  // colour, a field key that also appears in saveOrder, and tokenPage. The ovhcloud row leaves
  // tokenPage empty, and ovhTokenPage supplies that page instead.
  static const QList<ProviderCard> cards = {
      {"linode", "Akamai (Linode)", "Global cloud platform", QColor(QRgb(0xFF059669)), "Enter Linode API Token",
       "config_linode_token", QUrl("https://cloud.linode.com/profile/tokens")},
      {"flyio", "Fly.io", "Deploy anywhere, scale globally", QColor(QRgb(0xFF7C3AED)),
       "Enter Fly.io API Token (FlyV1 ...)", "config_flyio_token", QUrl("https://fly.io/tokens/create")},
      {"vultr", "Vultr", "High performance cloud compute", QColor(QRgb(0xFF0EA5E9)), "Enter Vultr API Key",
       "config_vultr_token", QUrl("https://my.vultr.com/settings/#settingsapi")},
      {"digitalocean", "DigitalOcean", "Simple cloud infrastructure", QColor(QRgb(0xFF2563EB)),
       "Enter DigitalOcean API Token", "config_digitalocean_token",
       QUrl("https://cloud.digitalocean.com/account/api/tokens")},
      {"hetzner", "Hetzner", "European cloud hosting", QColor(QRgb(0xFFDC2626)), "Enter Hetzner API Token",
       "config_hetzner_token", QUrl("https://docs.hetzner.com/cloud/api/getting-started/generating-api-token/")},
      {"ovhcloud", "OVHcloud", "European cloud infrastructure", QColor(QRgb(0xFF1D4ED8)), "Enter OVH Application Key",
       "config_ovh_app_key", QUrl()},
      {"railway", "Railway", "Deploy instantly, scale effortlessly", QColor(QRgb(0xFF0B0D0E)),
       "Enter Railway API Token", "config_railway_token", QUrl("https://railway.com/account/tokens")},
      {"exedev", "exe.dev", "GPU cloud for AI workloads", QColor(QRgb(0xFF6366F1)), "Enter exe.dev API Token",
       "config_exedev_token", QUrl("https://exe.dev/settings/api")},
      {"render", "Render", "Build and run all your apps", QColor(QRgb(0xFF46E3B7)), "Enter Render API Key",
       "config_render_token", QUrl("https://dashboard.render.com/u/settings#api-keys")},
      {"northflank", "NorthFlank", "Deploy and scale microservices", QColor(QRgb(0xFF4F46E5)),
       "Enter NorthFlank API Token", "config_northflank_token",
       QUrl("https://app.northflank.com/s/account/settings/api/tokens")},
      {"vercel-sandbox", "Vercel (Sandbox)", "Frontend cloud platform", QColor(QRgb(0xFF000000)), "Enter Vercel Token",
       "config_vercel_token", QUrl("https://vercel.com/account/tokens")},
      {"gcp", "Google Cloud (GCP)", "Enterprise cloud platform", QColor(QRgb(0xFF4285F4)), "Enter GCP Project ID",
       "config_gcp_project_id", QUrl("https://console.cloud.google.com/iam-admin/serviceaccounts")},
      {"aws", "Amazon (AWS)", "Amazon Web Services", QColor(QRgb(0xFFFF9900)), "Enter AWS Access Key ID",
       "config_aws_access_key", QUrl("https://console.aws.amazon.com/iam/home#/security_credentials")},
      {"azure", "Microsoft Azure", "Microsoft cloud platform", QColor(QRgb(0xFF0078D4)), "Enter Azure Subscription ID",
       "config_azure_subscription_id",
       QUrl("https://portal.azure.com/#blade/Microsoft_AAD_RegisteredApps/ApplicationsListBlade")},
  };
  return cards;
}

const ProviderCard *cardOf(const QString &provider)
{
  // The search returns a pointer into the static list and never a copy. An unknown id gives
  // nullptr.
  for (const ProviderCard &card : providerCards()) {
    if (card.provider == provider)
      return &card;
  }
  return nullptr;
}

const QList<Choice> &ovhEndpoints()
{
  // This order fixes the indices the screen's endpoint picker uses.
  static const QList<Choice> endpoints = {
      {"ovh-eu", "Europe (OVH EU)"}, {"ovh-ca", "Canada (OVH CA)"}, {"ovh-us", "United States (OVH US)"}};
  return endpoints;
}

QUrl ovhTokenPage(const QString &endpoint)
{
  // Only "ovh-ca" and "ovh-us" match exactly. Any other value, empty included, gets the EU page.
  if (endpoint == u"ovh-ca")
    return QUrl(QStringLiteral("https://ca.api.ovh.com/createToken/"));
  if (endpoint == u"ovh-us")
    return QUrl(QStringLiteral("https://api.us.ovhcloud.com/createToken/"));
  return QUrl(QStringLiteral("https://eu.api.ovh.com/createToken/"));
}

const QList<Choice> &awsRegions()
{
  // The lambda runs once and builds each label with its code appended. For example, "us-east-1"
  // becomes "US East (N. Virginia) (us-east-1)".
  static const QList<Choice> regions = [] {
    const QList<std::pair<const char *, const char *>> rows = {
        {"us-east-1", "US East (N. Virginia)"},
        {"us-east-2", "US East (Ohio)"},
        {"us-west-1", "US West (N. California)"},
        {"us-west-2", "US West (Oregon)"},
        {"af-south-1", "Africa (Cape Town)"},
        {"ap-east-1", "Asia Pacific (Hong Kong)"},
        {"ap-south-1", "Asia Pacific (Mumbai)"},
        {"ap-south-2", "Asia Pacific (Hyderabad)"},
        {"ap-southeast-1", "Asia Pacific (Singapore)"},
        {"ap-southeast-2", "Asia Pacific (Sydney)"},
        {"ap-southeast-3", "Asia Pacific (Jakarta)"},
        {"ap-southeast-4", "Asia Pacific (Melbourne)"},
        {"ap-northeast-1", "Asia Pacific (Tokyo)"},
        {"ap-northeast-2", "Asia Pacific (Seoul)"},
        {"ap-northeast-3", "Asia Pacific (Osaka)"},
        {"ca-central-1", "Canada (Central)"},
        {"eu-central-1", "Europe (Frankfurt)"},
        {"eu-central-2", "Europe (Zurich)"},
        {"eu-west-1", "Europe (Ireland)"},
        {"eu-west-2", "Europe (London)"},
        {"eu-west-3", "Europe (Paris)"},
        {"eu-south-1", "Europe (Milan)"},
        {"eu-south-2", "Europe (Spain)"},
        {"eu-north-1", "Europe (Stockholm)"},
        {"me-south-1", "Middle East (Bahrain)"},
        {"me-central-1", "Middle East (UAE)"},
        {"sa-east-1", "South America (São Paulo)"},
    };
    QList<Choice> result;
    for (const auto &[code, name] : rows)
      result.append({QString::fromLatin1(code), QString::fromUtf8(name) + QStringLiteral(" (%1)").arg(code)});
    return result;
  }();
  return regions;
}

bool isAwsRegion(const QString &code)
{
  // Only the stored codes are compared, never the labels.
  return indexOf(awsRegions(), code) >= 0;
}

int indexOf(const QList<Choice> &choices, const QString &value)
{
  // The first match wins, and -1 means the value is absent. Callers must handle -1 themselves.
  for (int i = 0; i < choices.size(); ++i) {
    if (choices[i].value == value)
      return i;
  }
  return -1;
}

const QStringList &saveOrder()
{
  // The list covers more than the cards' own fields: secrets, the Fly.io org slug, the AWS region,
  // the OVH endpoint and the Contabo keys, which have no card.
  static const QStringList keys = {
      "config_linode_token",          "config_vultr_token",           "config_digitalocean_token",
      "config_hetzner_token",         "config_flyio_token",           "config_flyio_org_slug",
      "config_contabo_client_id",     "config_contabo_client_secret", "config_contabo_api_user",
      "config_contabo_api_password",  "config_ovh_app_key",           "config_ovh_app_secret",
      "config_ovh_consumer_key",      "config_ovh_project_id",        "config_ovh_endpoint",
      "config_railway_token",         "config_exedev_token",          "config_render_token",
      "config_northflank_token",      "config_vercel_token",          "config_gcp_project_id",
      "config_aws_access_key",        "config_aws_secret_key",        "config_aws_region",
      "config_azure_subscription_id", "config_azure_tenant_id",
  };
  return keys;
}

bool isTextKey(const QString &key)
{
  // Every key except these two counts as text, including keys that appear in no table.
  return key != QLatin1String(kOvhEndpointKey) && key != QLatin1String(kAwsRegionKey);
}

QUrl azureSubscriptionsPage()
{
  return QUrl(QStringLiteral("https://portal.azure.com/#blade/Microsoft_Azure_Billing/SubscriptionsBlade"));
}

QUrl azureTenantPage()
{
  return QUrl(QStringLiteral("https://portal.azure.com/#blade/Microsoft_AAD_IAM/ActiveDirectoryMenuBlade/Properties"));
}

} // namespace trelmane::screens::config

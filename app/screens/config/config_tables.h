// The credentials screen's constant tables: the provider cards in the order they are shown,
// the OVHcloud endpoints and AWS regions offered, and the order a save writes the keys in.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace trelmane::screens::config {

inline constexpr const char *kOvhEndpointKey = "config_ovh_endpoint";
inline constexpr const char *kAwsRegionKey = "config_aws_region";
inline constexpr const char *kFlyOrgSlugKey = "config_flyio_org_slug";

struct ProviderCard {
  QString provider;
  QString title;
  QString description;
  QColor brandColor;
  // The main field: its hint and the stored key it edits; the card counts as configured while
  // it holds something.
  QString hint;
  QString mainKey;
  // The page where the provider's token is made (OVHcloud's depends on the endpoint).
  QUrl tokenPage;
};

// The fourteen cards, Akamai (Linode) first.
const QList<ProviderCard> &providerCards();
const ProviderCard *cardOf(const QString &provider);

struct Choice {
  QString value;
  QString label;
};

// "ovh-eu", "ovh-ca", "ovh-us" with their labels.
const QList<Choice> &ovhEndpoints();
// The token page of an endpoint; the European one for an endpoint it does not know.
QUrl ovhTokenPage(const QString &endpoint);
// The 27 regions, each labelled "<name> (<code>)".
const QList<Choice> &awsRegions();
bool isAwsRegion(const QString &code);
int indexOf(const QList<Choice> &choices, const QString &value);

inline const QString kDefaultOvhEndpoint = QStringLiteral("ovh-eu");
inline const QString kDefaultAwsRegion = QStringLiteral("us-east-1");
inline const QString kDefaultFlyOrgSlug = QStringLiteral("personal");

// The 26 stored keys in the order a save writes them.
const QStringList &saveOrder();
// Whether the key is a text field (trimmed when saved), not one of the two choices.
bool isTextKey(const QString &key);

// The Azure portal pages the Microsoft block links to.
QUrl azureSubscriptionsPage();
QUrl azureTenantPage();

} // namespace trelmane::screens::config

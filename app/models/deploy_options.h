// What the deploy wizard offers, compiled in: app types, deployment methods, provider cards, and
// per provider its plans (with prices), regions, defaults and the one method it allows. Plan and
// region ids are unique only within a provider, so every lookup is by provider first.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace trelmane::models {

struct AppTypeOption {
  QString id;
  QString name;
  QString desc;
  int icon; // code point in the icon font
  bool enabled;
};

struct DeploymentMethodOption {
  QString id;
  QString name;
  QString desc;
  QString icon;
};

struct ProviderCard {
  QString id;
  QString name;
  QString desc;
  QString logo;  // SVG asset path of the bundle
  QString color; // #RRGGBB, tints the logo and its backdrop
  bool enabled;
};

struct PlanOption {
  QString id;
  QString name;  // the size, as shown
  QString price; // as shown, currency and period included
};

struct RegionOption {
  QString id; // sent as the deploy request's location
  QString name;
};

struct ProviderDefaults {
  QString planId;
  QString regionId;
  QString method;
};

// What a newly opened wizard has chosen.
struct DeploySelection {
  QString provider;
  QString planId;
  QString regionId;
  QString method;
  QStringList appTypes;
};

namespace deploy_options {

const QList<AppTypeOption> &appTypes();
const QList<DeploymentMethodOption> &deploymentMethods();
// The cards in display order; every one of them enabled.
const QList<ProviderCard> &providerCards();

// Providers that deploy containers (method docker only) and virtual machines (npm only).
const QStringList &containerProviders();
const QStringList &vmProviders();
bool isMethodAvailable(const QString &provider, const QString &method);
// The method chosen with a provider: docker for a container provider, npm for any other.
QString methodFor(const QString &provider);

// A provider without lists of its own gets vultr's.
const QList<PlanOption> &plansFor(const QString &provider);
const QList<RegionOption> &regionsFor(const QString &provider);
// Applied whenever a provider is chosen; vultr's plan and region for an unknown one.
ProviderDefaults defaultsFor(const QString &provider);
DeploySelection initialSelection();

// What a price text that holds no readable number is sent as.
inline constexpr double kFallbackPrice = 20;
// The monthly price a plan's price text stands for: its ASCII digits and full stops only;
// kFallbackPrice when they do not read as one number (none left, two full stops).
double priceValue(const QString &price);

} // namespace deploy_options
} // namespace trelmane::models

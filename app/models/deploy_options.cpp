/*
 * Fixed catalogs for the deploy flow: plans, regions and defaults per provider id, the provider
 * cards, app types and deployment methods, and helpers that choose among them. Each table is a
 * function-local static built on its first call and then shared by reference for the rest of the
 * run. Lookups by an unknown provider id fall back to the "vultr" entries, and the container and
 * VM id lists decide which of "npm" and "docker" a provider allows. priceValue turns the price
 * texts in the plan table into numbers.
 */
#include "models/deploy_options.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace trelmane::models::deploy_options {
namespace {

// Plans and regions of each provider, in list order.
const QHash<QString, QList<PlanOption>> &plansByProvider()
{
  // Each plan is an id, a spec text and a price text. Sixteen providers are keyed here, the same
  // sixteen ids as in containerProviders and vmProviders together. Prices mix dollar and euro
  // signs, and priceValue drops the sign.
  static const QHash<QString, QList<PlanOption>> plans = {
      {u"linode"_s,
       {{u"g6-standard-1"_s, u"1 CPU / 2GB RAM"_s, u"$12/mo"_s},
        {u"g6-standard-2"_s, u"2 CPU / 4GB RAM"_s, u"$24/mo"_s},
        {u"g6-standard-4"_s, u"4 CPU / 8GB RAM"_s, u"$48/mo"_s},
        {u"g6-standard-6"_s, u"6 CPU / 16GB RAM"_s, u"$96/mo"_s}}},
      {u"vultr"_s,
       {{u"vc2-1c-2gb"_s, u"1 CPU / 2GB RAM"_s, u"$10/mo"_s},
        {u"vc2-2c-4gb"_s, u"2 CPU / 4GB RAM"_s, u"$20/mo"_s},
        {u"vc2-4c-8gb"_s, u"4 CPU / 8GB RAM"_s, u"$40/mo"_s},
        {u"vc2-6c-16gb"_s, u"6 CPU / 16GB RAM"_s, u"$80/mo"_s}}},
      {u"digitalocean"_s,
       {{u"s-2vcpu-4gb"_s, u"2 CPU / 4GB RAM"_s, u"$24/mo"_s},
        {u"s-2vcpu-8gb-amd"_s, u"2 CPU / 8GB RAM"_s, u"$42/mo"_s},
        {u"c-2"_s, u"2 CPU / 4GB RAM (CPU)"_s, u"$42/mo"_s},
        {u"s-4vcpu-8gb"_s, u"4 CPU / 8GB RAM"_s, u"$48/mo"_s}}},
      {u"hetzner"_s,
       {{u"cx23"_s, u"2 CPU / 4GB RAM"_s, u"€2.99/mo"_s},
        {u"cx33"_s, u"4 CPU / 8GB RAM"_s, u"€4.99/mo"_s},
        {u"cx43"_s, u"8 CPU / 16GB RAM"_s, u"€8.99/mo"_s},
        {u"cx53"_s, u"16 CPU / 32GB RAM"_s, u"€16.99/mo"_s}}},
      {u"ovhcloud"_s,
       {{u"d2-4"_s, u"2 CPU / 4GB RAM"_s, u"€10/mo"_s},
        {u"d2-8"_s, u"4 CPU / 8GB RAM"_s, u"€20/mo"_s},
        {u"b2-15"_s, u"4 CPU / 15GB RAM"_s, u"€30/mo"_s}}},
      {u"flyio"_s,
       {{u"performance-1x"_s, u"1 CPU / 2GB RAM"_s, u"$15/mo"_s},
        {u"performance-2x"_s, u"2 CPU / 4GB RAM"_s, u"$30/mo"_s},
        {u"performance-4x"_s, u"4 CPU / 8GB RAM"_s, u"$60/mo"_s},
        {u"performance-8x"_s, u"8 CPU / 16GB RAM"_s, u"$120/mo"_s}}},
      {u"railway"_s,
       {{u"starter"_s, u"0.5 CPU / 512MB RAM"_s, u"$0.34/mo"_s},
        {u"basic"_s, u"1 CPU / 1GB RAM"_s, u"$0.68/mo"_s},
        {u"standard"_s, u"2 CPU / 2GB RAM"_s, u"$1.35/mo"_s},
        {u"performance"_s, u"4 CPU / 4GB RAM"_s, u"$2.70/mo"_s},
        {u"professional"_s, u"8 CPU / 8GB RAM"_s, u"$5.40/mo"_s}}},
      {u"exedev"_s, {{u"individual"_s, u"2 CPU / 8GB RAM (shared)"_s, u"$0.80/vm"_s}}},
      {u"render"_s,
       {{u"starter"_s, u"0.5 CPU / 512MB RAM"_s, u"$7/mo"_s},
        {u"standard"_s, u"1 CPU / 2GB RAM"_s, u"$25/mo"_s},
        {u"pro"_s, u"2 CPU / 4GB RAM"_s, u"$50/mo"_s},
        {u"pro-plus"_s, u"4 CPU / 8GB RAM"_s, u"$100/mo"_s},
        {u"pro-max"_s, u"8 CPU / 16GB RAM"_s, u"$200/mo"_s}}},
      {u"northflank"_s,
       {{u"nf-compute-100-2"_s, u"1 CPU / 2GB RAM"_s, u"$24/mo"_s},
        {u"nf-compute-100-4"_s, u"1 CPU / 4GB RAM"_s, u"$36/mo"_s},
        {u"nf-compute-200"_s, u"2 CPU / 4GB RAM"_s, u"$48/mo"_s},
        {u"nf-compute-200-8"_s, u"2 CPU / 8GB RAM"_s, u"$72/mo"_s},
        {u"nf-compute-400"_s, u"4 CPU / 8GB RAM"_s, u"$96/mo"_s}}},
      {u"vercel-sandbox"_s,
       {{u"sandbox-2gb"_s, u"2GB RAM"_s, u"$14/mo"_s},
        {u"sandbox-4gb"_s, u"4GB RAM"_s, u"$28/mo"_s},
        {u"sandbox-8gb"_s, u"8GB RAM"_s, u"$56/mo"_s}}},
      {u"gcp"_s,
       {{u"e2-medium"_s, u"1 CPU / 4GB RAM"_s, u"$24/mo"_s},
        {u"e2-standard-2"_s, u"2 CPU / 8GB RAM"_s, u"$49/mo"_s},
        {u"e2-standard-4"_s, u"4 CPU / 16GB RAM"_s, u"$98/mo"_s},
        {u"e2-standard-8"_s, u"8 CPU / 32GB RAM"_s, u"$196/mo"_s},
        {u"n2-standard-2"_s, u"2 CPU / 8GB RAM (N2)"_s, u"$71/mo"_s},
        {u"n2-standard-4"_s, u"4 CPU / 16GB RAM (N2)"_s, u"$142/mo"_s}}},
      {u"aws"_s,
       {{u"t3.medium"_s, u"2 CPU / 4GB RAM"_s, u"$30/mo"_s},
        {u"t3.large"_s, u"2 CPU / 8GB RAM"_s, u"$61/mo"_s},
        {u"t3.xlarge"_s, u"4 CPU / 16GB RAM"_s, u"$121/mo"_s},
        {u"m6i.large"_s, u"2 CPU / 8GB RAM (M6i)"_s, u"$70/mo"_s},
        {u"m6i.xlarge"_s, u"4 CPU / 16GB RAM (M6i)"_s, u"$140/mo"_s}}},
      {u"azure"_s,
       {{u"Standard_D2s_v3"_s, u"2 CPU / 8GB RAM"_s, u"$70/mo"_s},
        {u"Standard_D2ds_v4"_s, u"2 CPU / 8GB RAM (D2ds)"_s, u"$82/mo"_s},
        {u"Standard_E2s_v3"_s, u"2 CPU / 16GB RAM (E2s)"_s, u"$92/mo"_s},
        {u"Standard_D4s_v3"_s, u"4 CPU / 16GB RAM (D4s)"_s, u"$140/mo"_s},
        {u"Standard_E4s_v3"_s, u"4 CPU / 32GB RAM (E4s)"_s, u"$184/mo"_s},
        {u"Standard_D8s_v3"_s, u"8 CPU / 32GB RAM (D8s)"_s, u"$280/mo"_s}}},
      {u"contabo"_s,
       {{u"V92"_s, u"4 CPU / 8GB RAM"_s, u"€4.99/mo"_s},
        {u"V93"_s, u"4 CPU / 12GB RAM"_s, u"€6.99/mo"_s},
        {u"V94"_s, u"6 CPU / 16GB RAM"_s, u"€8.99/mo"_s},
        {u"V95"_s, u"8 CPU / 30GB RAM"_s, u"€13.99/mo"_s}}},
      {u"cloudflare-containers"_s,
       {{u"sandbox-lite"_s, u"256MB RAM (Lite)"_s, u"$5/mo"_s},
        {u"sandbox-standard"_s, u"2GB RAM (Standard)"_s, u"$30/mo"_s},
        {u"sandbox-standard-2"_s, u"4GB RAM (Standard-2)"_s, u"$59/mo"_s},
        {u"sandbox-standard-4"_s, u"12GB RAM (Standard-4)"_s, u"$118/mo"_s}}},
  };
  // Handing out a reference to the static is what lets plansFor return a reference that stays
  // valid for the whole run.
  return plans;
}

// Regions per provider, in list order; the same sixteen keys as the plan table, including "vultr",
// which the fallback lookups need.
const QHash<QString, QList<RegionOption>> &regionsByProvider()
{
  // Each region is an id and a place label; "exedev" has the single id "auto".
  static const QHash<QString, QList<RegionOption>> regions = {
      {u"linode"_s,
       {{u"us-east"_s, u"Newark, US"_s},
        {u"us-west"_s, u"Fremont, US"_s},
        {u"us-central"_s, u"Dallas, US"_s},
        {u"eu-west"_s, u"London, UK"_s},
        {u"eu-central"_s, u"Frankfurt, DE"_s},
        {u"ap-south"_s, u"Singapore"_s},
        {u"ap-northeast"_s, u"Tokyo, JP"_s}}},
      {u"vultr"_s,
       {{u"ewr"_s, u"New Jersey, US"_s},
        {u"lax"_s, u"Los Angeles, US"_s},
        {u"sea"_s, u"Seattle, US"_s},
        {u"fra"_s, u"Frankfurt, DE"_s},
        {u"sgp"_s, u"Singapore"_s},
        {u"nrt"_s, u"Tokyo, JP"_s}}},
      {u"digitalocean"_s,
       {{u"nyc1"_s, u"New York 1"_s},
        {u"nyc3"_s, u"New York 3"_s},
        {u"sfo3"_s, u"San Francisco 3"_s},
        {u"lon1"_s, u"London 1"_s},
        {u"fra1"_s, u"Frankfurt 1"_s},
        {u"sgp1"_s, u"Singapore 1"_s},
        {u"syd1"_s, u"Sydney 1"_s},
        {u"tor1"_s, u"Toronto 1"_s}}},
      {u"hetzner"_s,
       {{u"nbg1"_s, u"Nuremberg, DE"_s},
        {u"hel1"_s, u"Helsinki, FI"_s},
        {u"ash"_s, u"Ashburn, US"_s},
        {u"hil"_s, u"Hillsboro, US"_s},
        {u"sin"_s, u"Singapore"_s}}},
      {u"ovhcloud"_s,
       {{u"BHS5"_s, u"Beauharnois, CA"_s},
        {u"CA-EAST-TOR"_s, u"Toronto, CA"_s},
        {u"GRA9"_s, u"Gravelines, FR"_s},
        {u"SBG5"_s, u"Strasbourg, FR"_s},
        {u"WAW1"_s, u"Warsaw, PL"_s},
        {u"UK1"_s, u"London, UK"_s},
        {u"DE1"_s, u"Frankfurt, DE"_s}}},
      {u"flyio"_s,
       {{u"iad"_s, u"Ashburn, US"_s},
        {u"lax"_s, u"Los Angeles, US"_s},
        {u"sea"_s, u"Seattle, US"_s},
        {u"lhr"_s, u"London, UK"_s},
        {u"fra"_s, u"Frankfurt, DE"_s},
        {u"sin"_s, u"Singapore"_s},
        {u"nrt"_s, u"Tokyo, JP"_s},
        {u"syd"_s, u"Sydney, AU"_s}}},
      {u"railway"_s,
       {{u"us-west1"_s, u"US West (Oregon)"_s},
        {u"us-east4"_s, u"US East (Virginia)"_s},
        {u"europe-west4"_s, u"Europe West (Netherlands)"_s},
        {u"asia-southeast1"_s, u"Asia Southeast (Singapore)"_s}}},
      {u"exedev"_s, {{u"auto"_s, u"Auto (Best Available)"_s}}},
      {u"render"_s,
       {{u"oregon"_s, u"Oregon, USA"_s},
        {u"ohio"_s, u"Ohio, USA"_s},
        {u"virginia"_s, u"Virginia, USA"_s},
        {u"frankfurt"_s, u"Frankfurt, DE"_s},
        {u"singapore"_s, u"Singapore"_s}}},
      {u"northflank"_s,
       {{u"europe-west"_s, u"Europe West"_s},
        {u"us-east"_s, u"US East"_s},
        {u"us-west"_s, u"US West"_s},
        {u"asia-southeast"_s, u"Asia Southeast"_s}}},
      {u"vercel-sandbox"_s,
       {{u"iad1"_s, u"Washington D.C., USA"_s},
        {u"sfo1"_s, u"San Francisco, USA"_s},
        {u"fra1"_s, u"Frankfurt, Germany"_s}}},
      {u"gcp"_s,
       {{u"us-central1-a"_s, u"Iowa, USA"_s},
        {u"us-east1-b"_s, u"South Carolina, USA"_s},
        {u"us-west1-a"_s, u"Oregon, USA"_s},
        {u"europe-west1-b"_s, u"Belgium, Europe"_s},
        {u"europe-west4-a"_s, u"Netherlands, Europe"_s},
        {u"asia-east1-a"_s, u"Taiwan"_s},
        {u"asia-northeast1-a"_s, u"Tokyo, Japan"_s},
        {u"asia-southeast1-a"_s, u"Singapore"_s},
        {u"australia-southeast1-a"_s, u"Sydney, Australia"_s}}},
      {u"aws"_s,
       {{u"us-east-1"_s, u"N. Virginia, USA"_s},
        {u"us-east-2"_s, u"Ohio, USA"_s},
        {u"us-west-1"_s, u"N. California, USA"_s},
        {u"us-west-2"_s, u"Oregon, USA"_s},
        {u"eu-west-1"_s, u"Ireland"_s},
        {u"eu-west-2"_s, u"London, UK"_s},
        {u"eu-central-1"_s, u"Frankfurt, DE"_s},
        {u"ap-northeast-1"_s, u"Tokyo, JP"_s},
        {u"ap-southeast-1"_s, u"Singapore"_s},
        {u"ap-southeast-2"_s, u"Sydney, AU"_s}}},
      {u"azure"_s,
       {{u"eastus"_s, u"East US (Virginia)"_s},
        {u"eastus2"_s, u"East US 2 (Virginia)"_s},
        {u"westus"_s, u"West US (California)"_s},
        {u"westus2"_s, u"West US 2 (Washington)"_s},
        {u"centralus"_s, u"Central US (Iowa)"_s},
        {u"northeurope"_s, u"North Europe (Ireland)"_s},
        {u"westeurope"_s, u"West Europe (Netherlands)"_s},
        {u"uksouth"_s, u"UK South (London)"_s},
        {u"japaneast"_s, u"Japan East (Tokyo)"_s},
        {u"southeastasia"_s, u"Southeast Asia (Singapore)"_s},
        {u"australiaeast"_s, u"Australia East (Sydney)"_s}}},
      {u"contabo"_s,
       {{u"EU"_s, u"Europe (Germany)"_s},
        {u"US-central"_s, u"US Central (St. Louis)"_s},
        {u"US-west"_s, u"US West (Seattle)"_s},
        {u"US-east"_s, u"US East (New York)"_s},
        {u"SIN"_s, u"Singapore"_s},
        {u"AUS"_s, u"Australia (Sydney)"_s},
        {u"JPN"_s, u"Japan (Tokyo)"_s}}},
      {u"cloudflare-containers"_s,
       {{u"iad1"_s, u"Washington D.C., USA"_s},
        {u"sfo1"_s, u"San Francisco, USA"_s},
        {u"fra1"_s, u"Frankfurt, Germany"_s},
        {u"lhr1"_s, u"London, UK"_s},
        {u"sin1"_s, u"Singapore"_s},
        {u"syd1"_s, u"Sydney, Australia"_s},
        {u"nrt1"_s, u"Tokyo, Japan"_s}}},
  };
  return regions;
}

// One plan id, region id and method per provider. Each method here agrees with methodFor for that
// id: "docker" for the container ids, "npm" for the VM ids.
const QHash<QString, ProviderDefaults> &defaultsByProvider()
{
  // Unlike the other two tables, this one is read through defaultsFor, which builds its fallback
  // rather than returning the vultr entry as is.
  static const QHash<QString, ProviderDefaults> defaults = {
      {u"linode"_s, {u"g6-standard-2"_s, u"us-east"_s, u"npm"_s}},
      {u"vultr"_s, {u"vc2-2c-4gb"_s, u"ewr"_s, u"npm"_s}},
      {u"digitalocean"_s, {u"s-2vcpu-4gb"_s, u"nyc1"_s, u"npm"_s}},
      {u"hetzner"_s, {u"cx23"_s, u"nbg1"_s, u"npm"_s}},
      {u"ovhcloud"_s, {u"d2-4"_s, u"BHS5"_s, u"npm"_s}},
      {u"flyio"_s, {u"performance-2x"_s, u"iad"_s, u"docker"_s}},
      {u"railway"_s, {u"standard"_s, u"us-west1"_s, u"docker"_s}},
      {u"exedev"_s, {u"individual"_s, u"auto"_s, u"docker"_s}},
      {u"render"_s, {u"starter"_s, u"oregon"_s, u"docker"_s}},
      {u"northflank"_s, {u"nf-compute-100-2"_s, u"europe-west"_s, u"docker"_s}},
      {u"vercel-sandbox"_s, {u"sandbox-2gb"_s, u"iad1"_s, u"docker"_s}},
      {u"gcp"_s, {u"e2-medium"_s, u"us-central1-a"_s, u"npm"_s}},
      {u"aws"_s, {u"t3.medium"_s, u"us-east-1"_s, u"npm"_s}},
      {u"azure"_s, {u"Standard_D2s_v3"_s, u"eastus"_s, u"npm"_s}},
      {u"contabo"_s, {u"V92"_s, u"EU"_s, u"npm"_s}},
      {u"cloudflare-containers"_s, {u"sandbox-standard"_s, u"iad1"_s, u"docker"_s}},
  };
  return defaults;
}
} // namespace

// Cards of the providers offered, in display order. There are fourteen: "contabo" and
// "cloudflare-containers" have plans, regions and defaults but no card here.
const QList<ProviderCard> &providerCards()
{
  // Each card is an id, a display name, a tagline, an asset path, a hex colour and a flag that is
  // true on every entry.
  static const QList<ProviderCard> cards = {
      {u"linode"_s, u"Akamai (Linode)"_s, u"Global cloud platform"_s, u"assets/images/providers/linode.svg"_s,
       u"#059669"_s, true},
      {u"vultr"_s, u"Vultr"_s, u"High performance cloud compute"_s, u"assets/images/providers/vultr.svg"_s,
       u"#0EA5E9"_s, true},
      {u"digitalocean"_s, u"DigitalOcean"_s, u"Simple cloud infrastructure"_s,
       u"assets/images/providers/digitalocean.svg"_s, u"#2563EB"_s, true},
      {u"hetzner"_s, u"Hetzner"_s, u"European cloud hosting"_s, u"assets/images/providers/hetzner.svg"_s, u"#DC2626"_s,
       true},
      {u"ovhcloud"_s, u"OVHcloud"_s, u"European cloud leader"_s, u"assets/images/providers/ovhcloud.svg"_s,
       u"#1D4ED8"_s, true},
      {u"flyio"_s, u"Fly.io"_s, u"Container-based global deployment"_s, u"assets/images/providers/flyio.svg"_s,
       u"#7C3AED"_s, true},
      {u"railway"_s, u"Railway"_s, u"Simple container PaaS"_s, u"assets/images/providers/railway.svg"_s, u"#9333EA"_s,
       true},
      {u"exedev"_s, u"exe.dev"_s, u"Lightweight VMs with SSH API"_s, u"assets/images/providers/exedev.svg"_s,
       u"#D97706"_s, true},
      {u"render"_s, u"Render"_s, u"Zero DevOps cloud platform"_s, u"assets/images/providers/render.svg"_s, u"#0D9488"_s,
       true},
      {u"northflank"_s, u"NorthFlank"_s, u"Modern container platform"_s, u"assets/images/providers/northflank.svg"_s,
       u"#4F46E5"_s, true},
      {u"vercel-sandbox"_s, u"Vercel Sandbox"_s, u"MicroVM sandbox platform"_s, u"assets/images/providers/vercel.svg"_s,
       u"#27272A"_s, true},
      {u"gcp"_s, u"Google Cloud"_s, u"Compute Engine VMs"_s, u"assets/images/providers/gcp.svg"_s, u"#3B82F6"_s, true},
      {u"aws"_s, u"Amazon Web Services"_s, u"EC2 instances"_s, u"assets/images/providers/aws.svg"_s, u"#F97316"_s,
       true},
      {u"azure"_s, u"Microsoft Azure"_s, u"Virtual Machines"_s, u"assets/images/providers/azure.svg"_s, u"#2563EB"_s,
       true},
  };
  return cards;
}

// The app kinds, in display order; the "openclaw" id is also the one initialSelection puts in a
// new selection.
const QList<AppTypeOption> &appTypes()
{
  // The number is a glyph code point; only the first entry has its flag set to true.
  static const QList<AppTypeOption> types = {
      {u"openclaw"_s, u"OpenClaw"_s, u"AI Assistant"_s, 0xe762 /* robot */, true},
      {u"n8n"_s, u"n8n"_s, u"Workflow Automation"_s, 0xe6ec /* flow-arrow */, false},
      {u"corvalen"_s, u"Corvalen"_s, u"AI Toolkit"_s, 0xeca0 /* toolbox */, false},
  };
  return types;
}

// The two method ids checked by isMethodAvailable and returned by methodFor; the labels are what
// is shown.
const QList<DeploymentMethodOption> &deploymentMethods()
{
  static const QList<DeploymentMethodOption> methods = {
      {u"npm"_s, u"NPM (Runtime Install)"_s, u"Install OpenClaw at startup (~6 min)"_s, u"📦"_s},
      {u"docker"_s, u"Docker (Pre-built)"_s, u"Use pre-built image (faster)"_s, u"🐳"_s},
  };
  return methods;
}

// Providers that only run "docker". Checked by linear search, so membership is an exact,
// case-sensitive id match.
const QStringList &containerProviders()
{
  static const QStringList providers = {u"flyio"_s,
                                        u"railway"_s,
                                        u"exedev"_s,
                                        u"render"_s,
                                        u"northflank"_s,
                                        u"vercel-sandbox"_s,
                                        u"cloudflare-containers"_s};
  return providers;
}

// Providers that only run "npm"; no id is in both lists, so for each of the sixteen known ids
// exactly one method is available.
const QStringList &vmProviders()
{
  static const QStringList providers = {u"linode"_s, u"vultr"_s, u"digitalocean"_s, u"hetzner"_s, u"ovhcloud"_s,
                                        u"gcp"_s,    u"aws"_s,   u"azure"_s,        u"contabo"_s};
  return providers;
}

// A method is turned away only by the opposite list. Examples: ("hetzner", "docker") is false,
// ("flyio", "docker") is true, and for an id in neither list, or any method other than the two
// known ones, the result is true.
bool isMethodAvailable(const QString &provider, const QString &method)
{
  if (method == "docker"_L1)
    return !vmProviders().contains(provider);
  if (method == "npm"_L1)
    return !containerProviders().contains(provider);
  return true;
}

// Unknown ids land on "npm", since only a listed container id gives "docker".
QString methodFor(const QString &provider)
{
  return containerProviders().contains(provider) ? u"docker"_s : u"npm"_s;
}

// Returns a reference into the static table, so callers may keep it. An unknown or empty id gets
// vultr's four plans instead of an empty list.
const QList<PlanOption> &plansFor(const QString &provider)
{
  const auto found = plansByProvider().constFind(provider);
  // Dereferencing the "vultr" lookup without a check holds only while that key stays in the table.
  return found != plansByProvider().cend() ? *found : *plansByProvider().constFind(u"vultr"_s);
}

// Same fallback as plansFor: an unknown id gets vultr's six regions.
const QList<RegionOption> &regionsFor(const QString &provider)
{
  const auto found = regionsByProvider().constFind(provider);
  return found != regionsByProvider().cend() ? *found : *regionsByProvider().constFind(u"vultr"_s);
}

// Returned by value, since the fallback is built rather than stored.
ProviderDefaults defaultsFor(const QString &provider)
{
  const auto found = defaultsByProvider().constFind(provider);
  if (found != defaultsByProvider().cend())
    return *found;
  // Plan and region come from vultr, but the method is worked out for the asked id. Every
  // container id has its own entry, so the fallback method is always "npm". Example:
  // defaultsFor("foo") gives {"vc2-2c-4gb", "ewr", "npm"}.
  const ProviderDefaults &vultr = *defaultsByProvider().constFind(u"vultr"_s);
  return {vultr.planId, vultr.regionId, methodFor(provider)};
}

// The selection shown before the user picks anything. It traces to {"linode", "g6-standard-2",
// "us-east", "npm"} plus a one-entry list holding "openclaw".
DeploySelection initialSelection()
{
  const QString provider = u"linode"_s;
  const ProviderDefaults defaults = defaultsFor(provider);
  return {provider, defaults.planId, defaults.regionId, defaults.method, {u"openclaw"_s}};
}

// Reads the number out of a price text by keeping only ASCII digits and dots. Examples: "$12/mo"
// gives 12, "€2.99/mo" gives 2.99 and "$0.80/vm" gives 0.8. Digits from separate runs join, so "1
// to 2" would read as 12.
double priceValue(const QString &price)
{
  QString number;
  for (const QChar c : price) {
    // ASCII only: QChar::isDigit would also take Arabic-Indic or full-width digits, which the
    // number parse then reads as something else or not at all.
    if ((c >= u'0' && c <= u'9') || c == u'.')
      number.append(c);
  }
  bool ok = false;
  const double value = number.toDouble(&ok);
  return ok ? value : kFallbackPrice;
}

} // namespace trelmane::models::deploy_options

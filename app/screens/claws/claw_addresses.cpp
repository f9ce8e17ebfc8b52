/*
 * Works out the addresses a claw card lists and the link each one opens, from the claw's reported
 * address and its hosted subdomain. Host checks test the reported address against the platform
 * domain lists in the app settings. httpsUrl builds every https link and gives an invalid QUrl for
 * a host that strict parsing rejects. addressRows combines hostedHost and providerUrl into a
 * hosted-then-provider pair on a dual platform, and one row otherwise.
 */
#include "screens/claws/claw_addresses.h"

#include "core/app_settings.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace trelmane::screens::claws {
namespace {

using Domains = core::AppSettings::PlatformDomains;

// Each member picks one platform's domain from the settings, so callers choose which platforms
// count without copying the domains.
bool onAny(const QString &host, std::initializer_list<QString Domains::*> members)
{
  const Domains &domains = core::appSettings().platformDomains;
  for (QString Domains::*member : members) {
    if (models::isUnderDomain(host, domains.*member))
      return true;
  }
  return false;
}

// The platforms whose address the card names as the provider's host.
bool onCardPlatform(const QString &host)
{
  return onAny(host, {&Domains::railway, &Domains::flyio, &Domains::exedev, &Domains::render, &Domains::northflank});
}

bool onAnyPlatform(const QString &host)
{
  return models::isOnDualPlatform(host) || models::isOnDirectPlatform(host);
}

// A port of -1 leaves the URL without a port; a host QUrl rejects, or one that parses to nothing,
// yields an empty QUrl.
QUrl httpsUrl(const QString &host, int port = -1)
{
  QUrl url;
  url.setScheme(QStringLiteral("https"));
  url.setHost(host, QUrl::StrictMode);
  url.setPort(port);
  return url.isValid() && !url.host().isEmpty() ? url : QUrl();
}

} // namespace

std::optional<QString> hostedHost(const models::Claw &claw)
{
  const QString &domain = core::appSettings().hostedGatewayDomain;
  // Nothing is built when the subdomain is missing or not a DNS label, or when no hosted gateway
  // domain is set.
  if (!claw.subdomain || !models::isDnsLabel(*claw.subdomain) || domain.isEmpty())
    return std::nullopt;
  return *claw.subdomain + QLatin1Char('.') + domain;
}

std::optional<QUrl> providerUrl(const models::Claw &claw)
{
  if (!claw.ipAddress)
    return std::nullopt;
  const QString &host = *claw.ipAddress;
  // A platform host is reached on https's own port, with no port added.
  if (onAnyPlatform(host))
    return httpsUrl(host);
  static const QRegularExpression dottedQuad(QStringLiteral(R"(^\d{1,3}(\.\d{1,3}){3}$)"));
  const QHostAddress address(host);
  // The regex admits only four dotted decimal groups, so shorter or other numeric forms that
  // QHostAddress also parses are not taken as IPv4.
  const bool ipv4 = dottedQuad.match(host).hasMatch() && address.protocol() == QAbstractSocket::IPv4Protocol;
  // An IPv6 address with a scope id is left out.
  const bool ipv6 = address.protocol() == QAbstractSocket::IPv6Protocol && address.scopeId().isEmpty();
  // QUrl brackets an IPv6 literal itself.
  if (ipv4 || ipv6) {
    const QUrl url = httpsUrl(address.toString(), 18789);
    if (url.isValid())
      return url;
  }
  return std::nullopt;
}

QList<AddressRow> addressRows(const models::Claw &claw)
{
  if (!claw.ipAddress)
    return {};
  const QString &address = *claw.ipAddress;
  const std::optional<QString> hosted = hostedHost(claw);
  const std::optional<QUrl> hostedUrl = hosted ? std::optional(httpsUrl(*hosted)) : std::nullopt;
  const std::optional<QString> providerHost = onCardPlatform(address) ? std::optional(address) : std::nullopt;
  const std::optional<QUrl> provider = providerUrl(claw);

  if (hosted && models::isOnDualPlatform(address)) {
    return {{QStringLiteral("Nestavo"), *hosted, *hostedUrl, true},
            {QStringLiteral("Provider"), address, provider.value_or(QUrl()), false}};
  }
  const QString text = providerHost ? *providerHost : hosted ? *hosted : address;
  QUrl url;
  if (provider)
    url = *provider;
  else if (hostedUrl)
    url = *hostedUrl;
  else {
    // As a last resort the raw address is opened over plain http; one QUrl rejects leaves nothing
    // to open.
    url.setScheme(QStringLiteral("http"));
    url.setHost(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
      url = QUrl();
  }
  return {{QString(), text, url, true}};
}

} // namespace trelmane::screens::claws

/*
 * Builds the addresses a gateway page opens at. An access token goes into the URL fragment, and it
 * is dropped with a logged warning when the address is neither https nor http to loopback.
 * tokenisedAddress() starts from a stored gateway URL and withTokenInFragment() takes a token out
 * of a given address's query; both end in withFragmentToken(). dialogTitle() gives the header
 * text.
 */
#include "gateway_address.h"

#include "screens/logging.h"

#include <QHostAddress>
#include <QUrlQuery>

namespace trelmane::screens::gateway {

namespace {

const QString tokenKey = QStringLiteral("token");

QUrl withFragmentToken(QUrl address, const QString &token)
{
  if (token.isEmpty())
    return address;
  if (!mayCarryToken(address)) {
    qCWarning(lcGatewayAddress).noquote()
        << "The gateway at" << address.host() << "is not encrypted; its page opens without the token";
    return address;
  }
  // Everything but unreserved characters encoded: the page decodes "+" in a fragment as a space.
  address.setFragment(tokenKey + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(token)), QUrl::StrictMode);
  return address;
}

} // namespace

bool mayCarryToken(const QUrl &address)
{
  if (address.scheme() == QLatin1StringView("https"))
    return true;
  if (address.scheme() != QLatin1StringView("http"))
    return false;
  if (address.host() == QLatin1StringView("localhost"))
    return true;
  // A host name other than localhost parses as a null address and is refused, while a literal
  // loopback address such as ::1 passes.
  const QHostAddress host(address.host());
  return !host.isNull() && host.isLoopback();
}

QUrl tokenisedAddress(const QString &gatewayUrl, const std::optional<QString> &token)
{
  return withFragmentToken(QUrl(gatewayUrl), token.value_or(QString()));
}

QUrl withTokenInFragment(const QUrl &address)
{
  QUrlQuery query(address);
  if (!query.hasQueryItem(tokenKey)) {
    // One given in the fragment already stays only where a token may travel.
    if (!address.fragment().startsWith(tokenKey + u'=') || mayCarryToken(address))
      return address;
    qCWarning(lcGatewayAddress).noquote()
        << "The gateway at" << address.host() << "is not encrypted; its page opens without the token";
    QUrl bare = address;
    bare.setFragment(QString());
    return bare;
  }
  const QString token = query.queryItemValue(tokenKey, QUrl::FullyDecoded);
  query.removeAllQueryItems(tokenKey);
  QUrl bare = address;
  // A query left empty is cleared rather than set to an empty string, so "?token=x" leaves no bare
  // "?" and "?a=1&token=x" keeps "?a=1".
  bare.setQuery(query.isEmpty() ? QString() : query.toString(QUrl::FullyEncoded), QUrl::StrictMode);
  return withFragmentToken(bare, token);
}

QString dialogTitle(const std::optional<QString> &gatewayUrl, const QString &clawName)
{
  if (!gatewayUrl)
    return clawName;
  QString title = *gatewayUrl;
  const qsizetype at = title.indexOf(QLatin1StringView("https://"));
  if (at >= 0)
    title.remove(at, 8);
  return title;
}

} // namespace trelmane::screens::gateway

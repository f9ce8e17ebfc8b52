/*
 * Backs the web page surface's QML singleton. It reports whether pages can be shown, matches
 * addresses against prefixes, turns the engine's failure domain and code into a sentence for the
 * user and a short detail, and logs page script errors with the query, fragment and user info
 * removed from addresses. failureMessage and isHttpStatus both sort failures through causeOf, so
 * the two always agree on what counts as an HTTP status.
 */
#include "web_support.h"

#include "logging.h"

#include <trelmane/platform/services.h>

#include <QRegularExpression>

namespace trelmane::web {

namespace {

// What a user can make of a failed load; the engine's codes (Chromium's network error list)
// fall into these.
enum class Cause {
  Refused,
  TimedOut,
  NameNotFound,
  Offline,
  Unreachable,
  Certificate,
  SecureConnection,
  Dropped,
  Redirects,
  UnsafePort,
  HttpStatus,
  Other,
};

// Listed codes are checked before the ranges and before the certificate and DNS domains. For
// example, the certificate domain with code -102 gives Refused. A code from -200 to -299 or from
// -700 to -799 gives Certificate, and one from -800 to -899 gives NameNotFound.
Cause causeOf(WebSupport::ErrorDomain domain, int code)
{
  using Domain = WebSupport::ErrorDomain;
  // Any positive code counts as an HTTP status whatever the domain, so 502 in the connection
  // domain is still an HTTP status.
  if (domain == Domain::HttpStatus || code > 0)
    return Cause::HttpStatus;
  switch (code) {
  case -102: return Cause::Refused;
  case -7:
  case -118:
  case -803: return Cause::TimedOut;
  case -105:
  case -137: return Cause::NameNotFound;
  case -106: return Cause::Offline;
  case -104:
  case -108:
  case -109:
  case -111:
  case -120:
  case -121:
  case -130: return Cause::Unreachable;
  case -15:
  case -21:
  case -100:
  case -101:
  case -103:
  case -320:
  case -321:
  case -324:
  case -354:
  case -355: return Cause::Dropped;
  case -310: return Cause::Redirects;
  case -312: return Cause::UnsafePort;
  // The handshake's own failures, within the connection errors.
  case -107:
  case -110:
  case -112:
  case -113:
  case -117:
  case -123:
  case -125:
  case -126:
  case -141:
  case -148:
  case -149:
  case -150:
  case -151:
  case -153:
  case -156:
  case -159:
  case -176: return Cause::SecureConnection;
  default: break;
  }
  if (domain == Domain::Certificate || (code <= -200 && code > -300) || (code <= -700 && code > -800))
    return Cause::Certificate;
  if (domain == Domain::Dns || (code <= -800 && code > -900))
    return Cause::NameNotFound;
  return Cause::Other;
}

} // namespace

bool WebSupport::available() const
{
  return platform::webView().canShowPages();
}

bool WebSupport::matchesPrefix(const QUrl &url, const QStringList &prefixes)
{
  // Compared character by character, so a prefix must be written fully encoded to match, and an
  // empty prefix is skipped rather than matching everything.
  const QString text = url.toString(QUrl::FullyEncoded);
  for (const QString &prefix : prefixes) {
    if (!prefix.isEmpty() && text.startsWith(prefix))
      return true;
  }
  return false;
}

bool WebSupport::isHttpStatus(int domain, int code)
{
  return causeOf(static_cast<ErrorDomain>(domain), code) == Cause::HttpStatus;
}

QString WebSupport::failureMessage(int domain, int code)
{
  switch (causeOf(static_cast<ErrorDomain>(domain), code)) {
  case Cause::Refused:
    return QStringLiteral("The server refused the connection. It may not be running yet: try again in a moment.");
  case Cause::TimedOut:
    return QStringLiteral("The server took too long to answer. Check your internet connection and try again.");
  case Cause::NameNotFound:
    return QStringLiteral("The server's address could not be found. Check your internet connection; a new "
                          "address can take a few minutes to work.");
  case Cause::Offline: return QStringLiteral("This computer is not connected to the internet.");
  case Cause::Unreachable:
    return QStringLiteral("The server could not be reached. Check your internet connection and try again.");
  case Cause::Certificate:
    return QStringLiteral("The server's security certificate is not valid, so the page was not opened.");
  case Cause::SecureConnection: return QStringLiteral("A secure connection to the server could not be made.");
  case Cause::Dropped:
    return QStringLiteral("The connection to the server was lost before the page arrived. Try again.");
  case Cause::Redirects: return QStringLiteral("The page keeps redirecting to itself and could not be opened.");
  case Cause::UnsafePort:
    return QStringLiteral("The address uses a port that web pages are not allowed to open, so the page was not "
                          "loaded.");
  case Cause::HttpStatus: return QStringLiteral("The server answered with an error instead of the page.");
  case Cause::Other: break;
  }
  return QStringLiteral("The page could not be loaded.");
}

QString WebSupport::failureDetail(int domain, int code, const QString &errorString)
{
  // For an HTTP status the code itself is the detail, as in "HTTP 404"; otherwise it is the
  // engine's text, or "Error -102" when that text is blank.
  if (isHttpStatus(domain, code))
    return QStringLiteral("HTTP %1").arg(code);
  const QString text = errorString.trimmed();
  return text.isEmpty() ? QStringLiteral("Error %1").arg(code) : text;
}

QString WebSupport::withoutAddressSecrets(const QString &text)
{
  // An address is a scheme followed by :// and everything up to whitespace, a quote, an angle
  // bracket or any kind of bracket.
  static const QRegularExpression address(QStringLiteral(R"([A-Za-z][A-Za-z0-9+.\-]*://[^\s'"<>()\[\]{}]+)"));
  QString result;
  qsizetype from = 0;
  for (auto match = address.globalMatch(text); match.hasNext();) {
    const QRegularExpressionMatch found = match.next();
    // The text between matches is copied unchanged.
    result += QStringView(text).mid(from, found.capturedStart() - from);
    const QString given = found.captured();
    const QUrl url(given, QUrl::StrictMode);
    if (url.isValid()) {
      result += url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
    } else {
      // Not an address a parser takes: cut where a query or a fragment could start.
      static const QRegularExpression tail(QStringLiteral("[?#]"));
      const qsizetype cut = given.indexOf(tail);
      // When there is no ? or #, the whole match is kept as it was found.
      result += cut < 0 ? given : given.left(cut);
    }
    from = found.capturedEnd();
  }
  result += QStringView(text).mid(from);
  return result;
}

void WebSupport::logPageError(const QString &message, const QString &source, int line)
{
  // Enough to tell what failed where, not a page's whole dump.
  constexpr qsizetype limit = 1000;
  QString text = withoutAddressSecrets(message);
  // The limit applies after the addresses are cleaned, cutting the text to 1000 characters and
  // adding an ellipsis.
  if (text.size() > limit)
    text = text.left(limit) + QStringLiteral("...");
  qCDebug(lcWeb).noquote()
      << QStringLiteral("[WebPage] %1 (%2:%3)").arg(text, withoutAddressSecrets(source), QString::number(line));
}

} // namespace trelmane::web

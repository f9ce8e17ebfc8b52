/*
 * Runs one authorisation-code sign-in with PKCE. The constructor draws a random state and verifier
 * once. authorizationUrl sends the verifier's SHA-256 challenge and the state to the sign-in page.
 * codeFrom accepts a redirect only when it carries that same state. exchange then posts the code
 * with the plain verifier to the token endpoint. One session object must serve all three steps,
 * since another would hold a different state and verifier.
 */
#include "services/oauth_flow.h"

#include "services/oauth_http.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QRandomGenerator>

namespace trelmane::services {
namespace {

// Uses the base64url alphabet without '=' padding, so the result holds only letters, digits, '-'
// and '_' and can go into a query unescaped.
QByteArray base64Url(const QByteArray &bytes)
{
  return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// 32 bytes from the system's generator: 43 characters, as RFC 7636 asks of a verifier.
QString randomText()
{
  QByteArray bytes(32, Qt::Uninitialized);
  QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
  return QString::fromLatin1(base64Url(bytes));
}

// Returns the first value whose name matches, so a later duplicate is ignored. A missing name
// gives an empty string, which codeFrom treats as absent.
QString value(const QList<QPair<QString, QString>> &fields, const QString &name)
{
  for (const auto &[key, text] : fields) {
    if (key == name)
      return text;
  }
  return {};
}

} // namespace

OAuthSession::OAuthSession(OAuthClient client)
    : m_client(std::move(client)), m_state(randomText()), m_verifier(randomText())
{
}

QUrl OAuthSession::authorizationUrl() const
{
  // The verifier holds only base64url characters, so toLatin1 loses nothing. Its SHA-256 is 32
  // bytes, which encode to a 43-character challenge.
  const QString challenge =
      QString::fromLatin1(base64Url(QCryptographicHash::hash(m_verifier.toLatin1(), QCryptographicHash::Sha256)));
  QList<QPair<QString, QString>> query{{QStringLiteral("client_id"), m_client.clientId},
                                       {QStringLiteral("response_type"), QStringLiteral("code")},
                                       {QStringLiteral("redirect_uri"), m_client.redirectUri},
                                       {QStringLiteral("scope"), m_client.scope}};
  query += m_client.extraParameters;
  query += {{QStringLiteral("state"), m_state},
            {QStringLiteral("code_challenge"), challenge},
            {QStringLiteral("code_challenge_method"), QStringLiteral("S256")}};
  QUrl url = m_client.authorizationEndpoint;
  url.setQuery(QString::fromLatin1(formBody(query)), QUrl::StrictMode);
  return url;
}

bool OAuthSession::isRedirect(const QUrl &url, const QString &redirectUri)
{
  const QUrl redirect(redirectUri);
  // Query and fragment are ignored, so a redirect carrying a code still matches. QUrl::port() is
  // -1 when no port is written, so an address with an explicit :443 does not match one without a
  // port.
  return url.scheme() == redirect.scheme() && url.host() == redirect.host() && url.port() == redirect.port() &&
         url.path() == redirect.path();
}

std::optional<QString> OAuthSession::codeFrom(const QUrl &redirect) const
{
  const QList<QPair<QString, QString>> fields = formFields(redirect.query(QUrl::FullyEncoded).toLatin1());
  // A redirect without this session's state was not started here: its code is not ours to use.
  if (value(fields, QStringLiteral("state")) != m_state)
    throw OAuthError("The sign-in answer did not belong to this sign-in, so it was not used. Please try again.");
  // The error is checked only after the state. An error answer from another sign-in therefore
  // throws the state error, not this one.
  const QString error = value(fields, QStringLiteral("error"));
  if (error == QLatin1String("access_denied"))
    return std::nullopt;
  if (!error.isEmpty()) {
    const QString description = value(fields, QStringLiteral("error_description"));
    // Shows the server's description when it sent one, else the bare error code. For example,
    // error=invalid_scope with no description gives "The sign-in was not completed:
    // invalid_scope".
    throw OAuthError(QStringLiteral("The sign-in was not completed: %1")
                         .arg(description.isEmpty() ? error : description)
                         .toStdString());
  }
  const QString code = value(fields, QStringLiteral("code"));
  if (code.isEmpty())
    throw OAuthError("The sign-in ended without an authorization code");
  return code;
}

// The code is taken by value so it lives in the coroutine frame across the co_await; a reference
// could outlive the caller's string.
QCoro::Task<QJsonObject> OAuthSession::exchange(QString code) const
{
  QList<QPair<QString, QString>> form{{QStringLiteral("code"), code},
                                      {QStringLiteral("client_id"), m_client.clientId},
                                      {QStringLiteral("redirect_uri"), m_client.redirectUri},
                                      {QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
                                      {QStringLiteral("code_verifier"), m_verifier}};
  // Otherwise the token request carries only the five fields above.
  if (m_client.scopeInTokenRequest)
    form.append({QStringLiteral("scope"), m_client.scope});
  const OAuthHttpReply reply = co_await oauthPostForm(m_client.tokenEndpoint, formBody(form));
  co_return replyObject(reply, "The token endpoint's answer could not be read");
}

// Reads the middle part of a three-part dotted token. Any other part count, a payload that is not
// valid base64url, text that is not a JSON object, a missing claim or a claim that is not a string
// all give an empty string.
QString idTokenClaim(const QString &idToken, const QString &claim)
{
  const QStringList parts = idToken.split(QLatin1Char('.'));
  if (parts.size() != 3)
    return {};
  QByteArray payload = parts[1].toLatin1();
  // Token parts drop base64 padding, which is restored here to a multiple of four; a 10-character
  // payload gets two '='.
  while (payload.size() % 4 != 0)
    payload += '=';
  const auto decoded =
      QByteArray::fromBase64Encoding(payload, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded)
    return {};
  return QJsonDocument::fromJson(*decoded).object().value(claim).toString();
}

} // namespace trelmane::services

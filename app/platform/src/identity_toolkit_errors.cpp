/*
 * Turns the account service's error replies into AuthError values with client-style codes.
 * authErrorFromReply takes error.message from the JSON body and splits it into a server code and a
 * detail. It then passes the code through clientErrorCode, which maps the codes it knows and
 * lower-cases and hyphenates any other.
 */
#include "identity_toolkit_errors.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace trelmane::platform {

QString clientErrorCode(const QString &serverCode)
{
  static const QHash<QString, QString> codes = {
      {QStringLiteral("TOKEN_EXPIRED"), QStringLiteral("user-token-expired")},
      {QStringLiteral("USER_DISABLED"), QStringLiteral("user-disabled")},
      {QStringLiteral("USER_NOT_FOUND"), QStringLiteral("user-not-found")},
      {QStringLiteral("INVALID_REFRESH_TOKEN"), QStringLiteral("invalid-user-token")},
      {QStringLiteral("INVALID_ID_TOKEN"), QStringLiteral("invalid-user-token")},
      {QStringLiteral("FEDERATED_USER_ID_ALREADY_LINKED"), QStringLiteral("credential-already-in-use")},
      {QStringLiteral("PROVIDER_ALREADY_LINKED"), QStringLiteral("provider-already-linked")},
      {QStringLiteral("EMAIL_EXISTS"), QStringLiteral("email-already-in-use")},
      {QStringLiteral("INVALID_IDP_RESPONSE"), QStringLiteral("invalid-credential")},
      {QStringLiteral("OPERATION_NOT_ALLOWED"), QStringLiteral("operation-not-allowed")},
      {QStringLiteral("ADMIN_ONLY_OPERATION"), QStringLiteral("admin-restricted-operation")},
      {QStringLiteral("TOO_MANY_ATTEMPTS_TRY_LATER"), QStringLiteral("too-many-requests")},
      {QStringLiteral("CREDENTIAL_TOO_OLD_LOGIN_AGAIN"), QStringLiteral("requires-recent-login")},
      {QStringLiteral("INVALID_API_KEY"), QStringLiteral("invalid-api-key")},
      {QStringLiteral("API_KEY_INVALID"), QStringLiteral("invalid-api-key")},
      {QStringLiteral("CONFIGURATION_NOT_FOUND"), QStringLiteral("configuration-not-found")},
      {QStringLiteral("PROJECT_NOT_FOUND"), QStringLiteral("configuration-not-found")},
      {QStringLiteral("MISSING_REFRESH_TOKEN"), QStringLiteral("internal-error")},
      {QStringLiteral("INVALID_GRANT_TYPE"), QStringLiteral("internal-error")},
  };
  // An unknown code gets the mechanical form, e.g. WEAK_PASSWORD becomes weak-password, so every
  // server code yields some client code.
  if (auto found = codes.constFind(serverCode); found != codes.constEnd())
    return *found;
  return serverCode.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
}

AuthError authErrorFromReply(long status, const QByteArray &body)
{
  const QJsonObject error = QJsonDocument::fromJson(body).object().value(QLatin1String("error")).toObject();
  const QString message = error.value(QLatin1String("message")).toString();
  // A body that is not JSON, or that lacks error.message or leaves it empty, ends here with the
  // HTTP status in the detail; e.g. an HTML 502 page gives internal-error.
  if (message.isEmpty())
    return AuthError(QStringLiteral("internal-error"),
                     QStringLiteral("the account service answered HTTP %1").arg(status));
  // Google's API front answers a missing or bad key in prose, not with a code.
  if (message.contains(QLatin1String("API key")))
    return AuthError(QStringLiteral("invalid-api-key"), message);
  // "CODE : detail", or the code alone.
  const qsizetype separator = message.indexOf(QLatin1String(" : "));
  // Example: "INVALID_IDP_RESPONSE : bad token" splits at index 20 into the code
  // INVALID_IDP_RESPONSE and the detail "bad token"; a bare "USER_DISABLED" is both code and
  // detail.
  const QString serverCode = separator < 0 ? message : message.left(separator);
  const QString detail = separator < 0 ? serverCode : message.mid(separator + 3);
  // trimmed() drops spaces around the code before the lookup; otherwise the fallback would carry
  // them into the client code.
  return AuthError(clientErrorCode(serverCode.trimmed()), detail);
}

} // namespace trelmane::platform

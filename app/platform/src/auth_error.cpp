/*
 * Builds the account service's error, whose what() text reads "[firebase_auth/<code>] <message>",
 * and tells which codes mean a refused refresh credential.
 */
#include "trelmane/platform/sign_in_service.h"

namespace trelmane::platform {

AuthError::AuthError(QString code, QString message)
    : std::runtime_error(QStringLiteral("[firebase_auth/%1] %2").arg(code, message).toStdString()),
      m_code(std::move(code)), m_message(std::move(message))
{
}

bool AuthError::isCredentialRejected() const
{
  return m_code == QLatin1String("user-token-expired") || m_code == QLatin1String("invalid-user-token") ||
         m_code == QLatin1String("user-disabled") || m_code == QLatin1String("user-not-found");
}

} // namespace trelmane::platform

#pragma once

#include "trelmane/platform/sign_in_service.h"

#include <QByteArray>

namespace trelmane::platform {

// The error an account-service reply stands for: its {"error": {"message": "CODE : detail"}}
// mapped to the client's code, or a generic one for a reply without that shape.
AuthError authErrorFromReply(long status, const QByteArray &body);
// The client code of one of the service's own error names (FEDERATED_USER_ID_ALREADY_LINKED, ...).
QString clientErrorCode(const QString &serverCode);

} // namespace trelmane::platform

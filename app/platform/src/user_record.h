// The signed-in user with its tokens, and its persisted form: a FlatBuffers record, kept as
// base64 text in the secure store.
#pragma once

#include "trelmane/platform/sign_in_service.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace trelmane::platform {

struct SessionUser {
  SignInUser user;
  QString idToken;
  QString refreshToken;
  QDateTime idTokenExpiresAt;
  friend bool operator==(const SessionUser &, const SessionUser &) = default;
};

QByteArray encodeUserRecord(const SessionUser &session);
// Absent for anything that is not a complete record of this kind (damaged, truncated, of an
// older form, or without its identifier or refresh token).
std::optional<SessionUser> decodeUserRecord(const QByteArray &record);

} // namespace trelmane::platform

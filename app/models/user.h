// The signed-in user as the application shows it, with the name a guest goes by.
#pragma once

#include "core/ordered_json.h"

#include <trelmane/platform/sign_in_service.h>

#include <QDateTime>
#include <QString>

#include <optional>

namespace trelmane::models {

struct AppUser {
  QString id;
  std::optional<QString> email;
  std::optional<QString> phoneNumber;
  std::optional<QString> displayName;
  std::optional<QString> photoUrl;
  bool isAnonymous = false;
  std::optional<QDateTime> createdAt;

  // The first of display name, e-mail and phone number that is there and not empty; a guest
  // name for an anonymous user; "User" otherwise.
  QString displayIdentifier() const;
  // "id", "email", "phoneNumber", "displayName", "photoUrl", "isAnonymous", "createdAt" in this
  // order; absent values are null, the creation time ISO-8601 text.
  core::OrderedJson toJson() const;

  // A stable two-word name made from the identifier ("abc" is Turbo Pilot).
  static QString _generateGuestName(const QString &id);

  friend bool operator==(const AppUser &, const AppUser &) = default;
};

AppUser _userFromFirebase(const platform::SignInUser &user);

} // namespace trelmane::models

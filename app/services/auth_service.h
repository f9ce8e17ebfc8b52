// The application's façade over the sign-in service: a user is always there when asked for
// (anonymous when nobody signed in), tokens come with one automatic re-sign-in when the
// account service refuses the old credential, and every failure but sign-out's is logged and
// yields absent.
#pragma once

#include "models/user.h"

#include <trelmane/platform/sign_in_service.h>

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace trelmane::services {

class AuthService : public QObject
{
  Q_OBJECT
public:
  using QObject::QObject;

  std::optional<models::AppUser> currentUser() const;
  // The listener hears the current user on the next turn of the loop, then every change, for
  // as long as the context lives.
  using UserListener = std::function<void(std::optional<models::AppUser>)>;
  void authStateChanges(QObject *context, UserListener listener) const;

  QCoro::Task<std::optional<models::AppUser>> ensureSignedIn();
  QCoro::Task<std::optional<models::AppUser>> signInAnonymously();
  QCoro::Task<std::optional<QString>> getIdToken(bool forceRefresh = false);
  // Failures reach the caller.
  QCoro::Task<> signOut();

private:
  // The sign-in service, taken on first use and kept.
  platform::SignInService &_auth() const;
  mutable QPointer<platform::SignInService> m_auth;
};

} // namespace trelmane::services

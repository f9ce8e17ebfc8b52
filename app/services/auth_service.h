// The application's façade over the sign-in service: a user is there when asked for (a guest
// when nobody is signed in, as the sign-in session allows: not after the user signed out, not
// in place of a stored user the keyring keeps locked), tokens come with one automatic re-sign-in
// when the account service refuses the old credential, and every failure but sign-out's is
// logged and yields absent.
#pragma once

#include "models/user.h"
#include "services/oauth_dialogs.h"
#include "services/sign_in_session.h"

#include <trelmane/platform/sign_in_service.h>

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <stdexcept>

namespace trelmane::services {

// What linkWithGoogle throws; what() is the text the caller shows.
class LinkError : public std::runtime_error
{
public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char *alreadyLinkedMessage =
    "This Google account is already linked to another account. Please use a different Google account, or sign out "
    "and sign in with Google directly.";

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

  // Absent once a user is signed in, after what `use` allows (sign_in_session.h); else why none is.
  QCoro::Task<std::optional<NotSignedIn>> signedInFor(SignInUse use);
  // The user's own sign-in: a guest when nobody is signed in, also after a sign-out.
  QCoro::Task<std::optional<models::AppUser>> ensureSignedIn();
  QCoro::Task<std::optional<models::AppUser>> signInAnonymously();
  // Absent when nobody is signed in and no guest may be signed in for it.
  QCoro::Task<std::optional<QString>> getIdToken(bool forceRefresh = false);
  // The user's own sign-out: nothing signs anyone in afterwards but the user's own sign-in.
  // Failures reach the caller.
  QCoro::Task<> signOut();

  // Links a Google account to the anonymous user, or signs in with it when there is none (or
  // the user is not anonymous). Absent when the user closed the dialog or declined on its page;
  // throws LinkError, with the text to show, when the Google account belongs to another user
  // already, the code could not be exchanged for tokens, or the account service refused or
  // could not be reached, and passes on other failures (a sign-in page that answered with an
  // error among them). The dialog is shown while the caller lives; once it has gone the Google
  // sign-in is asked without it.
  QCoro::Task<std::optional<models::AppUser>> linkWithGoogle(QPointer<QObject> caller, SignInDialogs &dialogs);

private:
  QCoro::Task<std::optional<platform::GoogleCredential>> _googleSignInViaMacWebView(SignInDialogs &dialogs);
  QCoro::Task<std::optional<platform::GoogleCredential>> _googleSignInViaPlugin(SignInDialogs &dialogs);

  // The sign-in service, taken on first use and kept.
  platform::SignInService &_auth() const;
  mutable QPointer<platform::SignInService> m_auth;
};

} // namespace trelmane::services

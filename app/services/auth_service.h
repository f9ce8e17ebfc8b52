// The application's façade over the sign-in service: a user is there when asked for (a guest
// when nobody is signed in, as the sign-in session allows: not after the user signed out, not
// in place of a stored user the keyring keeps locked), tokens come with one automatic re-sign-in
// when the account service refuses the old credential and the work asking for one allows it,
// and every failure but sign-out's is logged and yields absent.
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

// The Google account belongs to another user already. It carries the Google credential the user
// just consented to, so that signing in to that account instead needs no second consent; it is
// held in memory only, never shown or logged.
class AlreadyLinkedError : public LinkError
{
public:
  explicit AlreadyLinkedError(platform::GoogleCredential credential)
      : LinkError(alreadyLinkedMessage), m_credential(std::move(credential))
  {
  }
  const platform::GoogleCredential &credential() const { return m_credential; }

private:
  platform::GoogleCredential m_credential;
};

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
  // The signed-in user's ID token for work of `use`; absent when nobody is signed in and no guest
  // may be signed in for it, or the token could not be had. A credential the account service
  // refused drops the user: only what `use` allows signs someone in in its place.
  QCoro::Task<std::optional<QString>> getIdToken(SignInUse use, bool forceRefresh = false);
  // As getIdToken, with why nobody is signed in when that is why there is no token.
  QCoro::Task<IdToken> idToken(SignInUse use, bool forceRefresh);
  // The user's own sign-out: nothing signs anyone in afterwards but the user's own sign-in.
  // Failures reach the caller.
  QCoro::Task<> signOut();

  // Links a Google account to the anonymous user, or signs in with it when there is none (or
  // the user is not anonymous). Absent when the user closed the dialog or declined on its page;
  // throws LinkError, with the text to show, when the Google account belongs to another user
  // already (an AlreadyLinkedError), the code could not be exchanged for tokens, or the account service refused or
  // could not be reached, and passes on other failures (a sign-in page that answered with an
  // error among them). The dialog is shown while the caller lives; once it has gone the Google
  // sign-in is asked without it.
  QCoro::Task<std::optional<models::AppUser>> linkWithGoogle(QPointer<QObject> caller, SignInDialogs &dialogs);
  // Signs in to a Google account in place of the present user, whose account stays as it is (a
  // guest's claws stay with the guest). The credential already obtained is used while the account
  // service takes it; without one, or once it has expired, Google is asked again (the dialog
  // while the caller lives). Absent when the user closed the dialog or declined; throws LinkError
  // with the text to show.
  QCoro::Task<std::optional<models::AppUser>> signInWithGoogle(std::optional<platform::GoogleCredential> credential,
                                                               QPointer<QObject> caller, SignInDialogs &dialogs);

private:
  QCoro::Task<std::optional<platform::GoogleCredential>> _googleSignInViaMacWebView(SignInDialogs &dialogs);
  QCoro::Task<std::optional<platform::GoogleCredential>> _googleSignInViaPlugin(SignInDialogs &dialogs);
  // Google's consent: in the dialog while the caller lives, else without it.
  QCoro::Task<std::optional<platform::GoogleCredential>> askGoogle(QPointer<QObject> caller, SignInDialogs &dialogs);

  // The sign-in service, taken on first use and kept.
  platform::SignInService &_auth() const;
  mutable QPointer<platform::SignInService> m_auth;
};

} // namespace trelmane::services

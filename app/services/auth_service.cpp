#include "services/auth_service.h"

#include <trelmane/platform/services.h>

#include "services/oauth_clients.h"
#include "services/oauth_http.h"
#include "services/sign_in_session.h"

#include "services/logging.h"
#include <QTimer>

namespace trelmane::services {
namespace {

QString describe(const std::exception &error)
{
  return QString::fromUtf8(error.what());
}

std::string exchangeFailedMessage(const std::exception &error)
{
  return QStringLiteral("Could not finish signing in with Google: %1. Please try again.")
      .arg(describe(error))
      .toStdString();
}

// The account service did not take the Google credential. What the user was doing is named,
// since the same failure ends a link and a sign-in.
std::string accountServiceMessage(const platform::AuthError &error, bool linking)
{
  const QString doing = linking ? QStringLiteral("link your Google account") : QStringLiteral("sign in with Google");
  if (error.code() == QLatin1String("network-request-failed"))
    return QStringLiteral("Could not reach the account service to %1: %2. Please try again.")
        .arg(doing, error.message())
        .toStdString();
  return QStringLiteral("The account service did not %1: %2 (%3).")
      .arg(doing, error.message(), error.code())
      .toStdString();
}

std::string storedUserUnreadableMessage(const NotSignedIn &why)
{
  return QStringLiteral("The account you are signed in with could not be read: %1. %2")
      .arg(why.describe(),
           why.keyringLocked ? QStringLiteral("Unlock it and try again.") : QStringLiteral("Try again."))
      .toStdString();
}

} // namespace

platform::SignInService &AuthService::_auth() const
{
  if (!m_auth)
    m_auth = &platform::signInService();
  return *m_auth;
}

std::optional<models::AppUser> AuthService::currentUser() const
{
  try {
    if (const std::optional<platform::SignInUser> user = _auth().currentUser())
      return models::_userFromFirebase(*user);
  } catch (const std::exception &error) {
    qCInfo(lcAuth).noquote() << "currentUser error: " + describe(error);
  }
  return std::nullopt;
}

void AuthService::authStateChanges(QObject *context, UserListener listener) const
{
  const QPointer<platform::SignInService> auth(&_auth());
  try {
    auth->currentUser(); // throws while the service cannot be used
  } catch (const std::exception &error) {
    qCInfo(lcAuth).noquote() << "authStateChanges error: " + describe(error);
  }
  // Each value is the user of the moment it is delivered.
  const auto deliver = [auth, listener] {
    std::optional<models::AppUser> user;
    try {
      if (auth) {
        if (const std::optional<platform::SignInUser> signedIn = auth->currentUser())
          user = models::_userFromFirebase(*signedIn);
      }
    } catch (const std::exception &) {
    }
    listener(user);
  };
  // Like the service's own stream, the first value comes on a later turn, never inside the call;
  // being read then, it cannot undo a change that came in between.
  QTimer::singleShot(0, context, deliver);
  // Also while the service cannot be used yet: its initialisation may still be under way, or
  // come once the keyring that keeps the user is unlocked.
  QObject::connect(auth.data(), &platform::SignInService::currentUserChanged, context, deliver);
}

QCoro::Task<std::optional<NotSignedIn>> AuthService::signedInFor(SignInUse use)
{
  co_return co_await SignInSession::instance().signedInFor(use);
}

QCoro::Task<std::optional<models::AppUser>> AuthService::ensureSignedIn()
{
  const SignInUse use = SignInUse::signIn;
  const std::optional<NotSignedIn> why = co_await SignInSession::instance().signedInFor(use);
  if (!why)
    co_return currentUser();
  // A failed anonymous sign-in has printed its own line.
  if (why->reason != NotSignedIn::Reason::accountService)
    qCInfo(lcAuth).noquote() << QString::fromLatin1("ensureSignedIn error: ") + why->detail;
  co_return std::nullopt;
}

QCoro::Task<std::optional<models::AppUser>> AuthService::signInAnonymously()
{
  try {
    const platform::SignInUser user = co_await _auth().signInAnonymously();
    if (user.uid.isEmpty())
      co_return std::nullopt;
    co_return models::_userFromFirebase(user);
  } catch (const std::exception &error) {
    qCInfo(lcAuth).noquote() << QString::fromLatin1("Error signing in anonymously: ") + describe(error);
  }
  co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> AuthService::getIdToken(SignInUse use, bool forceRefresh)
{
  const IdToken token = co_await idToken(use, forceRefresh);
  co_return token.token;
}

QCoro::Task<IdToken> AuthService::idToken(SignInUse use, bool forceRefresh)
{
  try {
    IdToken token = co_await SignInSession::instance().idToken(use, forceRefresh);
    if (token.notSignedIn && token.notSignedIn->reason == NotSignedIn::Reason::unavailable)
      qCInfo(lcAuth).noquote() << QString::fromLatin1("getIdToken failed: ") + token.notSignedIn->detail;
    co_return token;
  } catch (const std::exception &error) {
    qCInfo(lcAuth).noquote() << QString::fromLatin1("getIdToken failed: ") + describe(error);
  }
  co_return IdToken();
}

QCoro::Task<> AuthService::signOut()
{
  // Told first: the sign-in state's listeners run from inside the sign-out, and none of what
  // they start may sign a guest in.
  SignInSession::instance().signingOut();
  co_await _auth().signOut();
}

QCoro::Task<std::optional<platform::GoogleCredential>> AuthService::_googleSignInViaMacWebView(SignInDialogs &dialogs)
{
  const OAuthSession session(googleOAuthClient(core::appSettings(), googleProfileScope));
  const std::optional<QUrl> redirect =
      co_await dialogs.authorize(SignInBrand::google, session.authorizationUrl(), session.client().redirectUri);
  // An error answer or a foreign state is the dialog's failure, not the exchange's: it reaches
  // the caller. Declining on the page is the user's choice, as closing the dialog is.
  const std::optional<QString> code = redirect ? session.codeFrom(*redirect) : std::nullopt;
  if (!code) {
    qCInfo(lcAuth).noquote() << "DEBUG: Google Sign-In cancelled by user (macOS WebView)";
    co_return std::nullopt;
  }
  qCInfo(lcAuth).noquote() << "DEBUG: Got auth code from WebView, exchanging for tokens...";
  try {
    const QJsonObject tokens = co_await session.exchange(*code);
    platform::GoogleCredential credential{tokens.value(QLatin1String("access_token")).toString(),
                                          tokens.value(QLatin1String("id_token")).toString()};
    if (credential.accessToken.isEmpty() && credential.idToken.isEmpty())
      throw OAuthHttpError("The token endpoint's answer holds no token");
    qCInfo(lcAuth).noquote() << "DEBUG: Got Google tokens via WebView";
    co_return credential;
  } catch (const OAuthHttpError &error) {
    qCInfo(lcAuth).noquote() << "DEBUG: Token exchange failed: " + describe(error);
    // The user has just given consent: ending with nothing would look as if it were ignored.
    throw LinkError(exchangeFailedMessage(error));
  }
}

QCoro::Task<std::optional<platform::GoogleCredential>> AuthService::_googleSignInViaPlugin(SignInDialogs &dialogs)
{
  const std::optional<GoogleAccount> account = co_await googleSignIn(dialogs, googleProfileScope);
  if (!account) {
    qCInfo(lcAuth).noquote() << "DEBUG: Google Sign-In cancelled by user";
    co_return std::nullopt;
  }
  qCInfo(lcAuth).noquote() << "DEBUG: Google user signed in: " + account->email;
  qCInfo(lcAuth).noquote() << "DEBUG: Got Google auth tokens";
  co_return platform::GoogleCredential{account->accessToken, account->idToken};
}

QCoro::Task<std::optional<platform::GoogleCredential>> AuthService::askGoogle(QPointer<QObject> caller,
                                                                              SignInDialogs &dialogs)
{
  if (caller)
    co_return co_await _googleSignInViaMacWebView(dialogs);
  co_return co_await _googleSignInViaPlugin(dialogs);
}

QCoro::Task<std::optional<models::AppUser>> AuthService::linkWithGoogle(QPointer<QObject> caller,
                                                                        SignInDialogs &dialogs)
{
  qCInfo(lcAuth).noquote() << "DEBUG: Starting Google Sign-In...";
  QPointer<AuthService> self(this);
  // Linked to whom start-up signs in, or to the stored user once the keyring gives it back;
  // a sign-in in place of a stored user that cannot be read would leave that user behind.
  const SignInUse use = SignInUse::restore;
  const std::optional<NotSignedIn> why = co_await SignInSession::instance().signedInFor(use);
  if (!self)
    co_return std::nullopt;
  if (why && why->reason == NotSignedIn::Reason::keyring)
    throw LinkError(storedUserUnreadableMessage(*why));
  bool linking = false;
  try {
    const std::optional<platform::GoogleCredential> credential = co_await askGoogle(caller, dialogs);
    if (!credential || !self)
      co_return std::nullopt;

    platform::SignInService &auth = _auth();
    const std::optional<platform::SignInUser> current = auth.currentUser();
    linking = current && current->isAnonymous;
    if (linking) {
      qCInfo(lcAuth).noquote() << "DEBUG: Current user is anonymous, attempting to link...";
      try {
        const platform::SignInUser linked = co_await auth.linkWithGoogle(*credential);
        qCInfo(lcAuth).noquote() << "DEBUG: Successfully linked Google account!";
        co_return models::_userFromFirebase(linked);
      } catch (const platform::AuthError &error) {
        qCInfo(lcAuth).noquote() << "DEBUG: Link failed with code: " + error.code() + ", message: " + error.message();
        if (error.code() == QLatin1String("credential-already-in-use") ||
            error.code() == QLatin1String("provider-already-linked"))
          throw AlreadyLinkedError(*credential);
        throw;
      }
    }
    qCInfo(lcAuth).noquote() << "DEBUG: User not anonymous, signing in with Google...";
    const platform::SignInUser signedIn = co_await auth.signInWithGoogle(*credential);
    qCInfo(lcAuth).noquote() << "DEBUG: Signed in with Google";
    co_return models::_userFromFirebase(signedIn);
  } catch (const platform::AuthError &error) {
    qCInfo(lcAuth).noquote() << "ERROR linking Google: [" + error.code() + "] " + error.message();
    // After the user's consent a refusal or an unreachable service must be told, not dropped.
    throw LinkError(accountServiceMessage(error, linking));
  } catch (const std::exception &error) {
    qCInfo(lcAuth).noquote() << "ERROR linking Google: " + describe(error);
    // No stack is kept for C++ exceptions; the step that threw is what can be named.
    qCInfo(lcAuth).noquote() << "Stack trace: AuthService::linkWithGoogle";
    throw;
  }
}

QCoro::Task<std::optional<models::AppUser>>
AuthService::signInWithGoogle(std::optional<platform::GoogleCredential> credential, QPointer<QObject> caller,
                              SignInDialogs &dialogs)
{
  qCInfo(lcAuth).noquote() << "DEBUG: Signing in with Google instead...";
  QPointer<AuthService> self(this);
  try {
    if (credential) {
      try {
        const platform::SignInUser signedIn = co_await _auth().signInWithGoogle(*credential);
        qCInfo(lcAuth).noquote() << "DEBUG: Signed in with Google";
        co_return models::_userFromFirebase(signedIn);
      } catch (const platform::AuthError &error) {
        // Google's tokens last about an hour: a page left open that long asks Google again.
        if (error.code() != QLatin1String("invalid-credential"))
          throw;
        // Only the code: the service's message may quote the credential it refused.
        qCInfo(lcAuth).noquote() << "DEBUG: The Google credential is no longer taken (" + error.code() + ")";
      }
      if (!self)
        co_return std::nullopt;
    }
    const std::optional<platform::GoogleCredential> fresh = co_await askGoogle(caller, dialogs);
    if (!fresh || !self)
      co_return std::nullopt;
    const platform::SignInUser signedIn = co_await _auth().signInWithGoogle(*fresh);
    qCInfo(lcAuth).noquote() << "DEBUG: Signed in with Google";
    co_return models::_userFromFirebase(signedIn);
  } catch (const platform::AuthError &error) {
    // Only the code, as above.
    qCInfo(lcAuth).noquote() << "ERROR signing in with Google: [" + error.code() + "]";
    throw LinkError(accountServiceMessage(error, false));
  }
}

} // namespace trelmane::services

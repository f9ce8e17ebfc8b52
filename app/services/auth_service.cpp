#include "services/auth_service.h"

#include <trelmane/platform/services.h>

#include "services/logging.h"
#include <QTimer>

namespace trelmane::services {
namespace {

QString describe(const std::exception &error)
{
  return QString::fromUtf8(error.what());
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
  platform::SignInService *auth = nullptr;
  try {
    auth = &_auth();
    auth->currentUser(); // throws while the service cannot be used
  } catch (const std::exception &error) {
    qCInfo(lcAuth).noquote() << "authStateChanges error: " + describe(error);
    auth = nullptr;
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
  if (auth)
    QObject::connect(auth, &platform::SignInService::currentUserChanged, context, deliver);
}

QCoro::Task<std::optional<models::AppUser>> AuthService::ensureSignedIn()
{
  try {
    if (const std::optional<platform::SignInUser> user = _auth().currentUser())
      co_return models::_userFromFirebase(*user);
    co_return co_await signInAnonymously();
  } catch (const std::exception &error) {
    qCInfo(lcAuth).noquote() << QString::fromLatin1("ensureSignedIn error: ") + describe(error);
  }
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

QCoro::Task<std::optional<QString>> AuthService::getIdToken(bool forceRefresh)
{
  try {
    platform::SignInService &auth = _auth();
    if (!auth.currentUser()) {
      co_await auth.signInAnonymously();
      if (!auth.currentUser())
        co_return std::nullopt;
    }
    try {
      co_return co_await auth.getIdToken(forceRefresh);
    } catch (const platform::AuthError &error) {
      // Only a credential the account service refused calls for a new user. Anything else (no
      // network, a service error) keeps the user: a new anonymous account would leave its
      // claws behind for good.
      if (!error.isCredentialRejected())
        throw;
      qCInfo(lcAuth).noquote() << QString::fromLatin1("getIdToken error, re-signing in: ") + describe(error);
    }
    co_await auth.signOut();
    co_await auth.signInAnonymously();
    if (!auth.currentUser())
      co_return std::nullopt;
    co_return co_await auth.getIdToken(true);
  } catch (const std::exception &error) {
    qCInfo(lcAuth).noquote() << QString::fromLatin1("getIdToken failed: ") + describe(error);
  }
  co_return std::nullopt;
}

QCoro::Task<> AuthService::signOut()
{
  co_await _auth().signOut();
}

} // namespace trelmane::services

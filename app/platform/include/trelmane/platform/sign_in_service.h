// The account service (Firebase Authentication) as the application module sees it: one
// project's sign-in state with its current user, anonymous and Google sign-in, linking, ID
// tokens and sign-out. Every operation finishes on the event loop; failures throw AuthError.
#pragma once

#include "trelmane/platform/export.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace trelmane::platform {

// The project the application signs in to.
struct FirebaseOptions {
  QString apiKey;
  QString appId;
  QString messagingSenderId;
  QString projectId;
  QString storageBucket;
};

// A failure of the account service or of reaching it. `code` is the service's error code in
// its client form ("credential-already-in-use", "network-request-failed", ...).
class TRELMANE_PLATFORM_EXPORT AuthError : public std::runtime_error
{
public:
  AuthError(QString code, QString message);
  const QString &code() const { return m_code; }
  const QString &message() const { return m_message; }

  // The refresh credential was refused for good (expired, revoked, the user disabled or
  // deleted): only a new sign-in helps. Transport failures are not among them.
  bool isCredentialRejected() const;

private:
  QString m_code;
  QString m_message;
};

struct SignInUser {
  QString uid;
  std::optional<QString> email;
  std::optional<QString> phoneNumber;
  std::optional<QString> displayName;
  std::optional<QString> photoUrl;
  bool isAnonymous = false;
  std::optional<QDateTime> createdAt;
  // The identity providers linked to the account ("google.com", ...).
  QStringList providerIds;
  friend bool operator==(const SignInUser &, const SignInUser &) = default;
};

// What a Google sign-in hands over; either token may be empty, not both.
struct GoogleCredential {
  QString accessToken;
  QString idToken;
};

class TRELMANE_PLATFORM_EXPORT SignInService : public QObject
{
  Q_OBJECT
public:
  using QObject::QObject;

  static constexpr const char *serviceName = "trelmane.sign_in";

  // Validates the options and restores the user signed in at the last run. Throws when the
  // options cannot be right or the secure store that keeps the user cannot be read: with
  // AuthError "keychain-locked" when the keyring is locked, after which initialising again once
  // it is unlocked restores the user.
  virtual QCoro::Task<> initialize(FirebaseOptions options) = 0;
  virtual bool isInitialized() const = 0;

  // Throws AuthError("no-app") before initialisation.
  virtual std::optional<SignInUser> currentUser() const = 0;

  virtual QCoro::Task<SignInUser> signInAnonymously() = 0;
  virtual QCoro::Task<SignInUser> signInWithGoogle(GoogleCredential credential) = 0;
  // Links the credential to the current user.
  virtual QCoro::Task<SignInUser> linkWithGoogle(GoogleCredential credential) = 0;
  // The current user's ID token: the cached one until shortly before it expires, unless a
  // refresh is forced. A rejected refresh credential signs the user out (credentialRefused, then
  // currentUserChanged).
  virtual QCoro::Task<QString> getIdToken(bool forceRefresh) = 0;
  virtual QCoro::Task<> signOut() = 0;

signals:
  // After every sign-in, sign-out, link, or a user dropped because its credential was refused.
  void currentUserChanged();
  // The account service refused the refresh credential of `user`, who is dropped next.
  void credentialRefused(const trelmane::platform::SignInUser &user);
};

} // namespace trelmane::platform

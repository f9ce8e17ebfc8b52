// Who may sign a user in, and when: the one gate between whatever needs a signed-in user and the
// sign-in service. Nobody signed in has a reason, and the reason decides what may happen:
//  - start-up did not sign one in (the account service was away or slow): what the user does
//    signs in as start-up would, once however many ask at the same time;
//  - the user signed out: nothing makes a user but the user's own sign-in (a deployment, the
//    Google sign-in), so nothing running in the background signs anyone in;
//  - the stored user could not be read (the keyring locked): nothing signs a new guest in in its
//    place; what the user does reads the stored user again first;
//  - the account service refused the stored sign-in: a guest, whom nothing can sign in to again,
//    is replaced by a new one only for what the user does; a Google user signs in with Google
//    again, and nothing signs a guest in in its place.
// While start-up is still initialising or signing in, everyone who asks waits for it.
#pragma once

#include "services/not_signed_in.h"

#include <trelmane/platform/sign_in_service.h>

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

namespace trelmane::core {
template <class T>
class Completion;
}

namespace trelmane::services {

// Who asks for a user, from the least to the most that may be done for it.
enum class SignInUse {
  // A request of work the user did not start just now (a poll, a follow-up, a load): it waits
  // for a sign-in under way, and signs nobody in.
  request,
  // Before the user's own sign-in: the stored user is read again when the keyring kept it.
  restore,
  // Something the user did (Retry, Sync, a send): as restore, and a guest is signed in as at
  // start-up, unless the user signed out or was a Google user the account service refused.
  action,
  // The user's own sign-in (a deployment): as action, also after a sign-out.
  signIn,
};

// An ID token, or why there is none because nobody is (or may be) signed in for it.
struct IdToken {
  std::optional<QString> token;
  std::optional<NotSignedIn> notSignedIn;
};

class SignInSession : public QObject
{
  Q_OBJECT
public:
  static SignInSession &instance();

  // Start-up's first step, initialising the sign-in service, is under way: who asks for a user
  // meanwhile waits for it.
  void initialising();
  // ...and has ended; with the failure it threw, if it did.
  void initialised(const std::optional<platform::AuthError> &failure);

  // Absent when a user is signed in (after what `use` allows was done); else why none is. Never
  // throws.
  QCoro::Task<std::optional<NotSignedIn>> signedInFor(SignInUse use);
  // The signed-in user's ID token for work of `use`. When the account service refuses the stored
  // credential, the sign-in service drops the user, and what `use` allows decides whether
  // someone is signed in in its place for a token. Throws what the sign-in service threw
  // otherwise (no network, a service error), keeping the user.
  QCoro::Task<IdToken> idToken(SignInUse use, bool forceRefresh);

  // The user asked to sign out (before the sign-in service signs them out).
  void signingOut();

  // Start-up's initialisation, a sign-in or a read of the stored user is under way.
  bool underWay() const { return m_initialising || m_attempt; }
  // Why nobody is signed in, as far as the last sign-in or failure tells (`nobody` when nothing
  // did); meaningless while a user is signed in.
  NotSignedIn reason();

signals:
  // underWay() or reason() changed.
  void changed();

private:
  using Outcome = std::optional<NotSignedIn>;
  enum class Attempt { anonymous, reread };
  explicit SignInSession(QObject *parent = nullptr);

  // The state belongs to one sign-in service; another one (a test's) starts afresh.
  platform::SignInService &service();
  // Whether nobody being signed in lets `use` sign a guest in.
  bool mayStartFor(SignInUse use) const;
  QCoro::Task<Outcome> attempt(Attempt kind);
  QCoro::Task<Outcome> signInAnonymously();
  QCoro::Task<Outcome> reread();
  void setReason(NotSignedIn reason);
  void setAttempt(std::shared_ptr<core::Completion<Outcome>> attempt);

  QPointer<platform::SignInService> m_service;
  NotSignedIn m_reason;
  std::shared_ptr<core::Completion<bool>> m_initialising;
  std::shared_ptr<core::Completion<Outcome>> m_attempt;
};

} // namespace trelmane::services

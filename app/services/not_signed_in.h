// Why a request has no signed-in user to go with: what the sign-in session found (or could not
// mend) when it was asked for one.
#pragma once

#include <QString>

#include <utility>

namespace trelmane::services {

struct NotSignedIn {
  enum class Reason {
    // Nobody is signed in and no sign-in has been tried since: the request goes without a token.
    nobody,
    // The sign-in service could not be initialised (its options): the request goes as it is.
    unavailable,
    // The account service could not sign anyone in: away, too slow or failing.
    accountService,
    // The stored user could not be read from the keyring.
    keyring,
    // The user signed out.
    signedOut,
    // The account service refused the stored sign-in (its credential expired or was revoked, the
    // user disabled or removed): the sign-in service dropped the user, who must sign in again.
    refused,
  };
  NotSignedIn(Reason why = Reason::nobody, bool locked = false, QString said = QString())
      : reason(why), keyringLocked(locked), detail(std::move(said))
  {
  }

  Reason reason;
  // With `keyring`: the keyring is locked, which the user can mend by unlocking it.
  bool keyringLocked;
  // What the sign-in service said, for the log.
  QString detail;
  // With `refused`: the user was a guest, whom nothing can sign in to again; else a Google user,
  // who can, with Google.
  bool refusedGuest = false;
  // With `refused`: the refused Google user's e-mail address or name, for the screens to name.
  QString refusedAccount;

  // The request would only be refused: it is not sent at all.
  bool blocksRequests() const
  {
    return reason == Reason::accountService || reason == Reason::keyring || reason == Reason::signedOut ||
           reason == Reason::refused;
  }
  // In English, for the log and the screens that speak English.
  QString describe() const;

  friend bool operator==(const NotSignedIn &, const NotSignedIn &) = default;
};

} // namespace trelmane::services

// Why a request has no signed-in user to go with: what the sign-in session found (or could not
// mend) when it was asked for one.
#pragma once

#include <QString>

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
  };
  Reason reason = Reason::nobody;
  // With `keyring`: the keyring is locked, which the user can mend by unlocking it.
  bool keyringLocked = false;
  // What the sign-in service said, for the log.
  QString detail;

  // The request would only be refused: it is not sent at all.
  bool blocksRequests() const
  {
    return reason == Reason::accountService || reason == Reason::keyring || reason == Reason::signedOut;
  }
  // In English, for the log and the screens that speak English.
  QString describe() const;
};

} // namespace trelmane::services

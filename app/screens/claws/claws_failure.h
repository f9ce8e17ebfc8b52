// Why the fleet could not be loaded, in the user's words. What the client said (the request
// and its HTTP status, the socket's own words) stays beside it as the small technical line.
#pragma once

#include <QString>

#include <exception>

namespace trelmane::screens {

// The sentence for a failed load: the server not reached, too slow, the sign-in refused, the
// server's own failure, an answer that could not be read, or a request it refused; or, for a
// load never sent, why nobody is signed in (the account service away or refusing the stored
// sign-in, the keyring, a sign-out).
QString fleetFailureText(const std::exception_ptr &failure);
// The key of that sentence in the localisation table, for screens that show it in a language of
// their own.
const char *fleetFailureKey(const std::exception_ptr &failure);

} // namespace trelmane::screens

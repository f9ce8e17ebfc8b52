// Why the system keyring refused a read or a write, in the user's words, for every screen that
// keeps something there: locked, which the user can mend by unlocking it, or failing otherwise.
// What the system said goes to the log, not to the user.
#pragma once

#include <QString>

namespace trelmane::screens {

QString keyringReason(bool locked);

} // namespace trelmane::screens

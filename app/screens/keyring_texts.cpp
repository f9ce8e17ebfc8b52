/*
 * Picks the translated keyring text: the locked message when locked, the failure message
 * otherwise.
 */
#include "screens/keyring_texts.h"

#include "core/app_localizations.h"

namespace trelmane::screens {

QString keyringReason(bool locked)
{
  return core::translated(locked ? "common.keyringLocked" : "common.keyringFailed");
}

} // namespace trelmane::screens

// Whether the Secret Service's default collection is locked. QtKeychain reports an entry of a
// locked collection as not found, which would pass for "nothing stored"; the store asks this
// before it believes a "not found".
#pragma once

#include <QCoroTask>

namespace trelmane::platform {

// False when the collection is unlocked, or when there is no Secret Service to ask (QtKeychain
// has then reported its own error already).
QCoro::Task<bool> defaultCollectionLocked();

} // namespace trelmane::platform

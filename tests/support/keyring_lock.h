// Locking and unlocking the Secret Service's keyring as the desktop and the user do, for tests
// that run inside a Secret Service of their own (scripts/with-secret-service.sh).
#pragma once

namespace trelmane::test {

// As the desktop locks it (a screen lock, a timeout): the service's own Lock call.
bool lockKeyring();
// As the user unlocks it with the keyring's password: gnome-keyring's own call for that, since
// the service's Unlock would show a password prompt, which a headless session cannot answer.
bool unlockKeyring();

} // namespace trelmane::test

// What the application does as it starts: initialise the sign-in service with the project's
// options and make sure a user is signed in. Neither failure stops the start, and the root does
// not wait for a slow one (main.cpp).
#pragma once

#include <QCoroTask>

namespace trelmane::services {

// True exactly when the sign-in service initialised. Set by _initializeApp, and again once the
// stored user can be read after a locked keyring kept it (sign_in_session.h); token and sign-in
// work is skipped while it is false.
extern bool firebaseInitialized;

QCoro::Task<> _initializeApp();

} // namespace trelmane::services

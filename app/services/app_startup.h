// What the application does before its root is shown: initialise the sign-in service with the
// project's options and make sure a user is signed in. Neither failure stops the start.
#pragma once

#include <QCoroTask>

namespace trelmane::services {

// True exactly when the sign-in service initialised. Set once, by _initializeApp, before the
// root is built; token and sign-in work is skipped while it is false.
extern bool firebaseInitialized;

QCoro::Task<> _initializeApp();

} // namespace trelmane::services

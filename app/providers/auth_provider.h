// The sign-in state as the screens watch it.
#pragma once

#include "models/user.h"
#include "services/auth_service.h"
#include "state/provider.h"

#include <functional>
#include <optional>

namespace trelmane::providers {

// One AuthService per container.
extern const state::Provider<services::AuthService *> authServiceProvider;
// The signed-in user as it changes; one absent user while sign-in is not initialised.
extern const state::StreamProvider<std::optional<models::AppUser>> authStateProvider;
// The latest user of authStateProvider; absent while it loads or after it failed.
extern const state::Provider<std::optional<models::AppUser>> currentUserProvider;
extern const state::Provider<bool> isAuthenticatedProvider;

// Hands `follow` the signed-in user's identifier (none while nobody is signed in or sign-in is
// not initialised) once a sign-in under way has ended, then on every change of the sign-in
// state, while `receiver` lives:
// how a holder of one user's work learns that the user changed.
void followSignedInUser(state::Ref ref, QObject *receiver, std::function<void(const std::optional<QString> &)> follow);

} // namespace trelmane::providers

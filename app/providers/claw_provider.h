// The fleet's providers: the one backend client the application shares, the two providers that
// hand it out, and the fleet itself.
#pragma once

#include "models/claw.h"
#include "providers/claw_notifier.h"
#include "services/api_client.h"
#include "state/provider.h"

#include <QPointer>

namespace trelmane::providers {

// Made on first use and kept for the life of the process. Before each request it takes the
// sign-in service's current token (refreshed only when near expiry), so it never goes out
// with an expired one.
services::ApiClient &_apiClient();

// The shared client at once; a forced token refresh starts in the background on first read.
extern const state::Provider<QPointer<services::ApiClient>> apiClientProvider;
// The shared client once a forced token refresh has finished (or failed).
extern const state::FutureProvider<QPointer<services::ApiClient>> authenticatedApiClientProvider;
// Waits for authenticatedApiClientProvider's client; none when the container went meanwhile.
QCoro::Task<QPointer<services::ApiClient>> authenticatedClient(state::Ref ref);

// The fleet's holder, with the shared client; kept for the life of the application.
extern const state::NotifierProvider<ClawNotifier> clawNotifierProvider;
// The fleet once, with a freshly forced token; an error when it could not be loaded or read.
// Invalidated after an account is linked; the screens read the fleet through the holder.
extern const state::FutureProvider<QList<models::Claw>> clawsProvider;

} // namespace trelmane::providers

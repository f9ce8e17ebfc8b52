// The fleet's providers. For now: the one backend client the application shares, and the two
// providers that hand it out.
#pragma once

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

} // namespace trelmane::providers

#pragma once

#include <trelmane_engine.h>

namespace trelmane::host {

// Hands each platform plugin the engine's registrar of the plugin's own name.
void RegisterAllPlugins(TrelmaneEngineRef engine);

} // namespace trelmane::host

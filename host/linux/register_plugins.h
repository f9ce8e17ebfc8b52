#pragma once

#include <trelmane_engine.h>

// Registers the platform plugins, each through the engine's registrar of its name.
void registerAllPlugins(TrelmaneEngineRef engine);

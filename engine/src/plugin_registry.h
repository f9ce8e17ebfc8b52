// Registrars by plugin name, and the services they published, for the whole process: there is
// one engine per process, and tests register plugins without any.
#pragma once

#include <trelmane_engine.h>

namespace trelmane::PluginRegistry {

TrelmanePluginRegistrarRef registrar(const char *pluginName);

} // namespace trelmane::PluginRegistry

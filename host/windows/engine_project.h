// What the engine runs: the application module and its data, as the window hands them over.
#pragma once

#include <trelmane_engine.h>

#include <string>
#include <vector>

namespace trelmane::host {

struct EngineProject {
  std::wstring assetsPath;
  std::wstring icuDataPath;
  std::wstring modulePath;
  std::string entryPoint;                       // empty: the module's default entry point
  std::vector<std::string> entryPointArguments; // UTF-8
  TrelmaneGraphicsApi graphicsApi = kTrelmaneGraphicsDefault;
  TrelmaneScaleRounding scaleRounding = kTrelmaneScaleDefault;

  // The layout that ships: the module, its assets and the ICU data in a folder beside the
  // program, named relative to it.
  static EngineProject ForDataFolder(const std::wstring &folder);
};

} // namespace trelmane::host

/*
 * Names the module, its assets and the ICU data under the given folder, joined with backslashes.
 */
#include "engine_project.h"

namespace trelmane::host {

EngineProject EngineProject::ForDataFolder(const std::wstring &folder)
{
  EngineProject project;
  project.assetsPath = folder + L"\\assets";
  project.icuDataPath = folder + L"\\icudtl.dat";
  project.modulePath = folder + L"\\app.so";
  return project;
}

} // namespace trelmane::host

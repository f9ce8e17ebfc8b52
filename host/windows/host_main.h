#pragma once

#include <windows.h>

namespace trelmane::host {

// The program: console, COM, the engine's project, the main window centred on the primary
// monitor, then the message loop until the window is destroyed. 0 after the loop ends, 1 when
// the main window cannot be created. The entry point's own arguments are not used.
int HostMain(HINSTANCE instance, HINSTANCE previousInstance, PWSTR commandLine, int showCommand);

} // namespace trelmane::host

// The title bar follows the user's app theme: dark exactly when apps use the dark theme.
#pragma once

#include <windows.h>

namespace trelmane::host {

// Reads "AppsUseLightTheme" of the current user; when it cannot be read the title bar keeps the
// system's default look.
void ApplySystemTheme(HWND window);

} // namespace trelmane::host

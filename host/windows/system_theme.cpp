/*
 * Sets the window's dark title bar attribute from the current user's app theme setting in the
 * registry.
 */
#include "system_theme.h"

#include <dwmapi.h>

namespace trelmane::host {
namespace {

// DWMWA_USE_IMMERSIVE_DARK_MODE, which mingw-w64's dwmapi.h does not name yet.
constexpr DWORD kUseImmersiveDarkMode = 20;

} // namespace

void ApplySystemTheme(HWND window)
{
  DWORD appsUseLightTheme = 0;
  DWORD size = sizeof appsUseLightTheme;
  // When the value is missing or is not a DWORD, nothing is set.
  if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                   L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &appsUseLightTheme, &size) != ERROR_SUCCESS)
    return;
  // 0 means apps use the dark theme, so the bar goes dark; any other value makes it light.
  const BOOL dark = appsUseLightTheme == 0 ? TRUE : FALSE;
  DwmSetWindowAttribute(window, kUseImmersiveDarkMode, &dark, sizeof dark);
}

} // namespace trelmane::host

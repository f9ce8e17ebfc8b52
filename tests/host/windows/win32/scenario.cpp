/*
 * Drives the shown window through the scenario, one step per call. Each step pokes the host the
 * way Windows or the user would, then reports what followed. The host is found as the view's
 * parent, so the steps only make sense after the host has taken the view in.
 */
#include "scenario.h"

#include "report.h"
#include "window_facts.h"

#include <vector>

namespace trelmane::test {
namespace {

constexpr wchar_t kPersonalize[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

void resize(HWND host, HWND view, int width, int height)
{
  // Only the size changes. The report lets the test compare the resulting outer size with the size
  // asked for, and check that the view still fills the client area.
  SetWindowPos(host, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT window{};
  GetWindowRect(host, &window);
  report(JsonLine("resized")
             .number("width", width)
             .number("height", height)
             .raw("window", rectJson(window))
             .flag("viewFillsClient", viewFillsClientArea(host, view)));
}

void changeDpi(HWND host, HWND view)
{
  // A simulated move to a 192 DPI monitor with this suggested rectangle, which the host is
  // expected to adopt.
  RECT suggested{100, 80, 1700, 1000};
  SendMessageW(host, WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
  RECT window{};
  GetWindowRect(host, &window);
  report(JsonLine("dpiChanged")
             .raw("suggested", rectJson(suggested))
             .raw("window", rectJson(window))
             .flag("viewFillsClient", viewFillsClientArea(host, view)));
}

void activate(HWND host, HWND view)
{
  // Focus is first moved off the view so that WM_ACTIVATE has something to restore.
  SetFocus(host);
  const bool focusMoved = GetFocus() == host;
  SendMessageW(host, WM_ACTIVATE, WA_ACTIVE, 0);
  report(JsonLine("activated").flag("focusMovedAway", focusMoved).flag("viewHasFocus", GetFocus() == view));
}

// Flips the user's app theme, if one is set, and tells the window as Windows would.
void switchTheme(HWND host)
{
  DWORD light = 0;
  DWORD size = sizeof light;
  const bool set = RegGetValueW(HKEY_CURRENT_USER, kPersonalize, L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr,
                                &light, &size) == ERROR_SUCCESS;
  JsonLine line("themeSwitched");
  if (set) {
    // Inverts the stored value, which stays inverted after the run. When no value exists, the
    // registry is left alone, but the message below is still sent.
    light = light ? 0 : 1;
    RegSetKeyValueW(HKEY_CURRENT_USER, kPersonalize, L"AppsUseLightTheme", REG_DWORD, &light, sizeof light);
    line.number("appsUseLightTheme", static_cast<long>(light));
  }
  report(line);
  SendMessageW(host, WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
}

} // namespace

bool runScenarioStep(TrelmaneViewController_ &controller, int step)
{
  HWND view = controller.view.window;
  HWND host = GetParent(view);
  // step comes from the view's posted message and rises by one after each true return; the default
  // case ends the chain.
  switch (step) {
  case 0: resize(host, view, 900, 600); return true;
  case 1: resize(host, view, 1500, 1000); return true;
  case 2: changeDpi(host, view); return true;
  case 3: activate(host, view); return true;
  case 4: {
    const LRESULT result = SendMessageW(host, kEngineOwnedMessage, 0, 0);
    report(JsonLine("engineMessage").number("result", static_cast<long>(result)));
    return true;
  }
  case 5:
    SendMessageW(host, WM_FONTCHANGE, 0, 0);
    report(JsonLine("fontChange").number("reloads", controller.engine.fontReloads));
    return true;
  case 6: switchTheme(host); return true;
  default: {
    // Reported before closing, so it lists every message offered through the last step.
    std::vector<long> offered(controller.offeredMessages.begin(), controller.offeredMessages.end());
    report(JsonLine("offered").raw("messages", jsonArrayOfNumbers(offered)));
    // As the user's click on the close button does.
    PostMessageW(host, WM_CLOSE, 0, 0);
    return false;
  }
  }
}

} // namespace trelmane::test

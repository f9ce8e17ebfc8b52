#include "host_main.h"

#include "command_line.h"
#include "console.h"
#include "engine_window.h"
#include "window_placement.h"

#include <objbase.h>

#include <cstdio>
#include <utility>

namespace trelmane::host {
namespace {

// COM for this thread as a single-threaded apartment, released only if it was taken.
class ComApartment
{
public:
  ComApartment() : m_initialised(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ~ComApartment()
  {
    if (m_initialised)
      CoUninitialize();
  }
  ComApartment(const ComApartment &) = delete;
  ComApartment &operator=(const ComApartment &) = delete;

private:
  bool m_initialised;
};

// Centred on the work area of the monitor at the screen's origin, else the primary one.
LogicalPoint MainWindowOrigin()
{
  HMONITOR monitor = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoW(monitor, &info);
  const WorkArea area{info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom};
  return centredWindowOrigin(area, TrelmaneGetDpiForMonitor(monitor));
}

} // namespace

int HostMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
  if (!AttachParentConsole() && IsDebuggerPresent())
    AttachDebugConsole();

  // Declared first, so that it outlives the window and the engine the window owns.
  ComApartment com;

  EngineProject project = EngineProject::ForDataFolder(L"data");
  project.entryPointArguments = CommandLineArgumentsUtf8();
  EngineWindow window(std::move(project));
  if (!window.CreateHostWindow(L"Trelmane", MainWindowOrigin(), {kMainWindowWidth, kMainWindowHeight})) {
    std::fputs("trelmane: the main window could not be created\n", stderr);
    return 1;
  }
  window.SetQuitWhenClosed(true);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

} // namespace trelmane::host

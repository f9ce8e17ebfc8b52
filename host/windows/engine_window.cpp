/*
 * Runs the engine inside the host window. OnCreate, called once the native window exists, turns
 * the stored project into the engine's C project, creates the view controller at the client size,
 * registers the plugins and embeds the view. A next-frame callback then shows the window.
 * HandleMessage offers each message to the engine first, and the controller is released when the
 * window is destroyed.
 */
#include "engine_window.h"

#include "register_plugins.h"

#include <utility>
#include <vector>

namespace trelmane::host {
namespace {

void ShowWhenDrawn(void *window)
{
  static_cast<Win32Window *>(window)->ShowHostWindow();
}

} // namespace

EngineWindow::EngineWindow(EngineProject project) : m_project(std::move(project)) {}

EngineWindow::~EngineWindow()
{
  m_controller.reset();
}

bool EngineWindow::OnCreate()
{
  if (!Win32Window::OnCreate())
    return false;

  // The arguments vector and the C project are local to this call and hold pointers into
  // m_project's strings.
  std::vector<const char *> arguments;
  for (const std::string &argument : m_project.entryPointArguments)
    arguments.push_back(argument.c_str());
  TrelmaneProject project{};
  project.assets_path = m_project.assetsPath.c_str();
  project.icu_data_path = m_project.icuDataPath.c_str();
  project.module_path = m_project.modulePath.c_str();
  project.entry_point = m_project.entryPoint.c_str();
  project.entry_point_argc = static_cast<int>(arguments.size());
  project.entry_point_argv = arguments.data();
  project.graphics_api = m_project.graphicsApi;
  project.scale_rounding = m_project.scaleRounding;

  const RECT area = ClientArea();
  m_controller.reset(TrelmaneViewControllerCreate(area.right - area.left, area.bottom - area.top, &project));
  if (!m_controller)
    return false;
  TrelmaneEngineRef engine = TrelmaneViewControllerGetEngine(m_controller.get());
  TrelmaneViewRef view = TrelmaneViewControllerGetView(m_controller.get());
  // Returning false leaves m_controller set; OnWindowDestroyed or the destructor releases it.
  if (!engine || !view)
    return false;

  RegisterAllPlugins(engine);
  SetContentWindow(TrelmaneViewGetNativeWindow(view));
  // Passed as the base pointer, so that ShowWhenDrawn's static_cast back to Win32Window gives the
  // same address.
  TrelmaneEngineSetNextFrameCallback(engine, &ShowWhenDrawn, static_cast<Win32Window *>(this));
  TrelmaneViewControllerForceRedraw(m_controller.get());
  return true;
}

LRESULT EngineWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
  if (m_controller) {
    LRESULT result = 0;
    // A message the engine handled returns its result and skips the base handling.
    if (TrelmaneViewControllerHandleTopLevelWindowProc(m_controller.get(), window, message, wparam, lparam, &result))
      return result;
    // Only a message the engine leaves gets here: a font change reloads the engine's fonts, then
    // still reaches the base.
    if (message == WM_FONTCHANGE)
      TrelmaneEngineReloadSystemFonts(TrelmaneViewControllerGetEngine(m_controller.get()));
  }
  return Win32Window::HandleMessage(window, message, wparam, lparam);
}

void EngineWindow::OnWindowDestroyed()
{
  // After this reset, the destructor's own reset has nothing left to release.
  m_controller.reset();
}

} // namespace trelmane::host

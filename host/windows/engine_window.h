// The main window bound to the UI engine: creating the window starts the engine with the
// application module, registers the platform plugins and embeds the engine's view; the window
// shows once the engine has drawn its first frame. The window owns the engine while it lives.
#pragma once

#include "engine_project.h"
#include "win32_window.h"

#include <trelmane_engine.h>

#include <memory>

namespace trelmane::host {

class EngineWindow : public Win32Window
{
public:
  explicit EngineWindow(EngineProject project);
  ~EngineWindow() override;

protected:
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
  bool OnCreate() override;
  void OnWindowDestroyed() override;

private:
  struct ControllerRelease {
    void operator()(TrelmaneViewControllerRef controller) const { TrelmaneViewControllerDestroy(controller); }
  };

  EngineProject m_project;
  std::unique_ptr<TrelmaneViewController_, ControllerRelease> m_controller;
};

} // namespace trelmane::host

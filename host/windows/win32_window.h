// A plain top-level window: its class registered once per process, created hidden and scaled for
// its monitor's DPI, its title bar following the user's app theme, one child content window
// filling its client area, and the message loop ended when it is destroyed if asked to.
#pragma once

#include "window_placement.h"

#include <windows.h>

#include <string>

namespace trelmane::host {

class Win32Window
{
public:
  struct Size {
    unsigned width = 0;
    unsigned height = 0;
  };

  Win32Window();
  virtual ~Win32Window();
  Win32Window(const Win32Window &) = delete;
  Win32Window &operator=(const Win32Window &) = delete;

  // Origin and size in logical units (pixels at 96 DPI). The window stays hidden until
  // ShowHostWindow. False when there is no window, or OnCreate refused.
  bool CreateHostWindow(const std::wstring &title, LogicalPoint origin, Size size);
  // What ShowWindow reports: whether the window was visible before.
  bool ShowHostWindow();
  void DestroyHostWindow();
  // Makes the window a child of this one, filling the client area, with the keyboard focus.
  void SetContentWindow(HWND content);
  RECT ClientArea() const;
  void SetQuitWhenClosed(bool quitWhenClosed);

protected:
  virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  // Called once the window exists, still hidden; false makes CreateHostWindow fail.
  virtual bool OnCreate();
  virtual void OnWindowDestroyed();

private:
  static LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  bool m_quitWhenClosed = false;
  HWND m_window = nullptr;
  HWND m_content = nullptr;
};

} // namespace trelmane::host

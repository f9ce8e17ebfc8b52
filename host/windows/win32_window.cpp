#include "win32_window.h"

#include "system_theme.h"

#include <trelmane_engine.h>

namespace trelmane::host {
namespace {

constexpr wchar_t HostWindowClassName[] = L"TRELMANE_HOST_WINDOW";
constexpr WORD kProgramIcon = 101;

// Process-wide, touched only on the thread of the message loop.
int liveWindowCount = 0;
bool HostWindowClass = false; // registered

bool RegisterHostWindowClass(WNDPROC procedure)
{
  if (HostWindowClass)
    return true;
  WNDCLASSW windowClass{};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(kProgramIcon));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = HostWindowClassName;
  HostWindowClass = RegisterClassW(&windowClass) != 0;
  return HostWindowClass;
}

// The class can only go once no window of it is left: during WM_DESTROY of the last window that
// window still exists, so unregistering fails there and succeeds after DestroyWindow. The flag
// follows what Windows did, so that a later window registers the class again.
void UnregisterHostWindowClassWhenUnused()
{
  if (HostWindowClass && liveWindowCount == 0 && UnregisterClassW(HostWindowClassName, GetModuleHandleW(nullptr)))
    HostWindowClass = false;
}

double ScaleOfMonitorNearest(POINT point)
{
  const unsigned dpi = TrelmaneGetDpiForMonitor(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST));
  return (dpi == 0 ? 96u : dpi) / 96.0;
}

// Lets the title bar and frame scale with the DPI where the system offers it.
void EnableNonClientScaling(HWND window)
{
  HMODULE user32 = LoadLibraryW(L"User32.dll");
  if (!user32)
    return;
  using EnableNonClientDpiScaling = BOOL(WINAPI *)(HWND);
  if (auto enable = reinterpret_cast<EnableNonClientDpiScaling>(
          reinterpret_cast<void *>(GetProcAddress(user32, "EnableNonClientDpiScaling"))))
    enable(window);
  FreeLibrary(user32);
}

} // namespace

Win32Window::Win32Window()
{
  ++liveWindowCount;
}

Win32Window::~Win32Window()
{
  --liveWindowCount;
  DestroyHostWindow();
}

bool Win32Window::CreateHostWindow(const std::wstring &title, LogicalPoint origin, Size size)
{
  DestroyHostWindow();
  if (!RegisterHostWindowClass(&Win32Window::HostWindowProc))
    return false;

  const double scale = ScaleOfMonitorNearest(POINT{origin.x, origin.y});
  // No WS_VISIBLE: the window shows when its content is ready.
  HWND window =
      CreateWindowExW(0, HostWindowClassName, title.c_str(), WS_OVERLAPPEDWINDOW, static_cast<int>(origin.x * scale),
                      static_cast<int>(origin.y * scale), static_cast<int>(size.width * scale),
                      static_cast<int>(size.height * scale), nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (!window)
    return false;
  ApplySystemTheme(window);
  return OnCreate();
}

bool Win32Window::ShowHostWindow()
{
  return ShowWindow(m_window, SW_SHOWNORMAL) != 0;
}

void Win32Window::DestroyHostWindow()
{
  OnWindowDestroyed();
  if (m_window) {
    DestroyWindow(m_window);
    m_window = nullptr;
  }
  UnregisterHostWindowClassWhenUnused();
}

void Win32Window::SetContentWindow(HWND content)
{
  m_content = content;
  SetParent(content, m_window);
  const RECT area = ClientArea();
  MoveWindow(content, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
  SetFocus(content);
}

RECT Win32Window::ClientArea() const
{
  RECT area{};
  GetClientRect(m_window, &area);
  return area;
}

void Win32Window::SetQuitWhenClosed(bool quitWhenClosed)
{
  m_quitWhenClosed = quitWhenClosed;
}

LRESULT Win32Window::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
  switch (message) {
  case WM_DESTROY:
    m_window = nullptr;
    // The engine finishes the application's last work (an edit not saved yet) in here, on a loop
    // of its own: the quit message is posted only afterwards, or that loop would take it.
    OnWindowDestroyed();
    UnregisterHostWindowClassWhenUnused();
    if (m_quitWhenClosed)
      PostQuitMessage(0);
    return 0;

  case WM_DPICHANGED: {
    const auto *suggested = reinterpret_cast<const RECT *>(lparam);
    SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
  }

  case WM_SIZE:
    if (m_content) {
      const RECT area = ClientArea();
      MoveWindow(m_content, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
    }
    return 0;

  case WM_ACTIVATE:
    if (m_content)
      SetFocus(m_content);
    return 0;

  case WM_DWMCOLORIZATIONCOLORCHANGED: ApplySystemTheme(window); return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

bool Win32Window::OnCreate()
{
  return true;
}

void Win32Window::OnWindowDestroyed() {}

LRESULT CALLBACK Win32Window::HostWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
  if (message == WM_NCCREATE) {
    auto *self = static_cast<Win32Window *>(reinterpret_cast<const CREATESTRUCTW *>(lparam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    EnableNonClientScaling(window);
    self->m_window = window;
    return DefWindowProcW(window, message, wparam, lparam);
  }
  if (auto *self = reinterpret_cast<Win32Window *>(GetWindowLongPtrW(window, GWLP_USERDATA)))
    return self->HandleMessage(window, message, wparam, lparam);
  return DefWindowProcW(window, message, wparam, lparam);
}

} // namespace trelmane::host

/*
 * Collects facts about the running program for the test engine's report: its top-level windows on
 * the calling thread, the host window's geometry, style, focus, icon and DPI, and the version
 * strings, icon group and manifest built into its file. Every window query starts from
 * programWindows, which enumerates the current thread's windows and keeps only those registered
 * with the program's own module. The JSON functions assemble their output with JsonLine and
 * rectJson and turn wide text into UTF-8 through utf8Of. Nothing is cached: each call asks Win32
 * afresh.
 */
#include "window_facts.h"

#include "report.h"

#include <shellscalingapi.h>

#include <vector>

namespace trelmane::test {
namespace {

// Passing null to GetModuleHandleW gives the handle of the executable that started the process,
// not of any loaded DLL, so windows and resources are matched against the program itself.
HINSTANCE programModule()
{
  return GetModuleHandleW(nullptr);
}

// The vector's address travels through the LPARAM because the callback is a captureless lambda,
// which converts to the plain function pointer EnumThreadWindows needs; windows come out in
// enumeration order.
std::vector<HWND> programWindows()
{
  std::vector<HWND> windows;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) -> BOOL {
        // Windows created with another module's instance handle on this thread are skipped;
        // returning TRUE keeps the enumeration going through every window.
        if (reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE)) == programModule())
          reinterpret_cast<std::vector<HWND> *>(found)->push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  return windows;
}

// Titles are cut to 255 characters, and the zeroed buffer makes a failed call read as an empty
// title.
std::string titleOf(HWND window)
{
  wchar_t title[256] = {};
  GetWindowTextW(window, title, 256);
  return utf8Of(title);
}

// MapWindowPoints treats the RECT as two POINTs, top-left then bottom-right. Example: a host whose
// client origin is at screen (100,50) and a child at screen (100,50)-(900,650) give
// (0,0)-(800,600).
RECT rectInClientOf(HWND host, HWND child)
{
  RECT rect{};
  GetWindowRect(child, &rect);
  MapWindowPoints(HWND_DESKTOP, host, reinterpret_cast<POINT *>(&rect), 2);
  return rect;
}

// Looks up one entry in the string table under the fixed language and code page key in the path;
// an entry that is not there gives empty text.
std::string versionString(const std::vector<BYTE> &info, const wchar_t *name)
{
  const std::wstring path = std::wstring(L"\\StringFileInfo\\040904e4\\") + name;
  wchar_t *value = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void **>(&value), &length))
    return {};
  return utf8Of(value);
}

// A file without a version resource has size 0, which leaves info empty, so the result is the JSON
// literal null; otherwise each of the seven names is written, empty when the entry is missing.
std::string versionJson()
{
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  DWORD unused = 0;
  std::vector<BYTE> info(GetFileVersionInfoSizeW(path, &unused));
  if (info.empty() || !GetFileVersionInfoW(path, 0, static_cast<DWORD>(info.size()), info.data()))
    return "null";
  JsonLine version;
  for (const wchar_t *name : {L"ProductName", L"FileDescription", L"InternalName", L"OriginalFilename", L"FileVersion",
                              L"ProductVersion", L"CompanyName"})
    version.text(utf8Of(name).c_str(), versionString(info, name));
  // Only the first translation entry is reported, language from its low word and code page from
  // its high word, and only when the table holds at least one DWORD.
  DWORD *translation = nullptr;
  UINT length = 0;
  if (VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void **>(&translation), &length) &&
      length >= sizeof(DWORD))
    version.number("language", LOWORD(*translation)).number("codePage", HIWORD(*translation));
  return version.toString();
}

// The number of images in icon group 101, 0 when there is no such group.
long iconGroupImages()
{
  // A group icon resource begins with three WORDs, so a resource under six bytes cannot hold the
  // count and is treated as having no images.
  HRSRC group = FindResourceW(programModule(), MAKEINTRESOURCEW(101), RT_GROUP_ICON);
  if (!group || SizeofResource(programModule(), group) < 6)
    return 0;
  const auto *header = static_cast<const WORD *>(LockResource(LoadResource(programModule(), group)));
  return header[2]; // reserved, type, count
}

// Resource data carries no terminating null, so the text length comes from SizeofResource; with no
// manifest under ID 1 the result is empty.
std::string manifestText()
{
  HRSRC manifest = FindResourceW(programModule(), MAKEINTRESOURCEW(1), RT_MANIFEST);
  if (!manifest)
    return {};
  const auto *text = static_cast<const char *>(LockResource(LoadResource(programModule(), manifest)));
  return std::string(text, SizeofResource(programModule(), manifest));
}

} // namespace

// The first window in enumeration order, so with several program windows the choice follows the
// order Windows enumerates them.
HWND programWindow()
{
  const std::vector<HWND> windows = programWindows();
  return windows.empty() ? nullptr : windows.front();
}

// True when any program window is visible, not just the one programWindow returns.
bool programWindowVisible()
{
  for (HWND window : programWindows()) {
    if (IsWindowVisible(window))
      return true;
  }
  return false;
}

// A comma is written before every element but the first, which is detected by out still holding
// only the opening bracket.
std::string programWindowsJson()
{
  std::string out = "[";
  for (HWND window : programWindows()) {
    if (out.size() > 1)
      out += ',';
    out += JsonLine()
               .text("className", utf8Of(classNameOf(window).c_str()))
               .text("title", titleOf(window))
               .flag("visible", IsWindowVisible(window))
               .toString();
  }
  return out + "]";
}

// Class names are capped at 255 characters; a failed call leaves the zeroed buffer and so an empty
// name.
std::wstring classNameOf(HWND window)
{
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

// An empty name is refused before Windows is asked, and only classes registered under the
// program's module count; cbSize must be filled in or GetClassInfoExW rejects the struct.
bool programClassRegistered(const std::wstring &className)
{
  WNDCLASSEXW info{};
  info.cbSize = sizeof info;
  return !className.empty() && GetClassInfoExW(programModule(), className.c_str(), &info);
}

// Both conditions must hold: the view's rectangle, mapped into the host's client coordinates,
// equals the client rectangle exactly, and the host is its parent. A view off by a single pixel
// fails.
bool viewFillsClientArea(HWND host, HWND view)
{
  RECT client{};
  GetClientRect(host, &client);
  const RECT placed = rectInClientOf(host, view);
  return EqualRect(&client, &placed) && GetParent(view) == host;
}

// The monitor is the one the host mostly overlaps, falling back to the primary one; when a query
// fails, its zeroed struct or DPI values go into the report. overlappedWindow needs every bit of
// WS_OVERLAPPEDWINDOW set, and the class icon counts only when it is non-null and has the same
// handle as the program's icon resource 101.
std::string hostWindowJson(HWND host, HWND view)
{
  RECT window{}, client{};
  GetWindowRect(host, &window);
  GetClientRect(host, &client);
  const LONG_PTR style = GetWindowLongPtrW(host, GWL_STYLE);
  const auto classIcon = reinterpret_cast<HICON>(GetClassLongPtrW(host, GCLP_HICON));
  HMONITOR monitor = MonitorFromWindow(host, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoW(monitor, &info);
  UINT dpiX = 0, dpiY = 0;
  GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY);
  return JsonLine()
      .flag("visible", IsWindowVisible(host))
      .text("title", titleOf(host))
      .text("className", utf8Of(classNameOf(host).c_str()))
      .flag("overlappedWindow", (style & WS_OVERLAPPEDWINDOW) == WS_OVERLAPPEDWINDOW)
      .flag("hasParent", GetParent(host) != nullptr)
      .raw("window", rectJson(window))
      .raw("client", rectJson(client))
      .raw("view", rectJson(rectInClientOf(host, view)))
      .flag("viewIsChild", GetParent(view) == host)
      .flag("viewHasFocus", GetFocus() == view)
      .flag("classIconIsProgramIcon", classIcon && classIcon == LoadIconW(programModule(), MAKEINTRESOURCEW(101)))
      .raw("workArea", rectJson(info.rcWork))
      .number("monitorDpi", static_cast<long>(dpiX))
      .number("windowDpi", static_cast<long>(GetDpiForWindow(host)))
      .number("dpiAwareness", GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()))
      .toString();
}

// The version goes in raw, so a file with no version resource shows "version": null.
std::string programResourcesJson()
{
  return JsonLine()
      .raw("version", versionJson())
      .number("iconGroupImages", iconGroupImages())
      .text("manifest", manifestText())
      .toString();
}

} // namespace trelmane::test

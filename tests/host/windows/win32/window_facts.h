// What the test engine reports of the program: its top-level windows, the host window with the
// embedded view, and the resources in its file.
#pragma once

#include <windows.h>

#include <string>

namespace trelmane::test {

// The program's own top-level window on this thread (created with the program's module), if any.
HWND programWindow();
bool programWindowVisible();
// Every such window: class, title, visibility.
std::string programWindowsJson();
std::wstring classNameOf(HWND window);
bool programClassRegistered(const std::wstring &className);

// Where the host window and the view are, and what the host's window looks like.
std::string hostWindowJson(HWND host, HWND view);
// Does the view cover exactly the host's client area?
bool viewFillsClientArea(HWND host, HWND view);

// The version strings, the icon group and the manifest of the program's file.
std::string programResourcesJson();

} // namespace trelmane::test

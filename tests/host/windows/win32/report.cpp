/*
 * Appends one report line per call, and converts wide text and rectangles into the forms the
 * report uses.
 */
#include "report.h"

namespace trelmane::test {

void report(const JsonLine &line)
{
  wchar_t path[MAX_PATH];
  const DWORD length = GetEnvironmentVariableW(L"TRELMANE_TEST_ENGINE_REPORT", path, MAX_PATH);
  // With no variable, or a path too long for the buffer, nothing is reported.
  if (length == 0 || length >= MAX_PATH)
    return;
  // The file is opened and closed for each line, so lines already written survive a crash.
  HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return;
  const std::string text = line.toString() + "\n";
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

std::string utf8Of(const wchar_t *text)
{
  if (!text)
    return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  // The size counts the terminator, so 1 means empty text; the terminator is cut off after
  // conversion.
  if (size <= 1)
    return {};
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
  out.resize(static_cast<size_t>(size - 1));
  return out;
}

std::string rectJson(const RECT &rect)
{
  // Edges become origin and size: {100, 80, 1700, 1000} gives x 100, y 80, width 1600, height 920.
  return JsonLine()
      .number("x", rect.left)
      .number("y", rect.top)
      .number("width", rect.right - rect.left)
      .number("height", rect.bottom - rect.top)
      .toString();
}

} // namespace trelmane::test

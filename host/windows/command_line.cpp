/*
 * Turns the process's wide command line into UTF-8 texts for the engine. It splits the line by the
 * Windows quoting rules and converts each argument through WideToUtf8.
 */
#include "command_line.h"

#include <windows.h>

#include <shellapi.h>

#include <cwchar>

namespace trelmane::host {

std::string WideToUtf8(const wchar_t *text)
{
  if (!text)
    return {};
  // The size asked for counts the terminator; the text itself is one shorter.
  const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0, nullptr, nullptr);
  // A size of 1 is only the terminator, so the empty text; 0 means the conversion failed.
  if (size <= 1)
    return {};
  std::string utf8(static_cast<size_t>(size - 1), '\0');
  // Passes wcslen characters, not -1, so no terminator is written into the buffer of size - 1
  // bytes.
  const int written = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, static_cast<int>(wcslen(text)),
                                          utf8.data(), size - 1, nullptr, nullptr);
  if (written == 0)
    return {};
  return utf8;
}

std::vector<std::string> CommandLineArgumentsUtf8()
{
  int count = 0;
  wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!arguments)
    return {};
  std::vector<std::string> utf8;
  // Starts at 1, leaving out the program name.
  for (int i = 1; i < count; ++i)
    utf8.push_back(WideToUtf8(arguments[i]));
  // The array from CommandLineToArgvW is released with LocalFree.
  LocalFree(arguments);
  return utf8;
}

} // namespace trelmane::host

// What the test engine saw, appended line by line to the file named by
// TRELMANE_TEST_ENGINE_REPORT, so that a run that dies midway still leaves what it did.
#pragma once

#include "json_line.h"

#include <windows.h>

#include <string>

namespace trelmane::test {

void report(const JsonLine &line);

// The test's own conversion, independent of the host's.
std::string utf8Of(const wchar_t *text);
std::string rectJson(const RECT &rect);

} // namespace trelmane::test

// Wine takes DwmSetWindowAttribute but neither draws a dark title bar nor reports the attribute
// back, so the test sees the program's call itself: the spy replaces the function in the
// program's import table, reports every call and passes it on.
#pragma once

namespace trelmane::test {

void spyOnWindowAttributes();

} // namespace trelmane::test

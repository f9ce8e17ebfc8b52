// What the test engine does once the host has shown its window: resizes, a DPI change, focus,
// messages for the engine, a font change and a theme switch, each reported, then it closes the
// window as a user would.
#pragma once

#include "test_engine.h"

namespace trelmane::test {

// Runs one step; false after the last one.
bool runScenarioStep(TrelmaneViewController_ &controller, int step);

} // namespace trelmane::test

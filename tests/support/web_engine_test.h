// QtWebEngine in a headless test: no sandbox (tests run as root), and its cache, data, config and
// runtime folders in a scratch folder of the test's own, so no run reads or leaves another's.
#pragma once

#include <QString>

namespace trelmane::test {

// From the test class's static initMain(), before the application object: QtWebEngine can be
// loaded late only with shared contexts, which this also turns on.
void prepareHeadlessWebEngine();
// The scratch folder that holds those folders; removed when the test ends.
QString webEngineScratchPath();

} // namespace trelmane::test

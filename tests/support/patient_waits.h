// Every test program sees this header first (tests/CMakeLists.txt). A wait in a test bounds a
// hang; it does not measure speed. CI runs all test programs at once beside one Secret Service,
// where an answer QtTest's default 5 s would wait for can take longer, so the plain QTRY_ forms
// wait as long as a hang may honestly take.
#pragma once

#include <QtTest/qtestcase.h>

namespace trelmane::test {
inline constexpr int kPatienceMs = 30000;
}

#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, ::trelmane::test::kPatienceMs)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression)                                                                          \
  QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, ::trelmane::test::kPatienceMs)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, ::trelmane::test::kPatienceMs)

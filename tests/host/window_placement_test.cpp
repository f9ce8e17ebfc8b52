/*
 * Checks that centredWindowOrigin gives the expected window origin for a table of work areas and
 * DPIs. Each data row reaches the test slot through QFETCH and is compared coordinate by
 * coordinate.
 */
#include "window_placement.h"

#include <QTest>

using trelmane::host::centredWindowOrigin;
using trelmane::host::WorkArea;

class WindowPlacementTest : public QObject
{
  Q_OBJECT

private slots:
  void centresInTheWorkArea_data()
  {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");

    QTest::newRow("1920x1040 at 96 dpi") << 0 << 0 << 1920 << 1040 << 96 << 320 << 160;
    QTest::newRow("the same area at 144 dpi") << 0 << 0 << 2880 << 1560 << 144 << 320 << 160;
    QTest::newRow("odd remainders truncate") << 0 << 0 << 1365 << 727 << 96 << 42 << 3;
    QTest::newRow("125 % scale") << 0 << 0 << 1920 << 1040 << 120 << 128 << 56;
    // This area is the first row's 1920 x 1040 moved by 100, 50, so the expected origin is that
    // row's shifted by the same amount: 420 = 320 + 100 and 210 = 160 + 50.
    QTest::newRow("work area offset by a task bar") << 100 << 50 << 2020 << 1090 << 96 << 420 << 210;
    // Negative origins are expected as they are, not clamped to the work area.
    QTest::newRow("screen smaller than the window") << 0 << 0 << 1023 << 700 << 96 << -128 << -10;
    // A DPI of zero must give the same origin as the 96 dpi row.
    QTest::newRow("no DPI reported counts as 96") << 0 << 0 << 1920 << 1040 << 0 << 320 << 160;
  }

  void centresInTheWorkArea()
  {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, right);
    QFETCH(int, bottom);
    QFETCH(int, dpi);
    QFETCH(int, x);
    QFETCH(int, y);
    const auto origin = centredWindowOrigin(WorkArea{left, top, right, bottom}, static_cast<unsigned>(dpi));
    QCOMPARE(origin.x, x);
    QCOMPARE(origin.y, y);
  }
};

// No application object is created, since the function under test is plain arithmetic.
QTEST_APPLESS_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"

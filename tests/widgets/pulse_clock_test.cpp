// The kit's shared clock for endless motion (spinners, pulses, the indeterminate bar): the
// pulse's value over time, stepping only while shown in a window that shows, and rest once the
// window has been left alone.
#include "widgets/pulse_clock.h"
#include "widgets/stepped_pulse.h"

#include <QMouseEvent>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace trelmane;

class PulseClockTest : public QObject
{
  Q_OBJECT

private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  // 0 to 1 in 1500 ms, back to 0 in as long, and so on.
  void thePulseValue_data()
  {
    QTest::addColumn<int>("elapsedMs");
    QTest::addColumn<double>("value");
    QTest::newRow("start") << 0 << 0.0;
    QTest::newRow("a quarter of the rise") << 375 << 0.25;
    QTest::newRow("the top") << 1500 << 1.0;
    QTest::newRow("half-way down") << 2250 << 0.5;
    QTest::newRow("back at the start") << 3000 << 0.0;
    QTest::newRow("the second top") << 4500 << 1.0;
  }

  void thePulseValue()
  {
    QFETCH(int, elapsedMs);
    QFETCH(double, value);
    QCOMPARE(widgets::SteppedPulse::valueAt(elapsedMs), value);
  }

  // The clock steps while something running is shown in a window that shows, and waits
  // otherwise: not shown, hidden or minimised window, not running; a paused pulse keeps its value.
  void thePulseStepsOnlyWhileShown()
  {
    widgets::PulseClock &clock = widgets::PulseClock::instance();
    QWindow window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto pulse = std::make_unique<widgets::SteppedPulse>();
    pulse->setRunning(true);
    pulse->setWindow(&window);
    QVERIFY(!clock.isStepping());
    pulse->setShown(true);
    QVERIFY(clock.isStepping());
    QTRY_VERIFY(pulse->value() > 0);

    pulse->setShown(false);
    QVERIFY(!clock.isStepping());
    const qreal waiting = pulse->value();
    QTest::qWait(3 * widgets::PulseClock::kStepMs);
    QCOMPARE(pulse->value(), waiting);
    pulse->setShown(true);
    QVERIFY(clock.isStepping());

    window.hide();
    QTRY_VERIFY(!clock.isStepping());
    window.show();
    QTRY_VERIFY(clock.isStepping());
    window.showMinimized();
    QTRY_VERIFY(!clock.isStepping());
    window.showNormal();
    QTRY_VERIFY(clock.isStepping());

    pulse->setRunning(false);
    QVERIFY(!clock.isStepping());
    pulse->setRunning(true);
    QVERIFY(clock.isStepping());
    pulse.reset();
    QVERIFY(!clock.isStepping());
  }

  // Left without input, the window comes to rest: each pulse at its next peak (a lit dot), then
  // no more steps; the next input moves it on from there.
  void aWindowLeftAloneComesToRest()
  {
    widgets::PulseClock &clock = widgets::PulseClock::instance();
    const qint64 restAfter = clock.restAfterMs();
    clock.setRestAfterMs(200);
    QWindow window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    widgets::SteppedPulse pulse;
    pulse.setRunning(true);
    pulse.setWindow(&window);
    pulse.setShown(true);
    QTRY_VERIFY_WITH_TIMEOUT(!clock.isStepping(), trelmane::test::kPatienceMs);
    QCOMPARE(pulse.value(), 1.0);
    QVERIFY(!clock.isAwake());
    // A new status meanwhile: from 0 up to the peak again, and rest there.
    pulse.restart();
    QCOMPARE(pulse.value(), 0.0);
    QVERIFY(clock.isStepping());
    QTRY_VERIFY_WITH_TIMEOUT(!clock.isStepping(), trelmane::test::kPatienceMs);
    QCOMPARE(pulse.value(), 1.0);

    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), window.mapToGlobal(QPointF(10, 10)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
    QVERIFY(clock.isAwake());
    QVERIFY(clock.isStepping());
    QTRY_VERIFY(pulse.value() < 1.0);
    clock.setRestAfterMs(restAfter);
  }
};

QTEST_MAIN(PulseClockTest)
#include "pulse_clock_test.moc"

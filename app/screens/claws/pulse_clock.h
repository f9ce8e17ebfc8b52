// The clock that steps the claws tab's motion: the status dots' pulse and the provisioning
// spinners. An animation steps at every frame, and under the OpenGL renderer every step redraws
// the whole window: with Mesa's software OpenGL (a virtual machine, a remote desktop) sixty
// frames a second took two cores for as long as a running claw was in view, and even ten cost a
// fifth of one. So one timer steps them all at a low rate, in the same frame; it runs only while
// one of them is in a window that shows (not minimised or hidden; covered, where the window
// system says so), and it comes to rest once the window has had no input for a while, each of
// them at its next peak; the next input starts it again.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace trelmane::screens {

class PulseClock : public QObject
{
  Q_OBJECT
public:
  // Ten steps a second.
  static constexpr int kStepMs = 100;
  // Without input for this long, the window is left alone.
  static constexpr qint64 kRestAfterMs = 10000;

  // Made on first use, owned by the application object.
  static PulseClock &instance();

  // Milliseconds on a monotonic clock.
  qint64 now() const { return m_clock.elapsed(); }
  // A window had input lately: what steps keeps stepping.
  bool isAwake() const { return m_awake; }
  // Whether the timer runs.
  bool isStepping() const { return m_timer.isActive(); }
  qint64 restAfterMs() const { return m_restAfterMs; }
  void setRestAfterMs(qint64 ms) { m_restAfterMs = ms; }

  // Something shown in this window steps from now on, until leave() (or until it goes).
  void join(QObject *stepper, QWindow *window);
  void leave(QObject *stepper);
  // While not awake: the stepper has come to rest, until the next input.
  void rest(QObject *stepper);
  bool isResting(QObject *stepper) const;

  // Not minimised, hidden or covered.
  static bool shows(const QWindow &window);

signals:
  void stepped();

private:
  explicit PulseClock(QObject *parent);
  bool eventFilter(QObject *watched, QEvent *event) override;
  void watch(QWindow *window);
  void tick();
  void wake();
  void update();

  struct Stepper {
    QPointer<QWindow> window;
    bool resting = false;
  };

  QElapsedTimer m_clock;
  QTimer m_timer;
  qint64 m_restAfterMs = kRestAfterMs;
  bool m_awake = true;
  qint64 m_lastInput = 0;
  QHash<QObject *, Stepper> m_steppers;
  QList<QPointer<QWindow>> m_watched;
};

} // namespace trelmane::screens

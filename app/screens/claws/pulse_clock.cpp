/*
 * Runs one shared step timer for every stepper. join() registers a stepper with its window and
 * starts watching the window once, through an event filter and its visibilityChanged signal.
 * update() runs the timer only while some stepper that is not resting has a window that shows.
 * Input refreshes the last-input time and wakes every stepper. Each tick lets the awake flag lapse
 * after restAfterMs without input; from then on steppers call rest() one by one, and the timer
 * stops once none is left stepping.
 */
#include "screens/claws/pulse_clock.h"

#include <QCoreApplication>
#include <QEvent>

namespace trelmane::screens {
namespace {

// Only these event types count as activity. Releases, mouse enter and leave, and other events do
// not wake the clock.
bool isInput(QEvent::Type type)
{
  switch (type) {
  case QEvent::MouseMove:
  case QEvent::MouseButtonPress:
  case QEvent::Wheel:
  case QEvent::KeyPress:
  case QEvent::TouchBegin:
  case QEvent::TouchUpdate:
  case QEvent::TabletMove:
  case QEvent::TabletPress: return true;
  default: return false;
  }
}

} // namespace

PulseClock &PulseClock::instance()
{
  // Held through a QPointer: if the application object has deleted the clock, the next call makes
  // a new one.
  static QPointer<PulseClock> clock;
  if (!clock)
    clock = new PulseClock(QCoreApplication::instance());
  return *clock;
}

PulseClock::PulseClock(QObject *parent) : QObject(parent)
{
  m_clock.start();
  m_timer.setInterval(kStepMs);
  connect(&m_timer, &QTimer::timeout, this, &PulseClock::tick);
}

bool PulseClock::shows(const QWindow &window)
{
  return window.isExposed() && window.visibility() != QWindow::Minimized && window.visibility() != QWindow::Hidden;
}

void PulseClock::join(QObject *stepper, QWindow *window)
{
  if (window)
    watch(window);
  // A repeated join replaces the entry and clears its resting flag; SteppedPulse::restart relies
  // on this to start again while the clock rests.
  m_steppers.insert(stepper, {window, false});
  update();
}

void PulseClock::leave(QObject *stepper)
{
  if (m_steppers.remove(stepper))
    update();
}

void PulseClock::rest(QObject *stepper)
{
  const auto found = m_steppers.find(stepper);
  // Refused while awake, so a stepper that reaches its peak while input is still coming keeps
  // stepping.
  if (m_awake || found == m_steppers.end() || found->resting)
    return;
  found->resting = true;
  update();
}

bool PulseClock::isResting(QObject *stepper) const
{
  const auto found = m_steppers.constFind(stepper);
  return found != m_steppers.cend() && found->resting;
}

void PulseClock::watch(QWindow *window)
{
  // Each window is filtered and connected only once, however many steppers join with it.
  for (const QPointer<QWindow> &watched : std::as_const(m_watched)) {
    if (watched == window)
      return;
  }
  // Drops entries for windows that have been destroyed before the new one is added.
  m_watched.removeAll(nullptr);
  m_watched.append(window);
  // Being covered or shown again is told by expose events alone; input wakes the clock.
  window->installEventFilter(this);
  connect(window, &QWindow::visibilityChanged, this, &PulseClock::update);
}

bool PulseClock::eventFilter(QObject *watched, QEvent *event)
{
  if (event->type() == QEvent::Expose)
    update();
  else if (isInput(event->type()))
    wake();
  return QObject::eventFilter(watched, event);
}

void PulseClock::wake()
{
  m_lastInput = now();
  if (m_awake)
    return;
  m_awake = true;
  for (Stepper &stepper : m_steppers)
    stepper.resting = false;
  update();
}

void PulseClock::tick()
{
  // The flag only ever falls here, and rising is left to wake(). With the default 10000 ms, a tick
  // 10050 ms after the last input clears it.
  m_awake = m_awake && now() - m_lastInput < m_restAfterMs;
  emit stepped();
}

void PulseClock::update()
{
  bool needed = false;
  for (const Stepper &stepper : std::as_const(m_steppers))
    needed = needed || (!stepper.resting && stepper.window && shows(*stepper.window));
  if (needed && !m_timer.isActive())
    m_timer.start();
  else if (!needed)
    m_timer.stop();
}

} // namespace trelmane::screens

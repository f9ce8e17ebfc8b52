#include "screens/claws/stepped_pulse.h"

#include "screens/claws/pulse_clock.h"

#include <algorithm>

namespace trelmane::screens {

SteppedPulse::~SteppedPulse()
{
  if (m_joined)
    PulseClock::instance().leave(this);
}

void SteppedPulse::setRunning(bool running)
{
  if (running == m_running)
    return;
  m_running = running;
  emit runningChanged();
  update();
}

void SteppedPulse::setShown(bool shown)
{
  if (shown == m_shown)
    return;
  m_shown = shown;
  emit shownChanged();
  update();
}

void SteppedPulse::setWindow(QWindow *window)
{
  if (window == m_window)
    return;
  m_window = window;
  emit windowChanged();
  // Joined again, with the window it is in now.
  if (m_joined) {
    m_joined = false;
    disconnect(m_stepping);
    PulseClock::instance().leave(this);
  }
  update();
}

int SteppedPulse::step() const
{
  return int(m_phaseMs / PulseClock::kStepMs);
}

void SteppedPulse::restart()
{
  m_phaseMs = 0;
  m_lastMs = 0;
  emit stepped();
  // Also while the clock rests: from 0 it rises to its peak before it waits again.
  if (m_joined)
    PulseClock::instance().join(this, m_window);
}

qreal SteppedPulse::valueAt(qint64 phaseMs)
{
  const qint64 phase = phaseMs % (2 * kHalfMs);
  return qreal(phase <= kHalfMs ? phase : 2 * kHalfMs - phase) / kHalfMs;
}

void SteppedPulse::update()
{
  const bool wanted = m_running && m_shown && m_window;
  if (wanted == m_joined)
    return;
  m_joined = wanted;
  PulseClock &clock = PulseClock::instance();
  m_lastMs = 0;
  if (wanted) {
    m_stepping = connect(&clock, &PulseClock::stepped, this, &SteppedPulse::advance);
    clock.join(this, m_window);
  } else {
    disconnect(m_stepping);
    clock.leave(this);
  }
}

void SteppedPulse::advance()
{
  PulseClock &clock = PulseClock::instance();
  if (clock.isResting(this)) {
    m_lastMs = 0;
    return;
  }
  const qint64 now = clock.now();
  // After a pause it goes on from where it waited, not from where the time went.
  const qint64 moved = m_lastMs ? std::min<qint64>(now - m_lastMs, 2 * PulseClock::kStepMs) : 0;
  m_lastMs = now;
  if (!moved)
    return;
  const qint64 before = m_phaseMs;
  m_phaseMs += moved;
  // At rest from its next peak on.
  qint64 peak = before - before % (2 * kHalfMs) + kHalfMs;
  if (peak <= before)
    peak += 2 * kHalfMs;
  if (!clock.isAwake() && m_phaseMs >= peak) {
    m_phaseMs = peak;
    m_lastMs = 0;
    clock.rest(this);
  }
  emit stepped();
}

} // namespace trelmane::screens

/*
 * Maps a claw status to the badge's colours, label and pulse from fixed tables. It reads the
 * status name set from QML back into a status value and signals only when the value actually
 * changes.
 */
#include "screens/claws/status_badge_controller.h"

namespace trelmane::screens {

const StatusConfig &StatusBadgeController::config(models::ClawStatus status)
{
  // Each background is the foreground colour with a low alpha byte. Only running and configuring
  // pulse.
  static const StatusConfig running{QColor(0xFF4CAF50), QColor::fromRgba(0x1A4CAF50), QStringLiteral("Running"), true};
  static const StatusConfig configuring{QColor(0xFFFF9800), QColor::fromRgba(0x1AFF9800), QStringLiteral("Configuring"),
                                        true};
  static const StatusConfig stopped{QColor(0xFF8E8E93), QColor::fromRgba(0x1A8E8E93), QStringLiteral("Stopped"), false};
  static const StatusConfig error{QColor(0xFFEF5350), QColor::fromRgba(0x1AEF5350), QStringLiteral("Error"), false};
  static const StatusConfig unknown{QColor(0xFF8E8E93), QColor::fromRgba(0x1A8E8E93), QStringLiteral("Unknown"), false};
  switch (status) {
  case models::ClawStatus::running: return running;
  case models::ClawStatus::configuring: return configuring;
  case models::ClawStatus::stopped: return stopped;
  case models::ClawStatus::error: return error;
  // unknown leaves the switch, so it and any value outside the enum share the unknown look.
  case models::ClawStatus::unknown: break;
  }
  return unknown;
}

void StatusBadgeController::setStatus(const QString &status)
{
  // Only the five names: the wider reading of the backend's texts happened in the record.
  models::ClawStatus next = models::ClawStatus::unknown;
  // unknown is not in the loop: any other text, including "unknown" itself, leaves next at
  // unknown.
  for (models::ClawStatus each : {models::ClawStatus::running, models::ClawStatus::configuring,
                                  models::ClawStatus::stopped, models::ClawStatus::error}) {
    if (models::clawStatusName(each) == status)
      next = each;
  }
  if (next == m_status)
    return;
  m_status = next;
  emit statusChanged();
  // pulseRestarted follows statusChanged only when the new status pulses. A change to stopped or
  // error does not restart the animation.
  if (pulse())
    emit pulseRestarted();
}

} // namespace trelmane::screens

// The status pill of a claw card: colours and label key by status, and whether the dot pulses.
// The pulse restarts only when the status changes, not when the same status is set again.
#pragma once

#include "models/claw.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

struct StatusConfig {
  QColor color;
  QColor backgroundColor;
  QString label;
  bool pulse = false;
};

class StatusBadgeController : public QObject
{
  Q_OBJECT
  // The status's name ("running", ...); a name outside the table shows as unknown.
  Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY statusChanged)
  Q_PROPERTY(QColor color READ color NOTIFY statusChanged)
  Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY statusChanged)
  Q_PROPERTY(QString labelKey READ labelKey NOTIFY statusChanged)
  Q_PROPERTY(bool pulse READ pulse NOTIFY statusChanged)
  QML_ELEMENT
public:
  using QObject::QObject;

  static const StatusConfig &config(models::ClawStatus status);

  QString status() const { return models::clawStatusName(m_status); }
  void setStatus(const QString &status);
  QColor color() const { return config(m_status).color; }
  QColor backgroundColor() const { return config(m_status).backgroundColor; }
  QString labelKey() const { return QStringLiteral("status.") + status(); }
  bool pulse() const { return config(m_status).pulse; }

signals:
  void statusChanged();
  // A new pulsing status: the animation starts again from its beginning.
  void pulseRestarted();

private:
  models::ClawStatus m_status = models::ClawStatus::unknown;
};

} // namespace trelmane::screens

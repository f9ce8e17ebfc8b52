// The sheet with every provisioning log line of one claw, as they were when it opened: lines
// that arrive while it is open are not added.
#pragma once

#include "screens/claws/claw_log_list_model.h"
#include "screens/screen_controller.h"

#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

class ClawLogsController : public trelmane::screens::ScreenController
{
  Q_OBJECT
  Q_PROPERTY(QString clawId MEMBER m_clawId NOTIFY clawIdChanged)
  Q_PROPERTY(trelmane::screens::ClawLogListModel *lines READ lines CONSTANT)
  QML_ELEMENT
public:
  using ScreenController::ScreenController;

  ClawLogListModel *lines() { return &m_lines; }

signals:
  void clawIdChanged();

private:
  void attached() override;

  QString m_clawId;
  ClawLogListModel m_lines;
};

} // namespace trelmane::screens

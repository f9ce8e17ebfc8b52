/*
 * Copies one claw's provisioning log lines into the list model once, when the controller is
 * attached.
 */
#include "screens/claws/claw_logs_controller.h"

#include "providers/provision_progress_provider.h"
#include "screens/claws/claw_card.h"

namespace trelmane::screens {

void ClawLogsController::attached()
{
  const providers::ProgressMap &progress = container().read(providers::multiProvisionProgressProvider)->state();
  const auto entry = progress.constFind(m_clawId);
  // A claw with no progress entry gets an empty list.
  m_lines.setLines(entry == progress.constEnd() ? QStringList() : logLines(*entry, -1));
}

} // namespace trelmane::screens

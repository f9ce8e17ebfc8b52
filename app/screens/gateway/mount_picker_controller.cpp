/*
 * Fills the picker's rows once, on attach, from the configured remotes; a choice closes the sheet
 * with the remote's id.
 */
#include "screens/gateway/mount_picker_controller.h"

#include "providers/cloud_storage_provider.h"

namespace trelmane::screens {

void MountPickerController::attached()
{
  m_remotes.setRows(mountableRemotes(container().read(providers::cloudStorageProvider)->state().remotes));
}

void MountPickerController::choose(const QString &remoteId)
{
  if (isAttached())
    finish(remoteId);
}

} // namespace trelmane::screens

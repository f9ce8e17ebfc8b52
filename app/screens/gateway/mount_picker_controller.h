// The sheet that picks which configured remote to mount, as they were when it opened; a row
// closes it with the remote's id.
#pragma once

#include "screens/gateway/mount_remote_list_model.h"
#include "screens/screen_controller.h"

#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

class MountPickerController : public trelmane::screens::ScreenController
{
  Q_OBJECT
  Q_PROPERTY(trelmane::screens::MountRemoteListModel *remotes READ remotes CONSTANT)
  QML_ELEMENT
public:
  using ScreenController::ScreenController;

  MountRemoteListModel *remotes() { return &m_remotes; }

  Q_INVOKABLE void choose(const QString &remoteId);

private:
  void attached() override;

  MountRemoteListModel m_remotes;
};

} // namespace trelmane::screens

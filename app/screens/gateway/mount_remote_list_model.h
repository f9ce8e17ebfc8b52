// The remotes a claw can mount: the configured ones, in stored order.
#pragma once

#include "models/cloud_storage_config.h"
#include "screens/row_list_model.h"

#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

struct MountRemote {
  QString id; // the remote's id
  QString name;
  QString emoji;
  QString kindName;
  friend bool operator==(const MountRemote &, const MountRemote &) = default;
};

QList<MountRemote> mountableRemotes(const QList<models::CloudStorageRemote> &remotes);

class MountRemoteListModel : public RowListModel<MountRemote>
{
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("offered by MountPickerController")
public:
  enum Role { RemoteIdRole = Qt::UserRole + 1, NameRole, EmojiRole, KindNameRole };

  using RowListModel::RowListModel;

  QVariant data(const QModelIndex &index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
};

} // namespace trelmane::screens

/*
 * Turns stored remotes into picker rows and exposes them to QML by role name. mountableRemotes()
 * skips unconfigured remotes and takes each row's emoji and kind name from the description of the
 * remote's type.
 */
#include "screens/gateway/mount_remote_list_model.h"

namespace trelmane::screens {

QList<MountRemote> mountableRemotes(const QList<models::CloudStorageRemote> &remotes)
{
  QList<MountRemote> rows;
  for (const models::CloudStorageRemote &remote : remotes) {
    if (!remote.isConfigured())
      continue;
    const models::CloudStorageTypeInfo &kind = models::describe(remote.type);
    rows.append({remote.id, remote.name, kind.emoji, kind.displayName});
  }
  return rows;
}

QVariant MountRemoteListModel::data(const QModelIndex &index, int role) const
{
  const MountRemote *remote = rowAt(index);
  // An index with no row gives an empty value, and so does an unknown role.
  if (!remote)
    return {};
  switch (role) {
  case RemoteIdRole: return remote->id;
  case NameRole: return remote->name;
  case EmojiRole: return remote->emoji;
  case KindNameRole: return remote->kindName;
  default: return {};
  }
}

QHash<int, QByteArray> MountRemoteListModel::roleNames() const
{
  return {{RemoteIdRole, "remoteId"}, {NameRole, "name"}, {EmojiRole, "emoji"}, {KindNameRole, "kindName"}};
}

} // namespace trelmane::screens

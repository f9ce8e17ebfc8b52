/*
 * Turns the holder's state into one flat RemoteRow per remote for the storage screen's cards.
 * remoteRow reads the remote and the holder's active, unsent and sending markers. It also reads
 * the backup history and sync flags, then precomputes every text and flag a card shows, including
 * localisation keys for button labels. RemoteListModel only maps roles onto those fields. The
 * caller passes now, so the relative times are fixed when the rows are built.
 */
#include "screens/storage/remote_list_model.h"

#include "screens/storage/storage_kinds.h"
#include "screens/storage/time_ago.h"

namespace trelmane::screens {
namespace {

using models::BackupRecord;
using models::CloudStorageRemote;

// Of the remote's backups of any status, the newest by completion, else creation time.
std::optional<BackupRecord> newestBackup(const QList<BackupRecord> &history, const QString &remoteId)
{
  std::optional<BackupRecord> newest;
  // A record without a completion time is compared by its creation time. For example, one created
  // at 10:00 and completed at 10:30 is newer than one created at 10:20 and still running.
  const auto timeOf = [](const BackupRecord &record) { return record.completedAt.value_or(record.createdAt); };
  for (const BackupRecord &record : history) {
    // The comparison is strict, so of two records with equal times the one earlier in history
    // wins.
    if (record.storageConfigId == remoteId && (!newest || timeOf(record) > timeOf(*newest)))
      newest = record;
  }
  return newest;
}

} // namespace

RemoteRow remoteRow(const providers::CloudStorageState &state, const CloudStorageRemote &remote, const QString &clawId,
                    const QDateTime &now)
{
  const models::CloudStorageTypeInfo &kind = models::describe(remote.type);
  RemoteRow row;
  row.id = remote.id;
  row.name = remote.name;
  row.kindName = kind.displayName;
  row.kindColor = kindColor(remote.type);
  row.kindGlyph = kindGlyph(remote.type);
  row.active = state.activeRemoteId == remote.id;
  row.autoSync = remote.autoSync;
  row.configured = remote.isConfigured();
  // The unsent and sending markers come from separate sets; a remote in both gets the sending
  // label.
  row.notOnServer = state.unsentRemotes.contains(remote.id);
  row.sending = state.sendingRemotes.contains(remote.id);
  row.sendLabelKey = row.sending ? QStringLiteral("cloudStorage.sending") : QStringLiteral("cloudStorage.sendAgain");
  for (const models::StorageFieldDef &field : kind.fields) {
    // Only fields with a stored value get a chip, and empty ones are skipped.
    if (!remote.config.value(field.key).isEmpty())
      row.chips.append(field.label + QStringLiteral(": ") + remote.getMaskedValue(field.key));
  }
  if (const std::optional<BackupRecord> last = newestBackup(state.backupHistory, remote.id)) {
    // The text uses the same time the comparison used: completion if present, else creation.
    const QString when = timeAgo(last->completedAt.value_or(last->createdAt), now);
    if (last->isCompleted()) {
      row.lastBackupState = QStringLiteral("completed");
      row.lastBackupText = QStringLiteral("Last backup: ") + when;
      // The size suffix is added only when the record formats one, giving for example "Last
      // backup: 2h ago (12 MB)".
      if (const QString size = last->fileSizeFormatted(); !size.isEmpty())
        row.lastBackupText += QStringLiteral(" (") + size + QLatin1Char(')');
    } else if (last->isFailed()) {
      row.lastBackupState = QStringLiteral("failed");
      row.lastBackupText = QStringLiteral("Last backup failed: ") + when;
    } else {
      // Any status that is neither completed nor failed reads as in progress and shows no time.
      row.lastBackupState = QStringLiteral("running");
      row.lastBackupText = QStringLiteral("Backup in progress...");
    }
  }
  // An empty clawId hides the backup button on every card, as does an unconfigured remote.
  row.backupVisible = !clawId.isEmpty() && row.configured;
  row.backingUp = state.isSyncing && state.syncingRemoteId == remote.id;
  // A sync of any remote disables the backup button on all cards, not just the syncing one.
  row.backupEnabled = !state.isSyncing;
  // The syncing label applies only to the remote being synced. Otherwise lastBackupFor, which is
  // separate from newestBackup above, decides between sync-again and sync-now.
  row.backupLabelKey = row.backingUp                    ? QStringLiteral("cloudStorage.syncing")
                       : state.lastBackupFor(remote.id) ? QStringLiteral("cloudStorage.syncAgain")
                                                        : QStringLiteral("cloudStorage.syncNow");
  return row;
}

QVariant RemoteListModel::data(const QModelIndex &index, int role) const
{
  const RemoteRow *row = rowAt(index);
  // Without a row the view gets an empty variant for every role.
  if (!row)
    return {};
  switch (role) {
  case IdRole: return row->id;
  case NameRole:
  case Qt::DisplayRole: return row->name;
  case KindNameRole: return row->kindName;
  case KindColorRole: return row->kindColor;
  case KindGlyphRole: return row->kindGlyph;
  case ActiveRole: return row->active;
  case AutoSyncRole: return row->autoSync;
  case ConfiguredRole: return row->configured;
  case NotOnServerRole: return row->notOnServer;
  case SendingRole: return row->sending;
  case SendLabelKeyRole: return row->sendLabelKey;
  case ChipsRole: return row->chips;
  case LastBackupStateRole: return row->lastBackupState;
  case LastBackupTextRole: return row->lastBackupText;
  case BackupVisibleRole: return row->backupVisible;
  case BackingUpRole: return row->backingUp;
  case BackupEnabledRole: return row->backupEnabled;
  case BackupLabelKeyRole: return row->backupLabelKey;
  }
  return {};
}

QHash<int, QByteArray> RemoteListModel::roleNames() const
{
  return {{IdRole, "remoteId"},
          {NameRole, "name"},
          {KindNameRole, "kindName"},
          {KindColorRole, "kindColor"},
          {KindGlyphRole, "kindGlyph"},
          {ActiveRole, "active"},
          {AutoSyncRole, "autoSync"},
          {ConfiguredRole, "configured"},
          {NotOnServerRole, "notOnServer"},
          {SendingRole, "sending"},
          {SendLabelKeyRole, "sendLabelKey"},
          {ChipsRole, "chips"},
          {LastBackupStateRole, "lastBackupState"},
          {LastBackupTextRole, "lastBackupText"},
          {BackupVisibleRole, "backupVisible"},
          {BackingUpRole, "backingUp"},
          {BackupEnabledRole, "backupEnabled"},
          {BackupLabelKeyRole, "backupLabelKey"}};
}

} // namespace trelmane::screens

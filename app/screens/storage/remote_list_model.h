// The storage screen's cards: one row per remote, in list order, with everything its card shows.
#pragma once

#include "providers/cloud_storage_provider.h"
#include "screens/row_list_model.h"

#include <QDateTime>
#include <QColor>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

struct RemoteRow {
  QString id;
  QString name;
  QString kindName;
  QColor kindColor;
  int kindGlyph = 0;
  bool active = false;
  bool autoSync = false;
  bool configured = false;
  // The backend has not taken the remote's last change; it is on its way while sending.
  bool notOnServer = false;
  bool sending = false;
  // The localisation key of the send-again button's label.
  QString sendLabelKey;
  // "Label: value" per filled-in field, in the kind's order, secrets masked.
  QStringList chips;
  // The newest backup to the remote: "completed", "failed", "running", or empty for none.
  QString lastBackupState;
  QString lastBackupText;
  // Offered only for a configured remote on a screen opened for a claw.
  bool backupVisible = false;
  bool backingUp = false;
  // No backup runs anywhere.
  bool backupEnabled = false;
  // The localisation key of the backup button's label.
  QString backupLabelKey;

  friend bool operator==(const RemoteRow &, const RemoteRow &) = default;
};

// The card of a remote in that state, on a screen opened for the claw (empty for none), at `now`.
RemoteRow remoteRow(const providers::CloudStorageState &state, const models::CloudStorageRemote &remote,
                    const QString &clawId, const QDateTime &now);

class RemoteListModel : public RowListModel<RemoteRow>
{
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("offered by CloudStorageController")
public:
  enum Role {
    IdRole = Qt::UserRole + 1,
    NameRole,
    KindNameRole,
    KindColorRole,
    KindGlyphRole,
    ActiveRole,
    AutoSyncRole,
    ConfiguredRole,
    NotOnServerRole,
    SendingRole,
    SendLabelKeyRole,
    ChipsRole,
    LastBackupStateRole,
    LastBackupTextRole,
    BackupVisibleRole,
    BackingUpRole,
    BackupEnabledRole,
    BackupLabelKeyRole,
  };

  using RowListModel::RowListModel;

  QVariant data(const QModelIndex &index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
};

} // namespace trelmane::screens

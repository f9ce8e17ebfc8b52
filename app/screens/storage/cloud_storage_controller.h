// The storage screen: the backup banners, one card per remote, the mount section of the claw
// the screen was opened for, and the sheets and confirmation it opens. Everything shown follows
// the storage holder, so a backup started here and still running when the screen is opened
// again shows as running.
#pragma once

#include "providers/cloud_storage_provider.h"
#include "screens/screen_controller.h"
#include "screens/storage/remote_list_model.h"

#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

class CloudStorageController : public trelmane::screens::ScreenController
{
  Q_OBJECT
  // The claw whose data is backed up and mounted here; empty when opened without one.
  Q_PROPERTY(QString clawId MEMBER m_clawId NOTIFY clawChanged)
  Q_PROPERTY(QString clawName MEMBER m_clawName NOTIFY clawChanged)
  Q_PROPERTY(bool loading READ loading NOTIFY changed)
  Q_PROPERTY(bool syncing READ syncing NOTIFY changed)
  // "Backup failed: " and why, while no backup runs; empty otherwise.
  Q_PROPERTY(QString syncErrorText READ syncErrorText NOTIFY changed)
  // That the stored remotes could not be read, and what to do; empty when they were.
  Q_PROPERTY(QString storeErrorText READ storeErrorText NOTIFY changed)
  // "No Remotes Configured": none, and the stored ones were read (none may be hidden).
  Q_PROPERTY(bool saysNoRemotes READ saysNoRemotes NOTIFY changed)
  Q_PROPERTY(trelmane::screens::RemoteListModel *remotes READ remotes CONSTANT)
  Q_PROPERTY(bool mountSectionVisible READ mountSectionVisible NOTIFY changed)
  Q_PROPERTY(bool mountedHere READ mountedHere NOTIFY changed)
  Q_PROPERTY(QString mountedRemoteName READ mountedRemoteName NOTIFY changed)
  // The kind's emoji and the name of each configured remote; the picker shows with two or more.
  Q_PROPERTY(QStringList mountChoices READ mountChoices NOTIFY changed)
  Q_PROPERTY(bool mountPickerVisible READ mountPickerVisible NOTIFY changed)
  Q_PROPERTY(int mountChoice READ mountChoice NOTIFY changed)
  Q_PROPERTY(bool mounting READ mounting NOTIFY changed)
  // The localisation keys of the mount and unmount buttons' labels: "Mounting..." and
  // "Unmounting..." while a request runs.
  Q_PROPERTY(QString mountLabelKey READ mountLabelKey NOTIFY changed)
  Q_PROPERTY(QString unmountLabelKey READ unmountLabelKey NOTIFY changed)
  Q_PROPERTY(QString mountError READ mountError NOTIFY changed)
  QML_ELEMENT
public:
  explicit CloudStorageController(QObject *parent = nullptr);

  bool loading() const { return m_state.isLoading; }
  bool syncing() const { return m_state.isSyncing; }
  QString syncErrorText() const;
  QString storeErrorText() const;
  bool saysNoRemotes() const { return m_state.remotes.isEmpty() && !m_state.storeError; }
  RemoteListModel *remotes() { return &m_remotes; }
  bool mountSectionVisible() const { return !m_clawId.isEmpty() && !candidates().isEmpty(); }
  bool mountedHere() const;
  QString mountedRemoteName() const;
  QStringList mountChoices() const;
  bool mountPickerVisible() const { return candidates().size() > 1; }
  int mountChoice() const;
  // A mount or unmount of this claw is under way, started here or on its card.
  bool mounting() const { return !m_clawId.isEmpty() && m_state.isMountingClaw(m_clawId); }
  QString mountLabelKey() const
  {
    return mounting() ? QStringLiteral("cloudStorage.mounting") : QStringLiteral("cloudStorage.mountNow");
  }
  QString unmountLabelKey() const
  {
    return mounting() ? QStringLiteral("cloudStorage.unmounting") : QStringLiteral("cloudStorage.unmount");
  }
  // Why the last mount or unmount failed, in the user's words; empty when none did.
  QString mountError() const;

  Q_INVOKABLE void openAddSheet();
  Q_INVOKABLE void openEditSheet(const QString &remoteId);
  Q_INVOKABLE void setActive(const QString &remoteId);
  Q_INVOKABLE void toggleAutoSync(const QString &remoteId);
  // Asks first; the deletion then runs without being waited for.
  Q_INVOKABLE void deleteRemote(const QString &remoteId);
  // Backs the claw's data up to the remote and tells how it ended, if the screen still shows.
  Q_INVOKABLE void backUp(const QString &remoteId);
  Q_INVOKABLE void chooseMountRemote(int choice);
  Q_INVOKABLE void mount();
  Q_INVOKABLE void unmount();
  // Sends a remote the backend has not taken to it again.
  Q_INVOKABLE void sendAgain(const QString &remoteId);
  // Reads the stored remotes again after they could not be read.
  Q_INVOKABLE void retryLoad();

  // The remotes a claw can mount: the configured ones, in list order.
  QList<models::CloudStorageRemote> candidates() const;

signals:
  void clawChanged();
  void changed();

private:
  void attached() override;
  void update();
  providers::CloudStorageNotifier &holder() const;
  QCoro::Task<> runBackup(QString remoteId);
  QCoro::Task<> runMount(QString remoteId);
  QCoro::Task<> runUnmount();
  QCoro::Task<> runSendAgain(QString remoteId);
  void tellNotSent(const QString &remoteId, int status);
  QCoro::Task<> confirmDelete(QString remoteId, QString name);

  QString m_clawId;
  QString m_clawName;
  providers::CloudStorageState m_state;
  RemoteListModel m_remotes;
  // The remote chosen in the mount picker; none means the first candidate.
  std::optional<QString> m_selectedMountRemoteId;
  // The time-ago texts age while the screen shows.
  QTimer m_minute;
};

} // namespace trelmane::screens

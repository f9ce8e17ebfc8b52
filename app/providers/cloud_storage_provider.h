// Everything about cloud storage in one holder: the remotes (kept in the secure store and
// mirrored to the backend) and which is active, the backup that runs and how the last one
// ended, the backend's backup history, and which remote is mounted into a claw.
#pragma once

#include "models/cloud_storage_config.h"
#include "providers/followed_user.h"
#include "providers/store_failure.h"
#include "services/api_client.h"
#include "services/auth_service.h"
#include "state/notifier.h"
#include "state/provider.h"

#include <QHash>
#include <QJsonArray>
#include <QPointer>
#include <QSet>

#include <optional>

namespace trelmane::providers {

// Why a backup, mount or unmount failed, as the holder words it in lastSyncError and mountError;
// any other text there is the backend's own message.
namespace storageFailure {
inline constexpr QLatin1StringView backupNotStarted{"Failed to start backup"};
inline constexpr QLatin1StringView backupFailed{"Backup failed"};
inline constexpr QLatin1StringView backupTimedOut{"Backup timed out"};
inline constexpr QLatin1StringView mountFailed{"Mount failed"};
inline constexpr QLatin1StringView unmountFailed{"Unmount failed"};
// The backend answered with something this holder cannot read.
inline constexpr QLatin1StringView replyUnreadable{"The backend's reply could not be read"};
// The remote could not be sent to the backend first, which would refuse it for not knowing it.
inline constexpr QLatin1StringView notOnServer{"The remote is not on the backend"};
} // namespace storageFailure

struct CloudStorageState {
  // In the order they were added.
  QList<models::CloudStorageRemote> remotes;
  std::optional<QString> activeRemoteId;
  // The stored remotes are being read.
  bool isLoading = false;
  // A backup is running, to syncingRemoteId.
  bool isSyncing = false;
  std::optional<QString> syncingRemoteId;
  // Why the last backup failed.
  std::optional<QString> lastSyncError;
  QList<models::BackupRecord> backupHistory;
  // The claws whose mount or unmount request is under way.
  QSet<QString> mountingClawIds;
  // The one claw known to have a remote mounted, and that remote.
  std::optional<QString> mountedClawId;
  std::optional<QString> mountedRemoteId;
  // Why the last mount or unmount failed.
  std::optional<QString> mountError;
  // Why the stored remotes could not be read; until a load succeeds nothing is written over them.
  std::optional<StoreFailure> storeError;
  // Remotes whose last change the backend has not received, with the HTTP status of the last
  // attempt (0 when no reply came, -1 when not known: the attempt was in an earlier run,
  // notSignedIn when it was not sent for want of a signed-in user).
  QMap<QString, int> unsentRemotes;
  static constexpr int notSignedIn = -2;
  // Remotes on their way to the backend.
  QSet<QString> sendingRemotes;

  // What a change names; a nullable field is named with an inner none to clear it.
  struct Changes {
    std::optional<QList<models::CloudStorageRemote>> remotes;
    std::optional<std::optional<QString>> activeRemoteId;
    std::optional<bool> isLoading;
    std::optional<bool> isSyncing;
    std::optional<std::optional<QString>> syncingRemoteId;
    std::optional<std::optional<QString>> lastSyncError;
    std::optional<QList<models::BackupRecord>> backupHistory;
    std::optional<QSet<QString>> mountingClawIds;
    std::optional<std::optional<QString>> mountedClawId;
    std::optional<std::optional<QString>> mountedRemoteId;
    std::optional<std::optional<QString>> mountError;
    std::optional<std::optional<StoreFailure>> storeError;
    std::optional<QMap<QString, int>> unsentRemotes;
    std::optional<QSet<QString>> sendingRemotes;
  };
  // Named fields take the named value, the others keep theirs, except lastSyncError and
  // mountError, which a change that does not name them clears.
  CloudStorageState copyWith(const Changes &changes) const;

  // Remotes whose required fields are all filled in.
  int configuredCount() const;
  // The newest completed backup to the remote (by completion, else creation time).
  std::optional<models::BackupRecord> lastBackupFor(const QString &remoteId) const;
  const models::CloudStorageRemote *remote(const QString &id) const;
  // A mount or unmount request is under way, for any claw.
  bool isMounting() const { return !mountingClawIds.isEmpty(); }
  // A mount or unmount of the claw's storage is under way, from whichever screen.
  bool isMountingClaw(const QString &clawId) const { return mountingClawIds.contains(clawId); }

  friend bool operator==(const CloudStorageState &, const CloudStorageState &) = default;
};

class CloudStorageNotifier : public state::StateNotifier<CloudStorageState>
{
  Q_OBJECT
public:
  // The client is this holder's own (it becomes its child when it has no parent); starts
  // loading at once.
  CloudStorageNotifier(services::ApiClient *client, services::AuthService *auth, QObject *parent = nullptr);

  // Each change is published first, then saved (a store failure is thrown and the backend is
  // not told), then mirrored to the backend (sendToServer).
  QCoro::Task<> addRemote(QMap<QString, QString> config, QString name, models::CloudStorageType type);
  QCoro::Task<> updateRemote(QString id, std::optional<QString> name = std::nullopt,
                             std::optional<QMap<QString, QString>> config = std::nullopt,
                             std::optional<bool> autoSync = std::nullopt);
  // The two halves of an add and of an update, for a sheet that stays open until the remote is
  // kept on this machine and leaves the backend to the holder: the new remote's id, and whether
  // a remote had the id.
  QCoro::Task<QString> storeNewRemote(QMap<QString, QString> config, QString name, models::CloudStorageType type);
  QCoro::Task<bool> storeRemoteChange(QString id, std::optional<QString> name,
                                      std::optional<QMap<QString, QString>> config, std::optional<bool> autoSync);
  // Sends the remote as it is now to the backend; true when the backend took it. A remote the
  // backend did not take stays marked unsent (across restarts too) and notSent tells why.
  QCoro::Task<bool> sendToServer(QString id);
  // Sends the remote again when the backend may lack it (it is unsent, or on its way); true when
  // the backend has it. Backups and mounts of a remote call it first.
  QCoro::Task<bool> ensureOnServer(QString id);
  QCoro::Task<> toggleAutoSync(QString id);
  QCoro::Task<> setActiveRemote(QString id);
  QCoro::Task<> deleteRemote(QString id);

  // One request per claw at a time: while one is under way these answer false at once and
  // send nothing (the screens offer no second one). A success emits mountChanged.
  QCoro::Task<bool> mountStorage(QString clawId, QString remoteId);
  QCoro::Task<bool> unmountStorage(QString clawId);
  QCoro::Task<> checkMountStatus(QString clawId);

  // Starts a backup and follows it to its end; true when it completed.
  QCoro::Task<bool> triggerSync(QString clawId, QString remoteId);
  QCoro::Task<> loadBackupHistory();

  // Reads the stored remotes again (after a store failure, say).
  QCoro::Task<> reload();

  // Whose backend work this is: the signed-in user's identifier, none while nobody is signed in.
  // The first call says whom the holder starts with. A change drops what was shown for the
  // previous user (a backup under way, the backup history, the mount record, both errors); work
  // begun for them stops at its next step, sends nothing more, and its late answers are dropped.
  // The remotes stay: they are kept on this machine.
  void followUser(const std::optional<QString> &userId);
  // How often the followed user changed: an operation that ends with another count than it
  // began with was the previous user's, and its outcome is not told to the next one.
  quint64 userChanges() const { return m_user.changes(); }

signals:
  // The backend did not take the remote: the HTTP status, 0 when no reply came, or
  // CloudStorageState::notSignedIn.
  void notSent(const QString &remoteId, int status);
  // The backend mounted or unmounted the claw's storage: its record in the fleet changed.
  void mountChanged(const QString &clawId);

private:
  QCoro::Task<> _loadConfig();
  QCoro::Task<> _saveConfig();
  // A change is refused before it shows while the stored list is not known: its save would
  // write over remotes never seen.
  void requireReadStore() const;
  // True when the backend took the remote; a refusal is told through notSent when `tell`.
  QCoro::Task<bool> _syncToBackend(models::CloudStorageRemote remote, bool tell);
  QCoro::Task<> _pollBackupStatus(QString backupId, quint64 owner);
  // Puts a freshly forced ID token into the client, or none; throws ApiError::notSignedIn when
  // nobody is signed in and none may be for work of `use` (signed out, say, or the account
  // service refused the user's sign-in), so nothing is sent.
  QCoro::Task<> _authorize(services::SignInUse use);
  // The claw's request is under way, or over.
  CloudStorageState::Changes mountingClaw(const QString &clawId, bool underWay) const;
  // Marks the claw's request under way and clears the last mount error; false, changing nothing,
  // while one is under way already.
  bool beginMountRequest(const QString &clawId);

  // Work begun at `owner` (a count of userChanges) is still the followed user's.
  bool stillFor(quint64 owner) const { return m_user.stillFor(owner); }
  void change(const CloudStorageState::Changes &changes);
  // A change of the backend's copy only: the backup and mount errors stay as they are.
  void changeKeepingErrors(CloudStorageState::Changes changes);
  void storeUnsent();
  // The stored text read: the remotes it holds; what cannot be read is kept aside.
  QList<models::CloudStorageRemote> readStored(const std::optional<QString> &text);
  QString storedText() const;

  QPointer<services::ApiClient> m_client;
  QPointer<services::AuthService> m_auth;
  // Stored entries this version cannot read, written back unchanged with every save so that
  // one damaged remote never costs the others.
  QJsonArray m_unreadable;
  // The stored list could not be read at all: a save would write over remotes not seen.
  bool m_storedUnknown = false;
  // Each remote's latest upsert: an older one that ends later says nothing.
  QHash<QString, quint64> m_upsertRuns;
  quint64 m_lastUpsertRun = 0;
  FollowedUser m_user;
  // The last user who was signed in: the remotes are on that user's backend.
  std::optional<QString> m_lastSignedIn;
};

extern const state::NotifierProvider<CloudStorageNotifier> cloudStorageProvider;

} // namespace trelmane::providers

/*
 * Drives the storage screen from the storage holder. Each holder change, and a minute timer,
 * copies the holder's state into m_state and rebuilds the remote rows, and every property reads
 * that copy. Long actions run as fire-and-forget coroutines holding QPointers to the controller,
 * navigator and holder, so a result shows only if all three survive the await. Saves go through
 * followSave, which reports a refusal even after the screen closes.
 */
#include "screens/storage/cloud_storage_controller.h"

#include "core/app_localizations.h"
#include "core/fire_and_forget.h"
#include "screens/dialogs.h"
#include "screens/storage/follow_save.h"
#include "screens/storage/storage_texts.h"

#include <QDateTime>
#include <QPointer>

// Coroutine bodies here build their texts and values in helpers: GCC 12 rejects QStringLiteral
// and braced lists inside coroutines.
namespace trelmane::screens {
namespace {

using models::CloudStorageRemote;
using navigation::SnackBar;

constexpr int kResultDurationMs = 3000;

QString localized(const char *key)
{
  return core::translated(key);
}

// Replaces every {name} placeholder in the translated text; a text without one comes back
// unchanged.
QString named(const char *key, const QString &name)
{
  return localized(key).replace(QStringLiteral("{name}"), name);
}

// The result snack bars of this screen stay 3 s.
SnackBar resultBar(bool success, const QString &text)
{
  SnackBar bar = success ? SnackBar::success(text) : SnackBar::failure(text);
  bar.durationMs = kResultDurationMs;
  return bar;
}

// "Backup failed: " or "Mount failed: " and why, in the user's words.
QString failureText(const char *prefixKey, const providers::CloudStorageState &state,
                    const std::optional<QString> &reason, const std::optional<QString> &remoteId)
{
  // A missing reason reaches storageFailureDetail as an empty string.
  return localized(prefixKey) + QStringLiteral(": ") +
         storageFailureDetail(state, reason.value_or(QString()), remoteId);
}

SnackBar backupEnded(bool completed, const providers::CloudStorageState &state, const QString &remoteId)
{
  // A failed backup explains itself from lastSyncError in the state read after the await.
  return completed ? resultBar(true, localized("cloudStorage.syncSuccess"))
                   : resultBar(false, failureText("cloudStorage.syncFailed", state, state.lastSyncError, remoteId));
}

SnackBar mountEnded(bool mounted, const providers::CloudStorageState &state, const QString &remoteId)
{
  return mounted ? resultBar(true, localized("cloudStorage.mountSuccess"))
                 : resultBar(false, failureText("cloudStorage.mountFailed", state, state.mountError, remoteId));
}

SnackBar unmountEnded(bool unmounted)
{
  return unmounted ? resultBar(true, localized("cloudStorage.unmountSuccess"))
                   : resultBar(false, localized("cloudStorage.unmountFailed"));
}

Confirmation deleteConfirmation(const QString &name)
{
  Confirmation confirmation;
  confirmation.title = localized("cloudStorage.deleteRemote");
  confirmation.message = localized("cloudStorage.deleteConfirm").replace(QStringLiteral("{name}"), name);
  confirmation.confirmText = localized("common.delete");
  confirmation.cancelText = localized("common.cancel");
  confirmation.confirmColor = QColor::fromRgba(0xFFEF5350);
  return confirmation;
}

} // namespace

CloudStorageController::CloudStorageController(QObject *parent) : ScreenController(parent), m_remotes(this)
{
  m_minute.setInterval(std::chrono::minutes(1));
  // update() reads the holder through the container, so ticks before attachment do nothing.
  connect(&m_minute, &QTimer::timeout, this, [this] {
    if (isAttached())
      update();
  });
}

providers::CloudStorageNotifier &CloudStorageController::holder() const
{
  return *container().read(providers::cloudStorageProvider);
}

void CloudStorageController::attached()
{
  watch(providers::cloudStorageProvider, [this] { update(); });
  // Any notSent from the holder, for any remote, becomes a warning while this controller lives.
  connect(&holder(), &providers::CloudStorageNotifier::notSent, this, &CloudStorageController::tellNotSent);
  update();
  m_minute.start();
  if (m_clawId.isEmpty())
    return;
  // Asked once the screen is built; the answer shows through the holder.
  QTimer::singleShot(0, this, [this] { core::fireAndForget(holder().checkMountStatus(m_clawId)); });
}

void CloudStorageController::update()
{
  // A snapshot of the holder's state: properties move only on the next update.
  m_state = holder().state();
  QList<RemoteRow> rows;
  for (const CloudStorageRemote &remote : m_state.remotes)
    rows.append(remoteRow(m_state, remote, m_clawId, QDateTime::currentDateTime()));
  m_remotes.setRows(std::move(rows));
  emit changed();
}

QString CloudStorageController::syncErrorText() const
{
  // A running backup hides the earlier failure: lastSyncError set with isSyncing true gives an
  // empty text.
  if (m_state.isSyncing || !m_state.lastSyncError)
    return {};
  return failureText("cloudStorage.syncFailed", m_state, m_state.lastSyncError, m_state.syncingRemoteId);
}

QString CloudStorageController::storeErrorText() const
{
  if (!m_state.storeError)
    return {};
  return localized(m_state.storeError->keyringLocked ? "cloudStorage.storeLocked" : "cloudStorage.storeUnreadable");
}

QString CloudStorageController::mountError() const
{
  if (!m_state.mountError)
    return {};
  // An unmount failure has a fixed text. Any other error names the remote chosen in the mount
  // section, or no remote when there are no candidates.
  if (*m_state.mountError == providers::storageFailure::unmountFailed)
    return localized("cloudStorage.unmountFailed");
  const QList<CloudStorageRemote> remotes = candidates();
  const int choice = mountChoice();
  const std::optional<QString> remoteId = choice >= 0 ? std::optional(remotes[choice].id) : std::nullopt;
  return failureText("cloudStorage.mountFailed", m_state, m_state.mountError, remoteId);
}

QList<CloudStorageRemote> CloudStorageController::candidates() const
{
  QList<CloudStorageRemote> configured;
  for (const CloudStorageRemote &remote : m_state.remotes) {
    // The list order is kept, so picker indexes and candidates() indexes match.
    if (remote.isConfigured())
      configured.append(remote);
  }
  return configured;
}

bool CloudStorageController::mountedHere() const
{
  // An empty clawId never counts as mounted here, even if mountedClawId is empty too.
  return m_state.mountedRemoteId && !m_clawId.isEmpty() && m_state.mountedClawId == m_clawId;
}

QString CloudStorageController::mountedRemoteName() const
{
  if (!mountedHere())
    return {};
  // The name is looked up among configured remotes only, so a mounted remote no longer configured
  // gives an empty name.
  for (const CloudStorageRemote &remote : candidates()) {
    if (remote.id == *m_state.mountedRemoteId)
      return remote.name;
  }
  return {};
}

QStringList CloudStorageController::mountChoices() const
{
  QStringList choices;
  for (const CloudStorageRemote &remote : candidates())
    choices.append(models::describe(remote.type).emoji + QLatin1Char(' ') + remote.name);
  return choices;
}

int CloudStorageController::mountChoice() const
{
  const QList<CloudStorageRemote> remotes = candidates();
  // With no selection, or a selected id no longer among the candidates, the first candidate is
  // chosen. For example, three candidates and a removed selection give 0; no candidates give -1.
  for (int choice = 0; m_selectedMountRemoteId && choice < remotes.size(); ++choice) {
    if (remotes[choice].id == *m_selectedMountRemoteId)
      return choice;
  }
  return remotes.isEmpty() ? -1 : 0;
}

void CloudStorageController::chooseMountRemote(int choice)
{
  const QList<CloudStorageRemote> remotes = candidates();
  if (choice < 0 || choice >= remotes.size())
    return;
  // The id is kept, not the index, so the choice follows its remote when the list changes.
  m_selectedMountRemoteId = remotes[choice].id;
  emit changed();
}

void CloudStorageController::openAddSheet()
{
  navigator().openPopup(screenUrl(QStringLiteral("storage/RemoteSheet.qml")));
}

void CloudStorageController::openEditSheet(const QString &remoteId)
{
  if (m_state.remote(remoteId))
    navigator().openPopup(screenUrl(QStringLiteral("storage/RemoteSheet.qml")),
                          {{QStringLiteral("remoteId"), remoteId}});
}

void CloudStorageController::setActive(const QString &remoteId)
{
  // followSave reports a refusal and has the holder reload.
  followSave(navigator(), &holder(), holder().setActiveRemote(remoteId));
}

void CloudStorageController::toggleAutoSync(const QString &remoteId)
{
  followSave(navigator(), &holder(), holder().toggleAutoSync(remoteId));
}

void CloudStorageController::deleteRemote(const QString &remoteId)
{
  // Only a remote in the snapshot is offered; its name is taken now for the confirmation text.
  if (const CloudStorageRemote *remote = m_state.remote(remoteId))
    core::fireAndForget(confirmDelete(remoteId, remote->name));
}

QCoro::Task<> CloudStorageController::confirmDelete(QString remoteId, QString name)
{
  // If the controller is destroyed while the confirmation is open, self turns null and nothing is
  // deleted.
  QPointer<CloudStorageController> self(this);
  const bool confirmed = co_await confirm(navigator(), deleteConfirmation(name));
  if (self && confirmed)
    followSave(navigator(), &holder(), holder().deleteRemote(remoteId));
}

void CloudStorageController::backUp(const QString &remoteId)
{
  const CloudStorageRemote *remote = m_state.remote(remoteId);
  // Nothing starts without a claw, while a backup runs, or for an unknown or unconfigured remote.
  if (m_clawId.isEmpty() || m_state.isSyncing || !remote || !remote->isConfigured())
    return;
  core::fireAndForget(runBackup(remoteId));
}

QCoro::Task<> CloudStorageController::runBackup(QString remoteId)
{
  QPointer<CloudStorageController> self(this);
  QPointer<navigation::Navigator> shownOn(&navigator());
  QPointer<providers::CloudStorageNotifier> storage(&holder());
  // Read before the await; if userChanges has moved by the end, the result is not shown.
  const quint64 owner = storage->userChanges();
  // The holder follows the backup to its end whether or not this screen still shows.
  const bool completed = co_await storage->triggerSync(m_clawId, remoteId);
  // The snack bar goes to the navigator captured at the start, and only if the screen, navigator
  // and holder all outlived the await.
  if (self && shownOn && storage && storage->userChanges() == owner)
    shownOn->notify(backupEnded(completed, storage->state(), remoteId));
}

void CloudStorageController::mount()
{
  const QList<CloudStorageRemote> remotes = candidates();
  const int choice = mountChoice();
  // choice indexes remotes, since both come from candidates() of the same snapshot.
  if (!mountSectionVisible() || mountedHere() || mounting() || choice < 0)
    return;
  core::fireAndForget(runMount(remotes[choice].id));
}

QCoro::Task<> CloudStorageController::runMount(QString remoteId)
{
  QPointer<CloudStorageController> self(this);
  QPointer<navigation::Navigator> shownOn(&navigator());
  QPointer<providers::CloudStorageNotifier> storage(&holder());
  // Uses the same guards as runBackup: the result is dropped when anything is gone or userChanges
  // moved.
  const quint64 owner = storage->userChanges();
  const bool mounted = co_await storage->mountStorage(m_clawId, remoteId);
  if (self && shownOn && storage && storage->userChanges() == owner)
    shownOn->notify(mountEnded(mounted, storage->state(), remoteId));
}

void CloudStorageController::unmount()
{
  // Only a mount of this claw, with no request under way, can be unmounted.
  if (!mountedHere() || mounting())
    return;
  core::fireAndForget(runUnmount());
}

QCoro::Task<> CloudStorageController::runUnmount()
{
  QPointer<CloudStorageController> self(this);
  QPointer<navigation::Navigator> shownOn(&navigator());
  QPointer<providers::CloudStorageNotifier> storage(&holder());
  const quint64 owner = storage->userChanges();
  const bool unmounted = co_await storage->unmountStorage(m_clawId);
  if (self && shownOn && storage && storage->userChanges() == owner)
    shownOn->notify(unmountEnded(unmounted));
}

void CloudStorageController::sendAgain(const QString &remoteId)
{
  // A remote already being sent is not sent twice.
  if (m_state.remote(remoteId) && !m_state.sendingRemotes.contains(remoteId))
    core::fireAndForget(runSendAgain(remoteId));
}

QCoro::Task<> CloudStorageController::runSendAgain(QString remoteId)
{
  QPointer<CloudStorageController> self(this);
  QPointer<navigation::Navigator> shownOn(&navigator());
  QPointer<providers::CloudStorageNotifier> storage(&holder());
  // A refusal is told by tellNotSent, as for every upsert.
  const bool sent = co_await storage->sendToServer(remoteId);
  // Looked up after the await, so a remote deleted meanwhile gets no snack bar.
  const CloudStorageRemote *remote = storage ? storage->state().remote(remoteId) : nullptr;
  if (self && shownOn && sent && remote)
    shownOn->notify(resultBar(true, named("cloudStorage.sent", remote->name)));
}

// Reads the holder's current state rather than the snapshot; a remote unknown there gets no
// warning.
void CloudStorageController::tellNotSent(const QString &remoteId, int status)
{
  // Kept on this machine and sent again before its next backup or mount: a warning, not a loss.
  if (const CloudStorageRemote *remote = holder().state().remote(remoteId))
    navigator().notify(SnackBar::warning(
        named("cloudStorage.notSent", remote->name).replace(QStringLiteral("{reason}"), notSentReason(status))));
}

void CloudStorageController::retryLoad()
{
  // Nothing waits for this; the outcome reaches the screen through the watched holder.
  core::fireAndForget(holder().reload());
}

} // namespace trelmane::screens

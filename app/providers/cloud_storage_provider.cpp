/*
 * Keeps the user's cloud storage remotes on this machine and mirrors them to the backend, together
 * with mount and backup state. Remotes are read from the secure store when the holder is built,
 * edited locally, saved by _saveConfig and pushed by _syncToBackend. Ids the backend has not taken
 * are kept in unsentRemotes and in the preferences, so a later backup or mount sends them first.
 * Each request first sets the client's token through _authorize, and after each await
 * stillFor(owner) drops the result once the signed-in user has changed. Every state change goes
 * through copyWith.
 */
#include "providers/cloud_storage_provider.h"

#include "core/app_settings.h"
#include "core/fire_and_forget.h"
#include "core/ordered_json.h"
#include "providers/auth_provider.h"
#include "services/logging.h"

#include <trelmane/platform/services.h>

#include <QCoroTimer>
#include <QDateTime>
#include <QJsonDocument>
#include <QUuid>

#include <stdexcept>

namespace trelmane::providers {
namespace {

// Who a request is for: what the user did (a send, a mount, a backup started) signs a guest in
// as start-up would; a poll, a follow-up or a screen's load signs nobody in.
constexpr services::SignInUse userAction = services::SignInUse::action;
// Used for polls, status checks and history loads, which must sign nobody in.
constexpr services::SignInUse backgroundRequest = services::SignInUse::request;

using models::BackupRecord;
using models::CloudStorageRemote;
using Changes = CloudStorageState::Changes;

// The remotes' list lives in the secure store under this key; an older copy may still sit in the
// preferences under the same key.
const QString remotesKey = QStringLiteral("cloud_storage_remotes");
// The active remote's id is kept in the preferences, not in the secure store.
const QString activeKey = QStringLiteral("cloud_storage_active_remote");
// The remotes the backend has not taken yet, so that a restart still sends them first.
const QString unsentKey = QStringLiteral("cloud_storage_unsent_remotes");
// The status of an attempt made in an earlier run.
constexpr int kStatusNotKnown = -1;

// Wraps a value, even nullopt, as a present change, so copyWith sets the field to it; for example,
// named(std::nullopt) clears the field, while an absent outer optional leaves it as it is.
std::optional<std::optional<QString>> named(std::optional<QString> value)
{
  return std::optional<std::optional<QString>>(std::in_place, std::move(value));
}

void printConfig(const char *prefix, const QString &what)
{
  qCInfo(lcConfig).noquote() << QString::fromLatin1(prefix) + what;
}

QString describe(const std::exception &error)
{
  return QString::fromUtf8(error.what());
}

// A change of the loading flag alone; since it names no errors, applying it also clears both error
// fields.
Changes loading(bool isLoading)
{
  Changes changes;
  changes.isLoading = isLoading;
  return changes;
}

// Adds the mount error to changes already built, such as the end of the mounting flag.
Changes mountFailed(Changes changes, const QString &why)
{
  changes.mountError = named(why);
  return changes;
}

// Passing two nullopts records that no claw is mounted.
Changes mountRecorded(std::optional<QString> clawId, std::optional<QString> remoteId)
{
  Changes changes;
  changes.mountedClawId = named(std::move(clawId));
  changes.mountedRemoteId = named(std::move(remoteId));
  return changes;
}

// A new backup clears the previous backup's error and names the remote being backed up.
Changes backupStarted(const QString &remoteId)
{
  Changes changes;
  changes.isSyncing = true;
  changes.syncingRemoteId = named(remoteId);
  changes.lastSyncError = named(std::nullopt);
  return changes;
}

Changes backupEnded(std::optional<QString> error)
{
  Changes changes;
  changes.isSyncing = false;
  changes.lastSyncError = named(std::move(error));
  return changes;
}

// A plain error for failures that carry no HTTP status.
std::runtime_error failure(const char *what)
{
  return std::runtime_error(what);
}

// The member must be text or null (absent counts as null); anything else is a malformed reply.
std::optional<QString> nullableText(const QJsonObject &object, const char *key)
{
  // For example, a missing key or a null value gives nullopt, "x" gives "x", and 5 throws.
  const QJsonValue value = object.value(QLatin1String(key));
  if (value.isNull() || value.isUndefined())
    return std::nullopt;
  if (!value.isString())
    throw std::runtime_error(std::string("\"") + key + "\" is not text");
  return value.toString();
}

} // namespace

// Fields change only when the change names them, except the two error fields below.
CloudStorageState CloudStorageState::copyWith(const Changes &changes) const
{
  CloudStorageState copy = *this;
  if (changes.remotes)
    copy.remotes = *changes.remotes;
  if (changes.activeRemoteId)
    copy.activeRemoteId = *changes.activeRemoteId;
  if (changes.isLoading)
    copy.isLoading = *changes.isLoading;
  if (changes.isSyncing)
    copy.isSyncing = *changes.isSyncing;
  if (changes.syncingRemoteId)
    copy.syncingRemoteId = *changes.syncingRemoteId;
  // The sync error is replaced on every change: a change that does not name it clears it, which is
  // why changeKeepingErrors copies it back.
  copy.lastSyncError = changes.lastSyncError.value_or(std::nullopt);
  if (changes.backupHistory)
    copy.backupHistory = *changes.backupHistory;
  if (changes.mountingClawIds)
    copy.mountingClawIds = *changes.mountingClawIds;
  if (changes.mountedClawId)
    copy.mountedClawId = *changes.mountedClawId;
  if (changes.mountedRemoteId)
    copy.mountedRemoteId = *changes.mountedRemoteId;
  // Same as the sync error: a change that does not name the mount error clears it.
  copy.mountError = changes.mountError.value_or(std::nullopt);
  if (changes.storeError)
    copy.storeError = *changes.storeError;
  if (changes.unsentRemotes)
    copy.unsentRemotes = *changes.unsentRemotes;
  if (changes.sendingRemotes)
    copy.sendingRemotes = *changes.sendingRemotes;
  return copy;
}

// Counts only the remotes whose isConfigured() holds.
int CloudStorageState::configuredCount() const
{
  return int(
      std::count_if(remotes.cbegin(), remotes.cend(), [](const CloudStorageRemote &r) { return r.isConfigured(); }));
}

// The latest completed backup to this remote, timed by completion, else by creation; on equal
// times the earlier record in the history is kept.
std::optional<BackupRecord> CloudStorageState::lastBackupFor(const QString &remoteId) const
{
  std::optional<BackupRecord> latest;
  const auto timeOf = [](const BackupRecord &record) { return record.completedAt.value_or(record.createdAt); };
  for (const BackupRecord &record : backupHistory) {
    if (record.storageConfigId != remoteId || !record.isCompleted())
      continue;
    // The comparison is strict, so a later record with the same time does not replace the one
    // found first.
    if (!latest || timeOf(record) > timeOf(*latest))
      latest = record;
  }
  return latest;
}

// The first remote with this id, or null when there is none.
const CloudStorageRemote *CloudStorageState::remote(const QString &id) const
{
  for (const CloudStorageRemote &entry : remotes) {
    if (entry.id == id)
      return &entry;
  }
  return nullptr;
}

// m_storedUnknown starts true, so every write is refused until _loadConfig has read the stored
// remotes.
CloudStorageNotifier::CloudStorageNotifier(services::ApiClient *client, services::AuthService *auth, QObject *parent)
    : StateNotifier(CloudStorageState(), parent), m_client(client), m_auth(auth), m_storedUnknown(true)
{
  // A client with no parent is adopted, so it is destroyed with this holder.
  if (client && !client->parent())
    client->setParent(this);
  core::fireAndForget(_loadConfig());
}

// A copy of the mounting set with the claw added or removed, ready to apply.
Changes CloudStorageNotifier::mountingClaw(const QString &clawId, bool underWay) const
{
  Changes changes;
  changes.mountingClawIds = state().mountingClawIds;
  if (underWay)
    changes.mountingClawIds->insert(clawId);
  else
    changes.mountingClawIds->remove(clawId);
  return changes;
}

// At most one mount or unmount request runs per claw; a second one returns false without changing
// anything. Starting clears the last mount error.
bool CloudStorageNotifier::beginMountRequest(const QString &clawId)
{
  if (state().isMountingClaw(clawId))
    return false;
  Changes started = mountingClaw(clawId, true);
  started.mountError = named(std::nullopt);
  change(started);
  return true;
}

void CloudStorageNotifier::change(const Changes &changes)
{
  setState(state().copyWith(changes));
}

// For changes made while a backup or mount may be reporting an error, which would otherwise be
// cleared as a side effect.
void CloudStorageNotifier::changeKeepingErrors(Changes changes)
{
  changes.lastSyncError = named(state().lastSyncError);
  changes.mountError = named(state().mountError);
  change(changes);
}

void CloudStorageNotifier::followUser(const std::optional<QString> &userId)
{
  const bool changed = m_user.follow(userId);
  // The remotes live on this machine, the backend keeps them per user: another user's backend
  // has none of them until they are sent again. The same user back (after a sign-out, or once
  // the keyring could be read) has them still.
  const bool anotherBackend = userId && m_lastSignedIn && *m_lastSignedIn != *userId;
  if (userId)
    m_lastSignedIn = userId;
  // Only an actual change of user drops the state below; the same user reported again changes
  // nothing.
  if (!changed)
    return;
  qCInfo(lcConfig) << "Cloud storage: the signed-in user changed; the previous user's backups and mounts are dropped";
  // The backup errors and mount errors go too: a change that does not name them clears them.
  Changes cleared = mountRecorded(std::nullopt, std::nullopt);
  cleared.isSyncing = false;
  cleared.syncingRemoteId = named(std::nullopt);
  cleared.backupHistory.emplace();
  cleared.mountingClawIds.emplace();
  // Every local remote is marked unsent with an unknown status, so the new account receives each
  // one before its first backup or mount.
  if (anotherBackend) {
    cleared.unsentRemotes.emplace();
    for (const CloudStorageRemote &remote : state().remotes)
      cleared.unsentRemotes->insert(remote.id, kStatusNotKnown);
  }
  change(cleared);
  // Written to the preferences so the marks survive a restart.
  if (anotherBackend)
    storeUnsent();
}

// Only the ids are stored, not the statuses; an empty set removes the key.
void CloudStorageNotifier::storeUnsent()
{
  const QStringList ids = state().unsentRemotes.keys();
  const bool written =
      ids.isEmpty() ? platform::preferences().remove(unsentKey) : platform::preferences().setStringList(unsentKey, ids);
  if (!written)
    qCWarning(lcConfig) << "Cloud storage: which remotes the backend lacks could not be saved";
}

// Remotes that cannot be read are kept in m_unreadable and written back by storedText; for
// example, [good, 5, {bad}] gives one remote and two kept entries.
QList<CloudStorageRemote> CloudStorageNotifier::readStored(const std::optional<QString> &text)
{
  m_unreadable = QJsonArray();
  QList<CloudStorageRemote> remotes;
  if (!text || text->isEmpty())
    return remotes;
  // Text that is not a JSON array at all is kept whole as a single string entry, so a later save
  // writes it back inside a list.
  const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
  if (!document.isArray()) {
    // Kept whole, as one entry of the list, rather than written over.
    m_unreadable.append(*text);
    qCWarning(lcConfig) << "Cloud storage: the stored remotes are not a list; they are kept as they are";
    return remotes;
  }
  for (const QJsonValue &element : document.array()) {
    std::optional<CloudStorageRemote> remote;
    if (element.isObject())
      remote = CloudStorageRemote::fromJson(element.toObject());
    if (remote)
      remotes.append(*remote);
    else
      m_unreadable.append(element);
  }
  if (!m_unreadable.isEmpty())
    qCWarning(lcConfig).noquote() << QStringLiteral(
                                         "Cloud storage: %1 stored remote(s) cannot be read; they are kept as they are")
                                         .arg(m_unreadable.size());
  return remotes;
}

// Readable remotes come first and kept entries after them, so the stored order may differ from the
// original.
QString CloudStorageNotifier::storedText() const
{
  std::vector<core::OrderedJson> elements;
  for (const CloudStorageRemote &remote : state().remotes)
    elements.push_back(remote.toJson());
  for (const QJsonValue &kept : m_unreadable)
    elements.emplace_back(kept);
  return QString::fromUtf8(core::OrderedJson::array(std::move(elements)).serialize());
}

QCoro::Task<> CloudStorageNotifier::reload()
{
  return _loadConfig();
}

// Loading is shown at once; on failure it is cleared and storeError set, and m_storedUnknown stays
// true.
QCoro::Task<> CloudStorageNotifier::_loadConfig()
{
  QPointer<CloudStorageNotifier> self(this);
  change(loading(true));
  try {
    std::optional<QString> text = co_await platform::secureStore().read(remotesKey);
    if (!self)
      co_return;
    if (!text || text->isEmpty()) {
      // Written by an earlier version, which kept the remotes in the preferences.
      const std::optional<QString> old = platform::preferences().getString(remotesKey);
      if (old && !old->isEmpty()) {
        // The secure copy is written before the old copy is removed, so a failed write leaves the
        // preferences copy in place.
        co_await platform::secureStore().write(remotesKey, *old);
        if (!self)
          co_return;
        platform::preferences().remove(remotesKey);
        text = old;
      }
    }
    Changes loaded;
    loaded.remotes = readStored(text);
    loaded.unsentRemotes.emplace();
    // Unsent ids are kept only for remotes that exist; their status from an earlier run is
    // unknown.
    const QStringList unsent = platform::preferences().getStringList(unsentKey).value_or(QStringList());
    for (const CloudStorageRemote &remote : *loaded.remotes) {
      if (unsent.contains(remote.id))
        loaded.unsentRemotes->insert(remote.id, kStatusNotKnown);
    }
    loaded.activeRemoteId = named(platform::preferences().getString(activeKey));
    loaded.isLoading = false;
    // A present but empty storeError clears any earlier read failure.
    loaded.storeError.emplace(std::nullopt);
    // Set only after a successful read; from here on, saves may overwrite the stored remotes.
    m_storedUnknown = false;
    change(loaded);
  } catch (const std::exception &error) {
    // The holder is gone, so there is no state to record the failure in.
    if (!self)
      co_return;
    qCWarning(lcConfig).noquote() << "Cloud storage: the stored remotes cannot be read:" << describe(error);
    Changes failed = loading(false);
    failed.storeError.emplace(StoreFailure::of(error));
    change(failed);
  }
}

void CloudStorageNotifier::requireReadStore() const
{
  // Throws before anything is written, saying whether the keyring was locked, so an unread list is
  // never replaced with a partial one.
  if (m_storedUnknown)
    throw platform::SecureStoreError("the stored cloud storage remotes could not be read, so they are not written over",
                                     state().storeError && state().storeError->keyringLocked);
}

// The remotes are written first and the active id after them; a failure of either throws to the
// caller.
QCoro::Task<> CloudStorageNotifier::_saveConfig()
{
  requireReadStore();
  QPointer<CloudStorageNotifier> self(this);
  const QString text = storedText();
  co_await platform::secureStore().write(remotesKey, text);
  if (!self)
    co_return;
  const std::optional<QString> active = state().activeRemoteId;
  const bool written =
      active ? platform::preferences().setString(activeKey, *active) : platform::preferences().remove(activeKey);
  if (!written)
    throw failure("the active cloud storage remote could not be saved");
}

// The token is force-refreshed. A missing auth service, or no token, clears the client's token
// rather than keeping the old one.
QCoro::Task<> CloudStorageNotifier::_authorize(services::SignInUse use)
{
  QPointer<CloudStorageNotifier> self(this);
  std::optional<QString> token;
  if (m_auth) {
    // A remote carries its credentials: without a user to send them for, they stay here. Nor
    // does anything go once the account service refused the user it was for.
    const services::IdToken got = co_await m_auth->idToken(use, true);
    // Requests that can only be refused for want of a user are not sent; the thrown error is
    // counted as not signed in.
    if (const std::optional<services::NotSignedIn> &why = got.notSignedIn; why && why->blocksRequests())
      throw services::ApiError::notSignedIn(*why, why->describe());
    token = got.token;
  }
  if (self && m_client)
    m_client->authToken = token;
}

QCoro::Task<bool> CloudStorageNotifier::_syncToBackend(CloudStorageRemote remote, bool tell)
{
  QPointer<CloudStorageNotifier> self(this);
  // The user-change count when the send began; stillFor compares against it after each wait.
  const quint64 owner = m_user.changes();
  const QString id = remote.id;
  // Each send of a remote gets a new run number, and the latest one recorded per id decides the
  // outcome.
  const quint64 run = ++m_lastUpsertRun;
  m_upsertRuns.insert(id, run);
  Changes sending;
  // Marks the remote as being sent while leaving any error shown in place.
  sending.sendingRemotes = state().sendingRemotes + QSet<QString>{id};
  changeKeepingErrors(sending);

  // None when the backend took it, else the HTTP status (0: no reply).
  std::optional<int> refused;
  try {
    co_await _authorize(userAction);
    if (!self)
      co_return false;
    if (!m_client)
      throw failure("the holder's client is gone");
    // Signed out, or in as someone else, meanwhile: the remote does not go into that account.
    if (stillFor(owner)) {
      services::ApiClient::CloudStorageConfig body;
      body.autoSync = remote.autoSync;
      body.config = remote.config;
      body.id = remote.id;
      body.isEnabled = remote.isEnabled;
      body.name = remote.name;
      body.type = models::describe(remote.type).id;
      co_await m_client->putCloudStorageConfig(body);
    }
  } catch (const services::ApiError &error) {
    // A not-signed-in refusal gets its own status value instead of an HTTP one.
    refused = error.notSignedIn() ? CloudStorageState::notSignedIn : error.status();
  } catch (const std::exception &error) {
    printConfig("Error syncing cloud storage config to backend: ", describe(error));
    // Failures other than API errors count as no reply.
    refused = 0;
  }
  if (!self)
    co_return false;
  // A later upsert of the remote is under way or done: its outcome is the one that counts.
  if (m_upsertRuns.value(id) != run)
    co_return !refused;
  m_upsertRuns.remove(id);
  // The user changed during the send, so the outcome is not the current account's.
  const bool dropped = !stillFor(owner);
  Changes ended;
  ended.sendingRemotes = state().sendingRemotes - QSet<QString>{id};
  ended.unsentRemotes = state().unsentRemotes;
  // Whether the account signed in now has the remote is not known: its next backup or mount
  // sends it first.
  if (dropped && state().remote(id))
    ended.unsentRemotes->insert(id, kStatusNotKnown);
  else if (refused && state().remote(id))
    ended.unsentRemotes->insert(id, *refused);
  else
    ended.unsentRemotes->remove(id);
  // Only the ids are stored, so a change of status alone needs no write.
  const bool unsentChanged = ended.unsentRemotes->keys() != state().unsentRemotes.keys();
  changeKeepingErrors(ended);
  if (unsentChanged)
    storeUnsent();
  if (dropped)
    co_return false;
  // notSent is emitted only when the caller asked to tell and the user has not changed.
  if (refused && tell)
    emit notSent(id, *refused);
  co_return !refused;
}

// The remote is copied before the await, because the list in state may change meanwhile; an
// unknown id returns false without a request.
QCoro::Task<bool> CloudStorageNotifier::sendToServer(QString id)
{
  const CloudStorageRemote *current = state().remote(id);
  if (!current)
    co_return false;
  const CloudStorageRemote remote = *current;
  const bool told = true;
  co_return co_await _syncToBackend(remote, told);
}

QCoro::Task<bool> CloudStorageNotifier::ensureOnServer(QString id)
{
  const CloudStorageRemote *current = state().remote(id);
  if (!current)
    co_return false;
  // A remote neither unsent nor being sent is already taken; one still being sent is sent again,
  // so the caller waits for an outcome of its own.
  if (!state().unsentRemotes.contains(id) && !state().sendingRemotes.contains(id))
    co_return true;
  const CloudStorageRemote remote = *current;
  // The backup or mount that asked tells the outcome.
  const bool told = false;
  co_return co_await _syncToBackend(remote, told);
}

QCoro::Task<> CloudStorageNotifier::addRemote(QMap<QString, QString> config, QString name,
                                              models::CloudStorageType type)
{
  QPointer<CloudStorageNotifier> self(this);
  // The remote is saved locally first; a failed save throws before anything is sent.
  const QString id = co_await storeNewRemote(config, name, type);
  if (self)
    co_await sendToServer(id);
}

// Throws before any change when the stored remotes could not be read.
QCoro::Task<QString> CloudStorageNotifier::storeNewRemote(QMap<QString, QString> config, QString name,
                                                          models::CloudStorageType type)
{
  requireReadStore();
  CloudStorageRemote remote;
  remote.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  remote.name = std::move(name);
  remote.type = type;
  remote.config = std::move(config);
  remote.createdAt = QDateTime::currentDateTime();

  Changes added;
  added.remotes = state().remotes;
  added.remotes->append(remote);
  // The new remote becomes active only when none is active yet.
  added.activeRemoteId = named(state().activeRemoteId.value_or(remote.id));
  change(added);
  co_await _saveConfig();
  co_return remote.id;
}

QCoro::Task<> CloudStorageNotifier::updateRemote(QString id, std::optional<QString> name,
                                                 std::optional<QMap<QString, QString>> config,
                                                 std::optional<bool> autoSync)
{
  QPointer<CloudStorageNotifier> self(this);
  const bool found = co_await storeRemoteChange(id, name, config, autoSync);
  if (self && found)
    co_await sendToServer(id);
}

// An unknown id still saves the unchanged list and returns false, so nothing is sent.
QCoro::Task<bool> CloudStorageNotifier::storeRemoteChange(QString id, std::optional<QString> name,
                                                          std::optional<QMap<QString, QString>> config,
                                                          std::optional<bool> autoSync)
{
  requireReadStore();
  bool found = false;
  Changes updated;
  updated.remotes = state().remotes;
  for (CloudStorageRemote &remote : *updated.remotes) {
    if (remote.id == id) {
      // Fields passed as nullopt are meant to stay as they are.
      remote = remote.copyWith({.name = name, .config = config, .autoSync = autoSync});
      found = true;
    }
  }
  change(updated);
  co_await _saveConfig();
  co_return found;
}

// Flips autoSync only, leaving the name and config unchanged, then sends the remote like any other
// update.
QCoro::Task<> CloudStorageNotifier::toggleAutoSync(QString id)
{
  const CloudStorageRemote *remote = state().remote(id);
  if (!remote)
    co_return;
  const std::optional<bool> autoSync = !remote->autoSync;
  const std::optional<QString> sameName;
  const std::optional<QMap<QString, QString>> sameConfig;
  co_await updateRemote(id, sameName, sameConfig, autoSync);
}

// The id is saved as given, without checking that such a remote exists.
QCoro::Task<> CloudStorageNotifier::setActiveRemote(QString id)
{
  requireReadStore();
  Changes activated;
  activated.activeRemoteId = named(id);
  change(activated);
  co_await _saveConfig();
}

// The local delete and save come first; the backend delete is best effort, and its failure is only
// logged.
QCoro::Task<> CloudStorageNotifier::deleteRemote(QString id)
{
  requireReadStore();
  QPointer<CloudStorageNotifier> self(this);
  const quint64 owner = m_user.changes();
  Changes deleted;
  deleted.remotes = state().remotes;
  deleted.remotes->removeIf([&id](const CloudStorageRemote &remote) { return remote.id == id; });
  std::optional<QString> active = state().activeRemoteId;
  // Deleting the active remote makes the first remaining one active, or none when the list is
  // empty.
  if (active == id)
    active = deleted.remotes->isEmpty() ? std::nullopt : std::optional(deleted.remotes->first().id);
  deleted.activeRemoteId = named(active);
  const bool wasUnsent = state().unsentRemotes.contains(id);
  if (wasUnsent) {
    deleted.unsentRemotes = state().unsentRemotes;
    deleted.unsentRemotes->remove(id);
  }
  change(deleted);
  co_await _saveConfig();
  if (!self)
    co_return;
  if (wasUnsent)
    storeUnsent();
  try {
    // After a change of user, the remote is not deleted from the new user's account.
    if (!stillFor(owner))
      co_return;
    co_await _authorize(userAction);
    if (self && m_client && stillFor(owner))
      co_await m_client->deleteCloudStorageConfig(id);
  } catch (const std::exception &error) {
    printConfig("Error deleting cloud storage config from backend: ", describe(error));
  }
}

// Returns true only when the backend replies with "mounted": true.
QCoro::Task<bool> CloudStorageNotifier::mountStorage(QString clawId, QString remoteId)
{
  QPointer<CloudStorageNotifier> self(this);
  if (!beginMountRequest(clawId))
    co_return false;
  const quint64 owner = m_user.changes();
  bool mounted = false;
  std::optional<QString> failed;
  try {
    // A remote the backend refuses is not mounted; the failure then reads not-on-server instead of
    // mount-failed.
    const bool onServer = co_await ensureOnServer(remoteId);
    if (!self || !stillFor(owner))
      co_return false;
    std::optional<QJsonObject> reply;
    if (onServer) {
      co_await _authorize(userAction);
      if (self && m_client && stillFor(owner))
        reply = co_await m_client->mountClawStorage(clawId, remoteId);
      if (!self || !stillFor(owner))
        co_return false;
    }
    // A missing reply, or one without a true "mounted", counts as not mounted.
    mounted = reply && reply->value(QLatin1String("mounted")).toBool(false);
    if (!mounted)
      failed = onServer ? QString(storageFailure::mountFailed) : QString(storageFailure::notOnServer);
  } catch (const std::exception &error) {
    printConfig("Error mounting cloud storage: ", describe(error));
    if (!self || !stillFor(owner))
      co_return false;
    failed = QString(storageFailure::mountFailed);
  }
  // The mounting flag is cleared on success and on failure alike.
  Changes ended = mountingClaw(clawId, false);
  if (mounted) {
    ended.mountedClawId = named(clawId);
    ended.mountedRemoteId = named(remoteId);
  }
  change(failed ? mountFailed(ended, *failed) : ended);
  if (mounted)
    emit mountChanged(clawId);
  co_return mounted;
}

// Exceptions are logged and count as not unmounted, so the failure text is shown.
QCoro::Task<bool> CloudStorageNotifier::unmountStorage(QString clawId)
{
  QPointer<CloudStorageNotifier> self(this);
  if (!beginMountRequest(clawId))
    co_return false;
  const quint64 owner = m_user.changes();
  bool unmounted = false;
  try {
    co_await _authorize(userAction);
    if (self && m_client && stillFor(owner))
      unmounted = co_await m_client->unmountClawStorage(clawId);
  } catch (const std::exception &error) {
    printConfig("Error unmounting cloud storage: ", describe(error));
  }
  // After a change of user the state is left alone; followUser has already emptied the mounting
  // set.
  if (!self || !stillFor(owner))
    co_return false;
  Changes ended = mountingClaw(clawId, false);
  if (unmounted) {
    ended.mountedClawId = named(std::nullopt);
    ended.mountedRemoteId = named(std::nullopt);
  }
  change(unmounted ? ended : mountFailed(ended, storageFailure::unmountFailed));
  if (unmounted)
    emit mountChanged(clawId);
  co_return unmounted;
}

// Asks in the background: an unreadable reply is only logged and leaves the recorded mount as it
// is.
QCoro::Task<> CloudStorageNotifier::checkMountStatus(QString clawId)
{
  QPointer<CloudStorageNotifier> self(this);
  const quint64 owner = m_user.changes();
  try {
    co_await _authorize(backgroundRequest);
    std::optional<QJsonObject> reply;
    if (self && m_client && stillFor(owner))
      reply = co_await m_client->getClawMountStatus(clawId);
    // The previous user's claw: its mount is not the next user's to see.
    if (!self || !reply || !stillFor(owner))
      co_return;
    const QJsonValue mounted = reply->value(QLatin1String("mounted"));
    // A missing or null "mounted" counts as not mounted; any other type is an unreadable reply.
    if (!mounted.isBool() && !mounted.isNull() && !mounted.isUndefined())
      throw failure("\"mounted\" is not a boolean");
    if (mounted.toBool(false))
      change(mountRecorded(clawId, nullableText(*reply, "storageConfigId")));
    else
      change(mountRecorded(std::nullopt, std::nullopt));
  } catch (const std::exception &error) {
    printConfig("Error checking mount status: ", describe(error));
  }
}

// Syncing is shown before anything is asked, and every way out clears it unless the user changed
// meanwhile.
QCoro::Task<bool> CloudStorageNotifier::triggerSync(QString clawId, QString remoteId)
{
  QPointer<CloudStorageNotifier> self(this);
  const quint64 owner = m_user.changes();
  change(backupStarted(remoteId));
  try {
    // The backend starts no backup to a remote it does not know.
    const bool onServer = co_await ensureOnServer(remoteId);
    if (!self || !stillFor(owner))
      co_return false;
    if (!onServer) {
      change(backupEnded(QString(storageFailure::notOnServer)));
      co_return false;
    }
    co_await _authorize(userAction);
    std::optional<QJsonObject> reply;
    if (self && m_client && stillFor(owner))
      reply = co_await m_client->triggerCloudSync(clawId, remoteId);
    if (!self || !stillFor(owner))
      co_return false;
    // A missing reply or a null backupId means no backup started.
    const std::optional<QString> backupId = reply ? nullableText(*reply, "backupId") : std::nullopt;
    if (!backupId) {
      change(backupEnded(QString(storageFailure::backupNotStarted)));
      co_return false;
    }
    co_await _pollBackupStatus(*backupId, owner);
    if (!self || !stillFor(owner))
      co_return false;
    // The polling has written its outcome into the state: true only when the backup ended without
    // an error.
    co_return !state().isSyncing && !state().lastSyncError;
  } catch (const std::exception &error) {
    printConfig("Error starting cloud storage backup: ", describe(error));
    if (self && stillFor(owner))
      change(backupEnded(QString(storageFailure::replyUnreadable)));
  }
  co_return false;
}

// At most backupPollLimit rounds of waiting and asking; for example, with a limit of 3, three
// polls without a final status end the backup as timed out.
QCoro::Task<> CloudStorageNotifier::_pollBackupStatus(QString backupId, quint64 owner)
{
  QPointer<CloudStorageNotifier> self(this);
  const core::AppSettings &settings = core::appSettings();
  for (int poll = 0; poll < settings.backupPollLimit; ++poll) {
    // The wait comes first: a backup just started has nothing to report yet.
    co_await QCoro::sleepFor(settings.backupPollInterval);
    // Signed out, or in as someone else: the backup is the previous user's, and asking after
    // it under the next one's token (or signing someone in to ask) must not happen.
    if (!self || !stillFor(owner))
      co_return;
    try {
      co_await _authorize(backgroundRequest);
      QList<QJsonObject> statuses;
      const std::optional<QString> thisBackup = backupId;
      if (self && m_client && stillFor(owner))
        statuses = co_await m_client->getCloudSyncStatus(thisBackup);
      if (!self || !stillFor(owner))
        co_return;
      // No status yet counts as a poll without result and moves on to the next wait.
      if (statuses.isEmpty())
        continue;
      // Only the first status is read; any status other than completed or failed polls again.
      const QString status = nullableText(statuses.first(), "status").value_or(QString());
      if (status == QLatin1String("completed")) {
        change(backupEnded(std::nullopt));
        // A completed backup reloads the history, so lastBackupFor sees it.
        co_await loadBackupHistory();
        co_return;
      }
      if (status == QLatin1String("failed")) {
        const std::optional<QString> message = nullableText(statuses.first(), "errorMessage");
        // The backend's error message is shown when it gives one, else the generic backup failure.
        change(backupEnded(message.value_or(storageFailure::backupFailed)));
        co_return;
      }
    } catch (const std::exception &) {
      // A status that cannot be read counts as a poll without result.
    }
  }
  // Running out of polls ends the backup with the time-out failure, unless the user changed.
  if (self && stillFor(owner))
    change(backupEnded(QString(storageFailure::backupTimedOut)));
}

QCoro::Task<> CloudStorageNotifier::loadBackupHistory()
{
  QPointer<CloudStorageNotifier> self(this);
  const quint64 owner = m_user.changes();
  try {
    co_await _authorize(backgroundRequest);
    QList<QJsonObject> elements;
    const std::optional<QString> everyBackup;
    if (self && m_client && stillFor(owner))
      elements = co_await m_client->getCloudSyncStatus(everyBackup);
    if (!self || !stillFor(owner))
      co_return;
    Changes loaded;
    loaded.backupHistory.emplace();
    for (const QJsonObject &element : elements) {
      const std::optional<BackupRecord> record = BackupRecord::fromJson(element);
      // One malformed record throws before anything is applied, so the previous history stays.
      if (!record)
        throw failure("a backup record is malformed");
      loaded.backupHistory->append(*record);
    }
    change(loaded);
  } catch (const std::exception &error) {
    printConfig("Error loading backup history: ", describe(error));
  }
}

const state::NotifierProvider<CloudStorageNotifier> cloudStorageProvider{
    QStringLiteral("cloudStorageProvider"), [](state::Ref ref) {
      // The holder gets a client of its own, which it adopts, so the tokens _authorize sets apply
      // only to this holder's requests.
      auto *storage = new CloudStorageNotifier(new services::ApiClient, ref.read(authServiceProvider));
      // Each change of the signed-in user reaches followUser, which drops the previous user's
      // backups and mounts.
      followSignedInUser(ref, storage,
                         [storage](const std::optional<QString> &userId) { storage->followUser(userId); });
      return storage;
    }};

} // namespace trelmane::providers

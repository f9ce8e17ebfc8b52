// The cloud-storage holder against the backend stand-in (with a user of the account-service
// emulator, whose token the holder asks for before each operation), the secure-store and
// preferences doubles, and shortened backup polls.
#include "coro_test.h"
#include "log_capture.h"
#include "account_emulator.h"
#include "backend_fixture.h"
#include "test_doubles.h"

#include "core/app_settings.h"
#include "providers/auth_provider.h"
#include "providers/cloud_storage_provider.h"
#include "services/app_startup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace trelmane;
using models::CloudStorageType;
using providers::CloudStorageNotifier;
using test::MemorySecureStore;

namespace {

// The remotes list lives under this key in the secure store. The same key in preferences is where
// an earlier version kept it, and the load moves it from there.
const char *const kRemotesKey = "cloud_storage_remotes";
// The active remote's id lives under this key in preferences, not in the secure store.
const char *const kActiveKey = "cloud_storage_active_remote";
// A claw whose identifier is no plain path segment.
const QString kClaw = QStringLiteral("team/a b?");

// A minimal fleet record, enough for the backend to accept mounts and backups for that claw id.
QJsonObject clawRecord(const QString &id)
{
  QJsonObject claw;
  claw.insert(QStringLiteral("id"), id);
  claw.insert(QStringLiteral("name"), QStringLiteral("Claw"));
  claw.insert(QStringLiteral("status"), QStringLiteral("running"));
  return claw;
}

// The secret key's value is searched for in the log by the credential test, so it must stay
// distinctive.
QMap<QString, QString> s3Config()
{
  return {
      {"accessKey", "AKIA-visible"}, {"secretKey", "s3-secret-value-123"}, {"region", "eu-west-1"}, {"bucket", "b"}};
}

} // namespace

// init makes a fresh set of doubles, backend, sign-in and AuthService for each test. cleanup tears
// them down, so no remote, fault or user outlives a test.
class CloudStorageProviderTest : public QObject
{
  Q_OBJECT

private:
  std::unique_ptr<test::TestDoubles> doubles;
  std::unique_ptr<test::Backend> backend;
  std::unique_ptr<services::AuthService> auth;
  // The signed-in user's id token, kept only to check that it never reaches the log.
  QString token;

  // Each holder gets a new ApiClient, which picks up the backendBaseUrl that init set. A timeout
  // aborts the whole run, since every later check needs a loaded holder.
  std::unique_ptr<CloudStorageNotifier> loadedHolder()
  {
    auto holder = std::make_unique<CloudStorageNotifier>(new services::ApiClient, auth.get());
    if (!QTest::qWaitFor([&] { return !holder->state().isLoading; }, trelmane::test::kPatienceMs))
      qFatal("the first load did not finish");
    return holder;
  }

  // Parses the stored text as a JSON array. Text that is not an array, or not JSON at all, gives
  // an empty array here.
  QJsonArray stored() const
  {
    return QJsonDocument::fromJson(doubles->secureStore.entries().value(kRemotesKey).toUtf8()).array();
  }

  // Entries that are not objects show as "(kept)", so tests can see raw values kept beside real
  // remotes.
  QStringList storedNames() const
  {
    QStringList names;
    for (const QJsonValue &remote : stored())
      names << (remote.isObject() ? remote.toObject().value("name").toString() : QStringLiteral("(kept)"));
    return names;
  }

  // Matches on the start of the path, so "/cloud-storage/" counts deletes of every remote, and GET
  // "/cloud-storage/sync/status" counts every status poll.
  int requestsTo(const QByteArray &method, const QByteArray &pathStart) const
  {
    int count = 0;
    for (const tools::RecordedRequest &request : backend->server->requests())
      count += request.method == method && request.path.startsWith(pathStart);
    return count;
  }

  // Runs addRemote to completion and relies on the new remote being appended, taking its id from
  // the last entry.
  QString addS3(CloudStorageNotifier &holder, const char *name)
  {
    test::runTask(holder.addRemote(s3Config(), QString::fromLatin1(name), CloudStorageType::s3));
    return holder.state().remotes.last().id;
  }

  // The test's sign-in client signs in to a Google account of its own: its uid.
  QString signInWithGoogle(const char *email)
  {
    // Each call uses a fresh subject, so each sign-in is a new account. A failed sign-in gives an
    // empty uid.
    const platform::GoogleCredential credential = test::googleCredential(test::uniqueGoogleSubject(), email);
    const auto user = test::runTask(backend->auth->signInWithGoogle(credential));
    return user.value ? user.value->uid : QString();
  }

  // Signed out, or in as another Google user: the uid signed in then, empty for nobody.
  QString changeUser(bool anotherUser)
  {
    if (anotherUser)
      return signInWithGoogle("second@example.com");
    // Signing out leaves nobody, so the uid returned is empty.
    test::runTask(backend->auth->signOut());
    return QString();
  }

  // A holder of the application's container, following the sign-in state, with one remote; the
  // first user is a Google user with claw-1.
  CloudStorageNotifier &followingHolder(state::ProviderContainer &container, QString &firstUid, QString &remote)
  {
    // The flag lets the provider's holder follow the sign-in state. The first user's fleet is set
    // before the holder is read, so their claw is known for mounts and backups.
    services::firebaseInitialized = true;
    firstUid = signInWithGoogle("first@example.com");
    backend->server->setClaws(firstUid, {clawRecord(QStringLiteral("claw-1"))});
    CloudStorageNotifier *holder = container.read(providers::cloudStorageProvider);
    if (!QTest::qWaitFor([&] { return !holder->state().isLoading; }, trelmane::test::kPatienceMs))
      qFatal("the first load did not finish");
    // Adding the remote here sends it to the first user's backend, so tests after the change of
    // user start from a remote that user had.
    remote = addS3(*holder, "Storage");
    return *holder;
  }

private slots:
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    // Polls every 10 ms, stopping after 5. One test raises the limit and cleanup puts it back to
    // 5.
    core::appSettings().backupPollInterval = std::chrono::milliseconds(10);
    core::appSettings().backupPollLimit = 5;
  }

  void init()
  {
    doubles = std::make_unique<test::TestDoubles>();
    backend = std::make_unique<test::Backend>();
    token = backend->signIn();
    test::publishSignInService(backend->auth.get());
    auth = std::make_unique<services::AuthService>();
    core::appSettings().backendBaseUrl = backend->server->url();
    // Both claws belong to the uid that signIn made. kClaw is used where a path needs
    // percent-encoding.
    backend->server->setClaws(backend->uid, {clawRecord(QStringLiteral("claw-1")), clawRecord(kClaw)});
  }

  void cleanup()
  {
    services::firebaseInitialized = false;
    // Restores the limit that aBackupStaysWithTheUserWhoStartedIt raises to 200.
    core::appSettings().backupPollLimit = 5;
    auth.reset();
    // The published service is replaced with nullptr before the backend that owns it is destroyed.
    test::publishSignInService(nullptr);
    backend.reset();
    doubles.reset();
  }

  // The first remote added becomes active and the second does not take the mark. Both are stored
  // in order and each is sent with one PUT.
  void theFirstRemoteBecomesActiveAndEachIsMirrored()
  {
    auto holder = loadedHolder();
    const QString first = addS3(*holder, "First");
    const QString second = addS3(*holder, "Second");
    QCOMPARE(holder->state().activeRemoteId, std::optional(first));
    QCOMPARE(storedNames(), QStringList({"First", "Second"}));
    QCOMPARE(doubles->preferences.getString(kActiveKey), std::optional(first));
    QCOMPARE(requestsTo("PUT", "/cloud-storage"), 2);
    const tools::RecordedRequest &upsert = backend->server->requests().last();
    // The body starts with name, type and config and ends with isEnabled, autoSync and the
    // remote's id, so the order of fields is part of what is checked.
    QVERIFY2(upsert.body.startsWith("{\"name\":\"Second\",\"type\":\"s3\",\"config\":{"), upsert.body);
    QVERIFY(upsert.body.endsWith("\"isEnabled\":true,\"autoSync\":false,\"id\":\"" + second.toLatin1() + "\"}"));
    // Each request carried the signed-in user's token: the stand-in accepted them, so the
    // remote is known there and can be mounted.
    QVERIFY(upsert.authorization.startsWith("Bearer "));
    // The mount succeeds only if the backend accepted the remote under this user, which shows the
    // PUT reached it.
    QVERIFY(test::runTask(holder->mountStorage(QStringLiteral("claw-1"), second)).value.value_or(false));
  }

  // Deleting a remote that is not active keeps the mark. Deleting the active one moves the mark to
  // a remaining remote, here "a". Deleting the last clears both the mark and its preference, and
  // the next remote added becomes active again.
  void deletingMovesTheActiveMark()
  {
    auto holder = loadedHolder();
    const QString a = addS3(*holder, "A");
    const QString b = addS3(*holder, "B");
    const QString c = addS3(*holder, "C");
    test::runTask(holder->setActiveRemote(b));
    test::runTask(holder->deleteRemote(c));
    QCOMPARE(holder->state().activeRemoteId, std::optional(b));
    test::runTask(holder->deleteRemote(b));
    QCOMPARE(holder->state().activeRemoteId, std::optional(a));
    test::runTask(holder->deleteRemote(a));
    QCOMPARE(holder->state().activeRemoteId, std::nullopt);
    QVERIFY(!doubles->preferences.contains(kActiveKey));
    QCOMPARE(requestsTo("DELETE", "/cloud-storage/"), 3);
    const QString d = addS3(*holder, "D");
    QCOMPARE(holder->state().activeRemoteId, std::optional(d));
  }

  void updatesAndTheAutoSyncToggleAreMirrored()
  {
    auto holder = loadedHolder();
    const QString id = addS3(*holder, "Old");
    test::runTask(holder->updateRemote(id, QStringLiteral("New")));
    test::runTask(holder->toggleAutoSync(id));
    QCOMPARE(holder->state().remotes.first().name, QStringLiteral("New"));
    QVERIFY(holder->state().remotes.first().autoSync);
    QVERIFY(stored().first().toObject().value("autoSync").toBool());
    // Three PUTs, one each for the add, the rename and the toggle.
    QCOMPARE(requestsTo("PUT", "/cloud-storage"), 3);
    // An unknown remote changes nothing but is still saved, and the backend is not told.
    const int writes = doubles->secureStore.writeCount();
    test::runTask(holder->updateRemote(QStringLiteral("nobody"), QStringLiteral("X")));
    // Updating an unknown id still writes the store once but sends nothing. Toggling an unknown id
    // does not even write.
    QCOMPARE(doubles->secureStore.writeCount(), writes + 1);
    QCOMPARE(requestsTo("PUT", "/cloud-storage"), 3);
    test::runTask(holder->toggleAutoSync(QStringLiteral("nobody")));
    QCOMPARE(doubles->secureStore.writeCount(), writes + 1);
  }

  // The damaged record has no config, so it is dropped from the state but kept verbatim in the
  // store, after the live remotes.
  void aDamagedStoredRemoteCostsNoOther()
  {
    const QByteArray good =
        R"({"id":"g1","name":"Good","type":"dropbox","config":{"token":"t"},"createdAt":"2026-01-02T03:04:05.006"})";
    const QByteArray damaged = R"({"id":"d1","name":"Damaged","type":"s3","createdAt":"2026-01-02T03:04:05"})";
    doubles->secureStore.setEntry(kRemotesKey, QString::fromUtf8("[" + good + "," + damaged + "]"));
    auto holder = loadedHolder();
    QCOMPARE(holder->state().remotes.size(), 1);
    QCOMPARE(holder->state().remotes.first().name, QStringLiteral("Good"));
    addS3(*holder, "Added");
    QCOMPARE(stored().size(), 3);
    QCOMPARE(stored().at(2).toObject(), QJsonDocument::fromJson(damaged).object());
    QCOMPARE(storedNames().mid(0, 2), QStringList({"Good", "Added"}));
  }

  // Text that is not a list gives no remotes. It is not lost: the next save keeps it as a string
  // entry after the new remote.
  void storedTextThatIsNoListIsKept()
  {
    doubles->secureStore.setEntry(kRemotesKey, QStringLiteral("{truncated"));
    auto holder = loadedHolder();
    QVERIFY(holder->state().remotes.isEmpty());
    addS3(*holder, "Added");
    QCOMPARE(stored().size(), 2);
    QCOMPARE(stored().at(1).toString(), QStringLiteral("{truncated"));
  }

  // Remotes under the old preferences key are moved into the secure store as the same text, and
  // the preference is removed. The active id is read as before.
  void remotesOfAnEarlierVersionMoveIntoTheSecureStore()
  {
    const QString text = QStringLiteral(
        R"([{"id":"m1","name":"Moved","type":"b2","config":{},"isEnabled":true,"autoSync":false,"createdAt":"2026-01-02T03:04:05.006"}])");
    doubles->preferences.setString(kRemotesKey, text);
    doubles->preferences.setString(kActiveKey, "m1");
    auto holder = loadedHolder();
    QCOMPARE(holder->state().remotes.first().name, QStringLiteral("Moved"));
    QCOMPARE(holder->state().activeRemoteId, std::optional<QString>("m1"));
    QVERIFY(!doubles->preferences.contains(kRemotesKey));
    // Moved as it was; a fresh save writes the same text.
    QCOMPARE(doubles->secureStore.entries().value(kRemotesKey), text);
    // Saving again writes exactly the moved text, so the form of a save (field order, createdAt
    // with milliseconds) matches these records.
    test::runTask(holder->setActiveRemote(QStringLiteral("m1")));
    QCOMPARE(doubles->secureStore.entries().value(kRemotesKey), text);
  }

  // Whether the keyring was locked is kept with the failure: the screen asks to unlock it then.
  void aStoreThatCannotBeReadIsReportedAndNotWrittenOver_data()
  {
    // said is the store's failure message, and locked tells whether the keyring was locked; both
    // must reach storeError unchanged.
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("locked");
    QTest::newRow("locked") << "the keyring is locked" << true;
    QTest::newRow("failing") << "the keyring's service failed" << false;
  }

  // While the store cannot be read, the load reports the failure and an add throws before writing
  // or sending, so the stored "[]" survives. After a reload that can read, the error clears and
  // adds work again.
  void aStoreThatCannotBeReadIsReportedAndNotWrittenOver()
  {
    QFETCH(QString, said);
    QFETCH(bool, locked);
    doubles->secureStore.setEntry(kRemotesKey, QStringLiteral("[]"));
    doubles->secureStore.setFailing(MemorySecureStore::Operation::Read, true, said, locked);
    auto holder = loadedHolder();
    QCOMPARE(holder->state().storeError, std::optional(providers::StoreFailure{said, locked}));
    TRELMANE_AWAIT_THROWS(add, platform::SecureStoreError,
                          holder->addRemote(s3Config(), QStringLiteral("New"), CloudStorageType::s3));
    QCOMPARE(doubles->secureStore.entries().value(kRemotesKey), QStringLiteral("[]"));
    QCOMPARE(requestsTo("PUT", "/cloud-storage"), 0);
    // Refused before it showed: nothing looked kept.
    QVERIFY(holder->state().remotes.isEmpty());

    doubles->secureStore.setFailing(MemorySecureStore::Operation::Read, false);
    test::runTask(holder->reload());
    QCOMPARE(holder->state().storeError, std::nullopt);
    addS3(*holder, "After");
    QCOMPARE(storedNames(), QStringList({"After"}));
  }

  // A write that fails once makes the add throw with the store's message. The remote stays in the
  // state, but the backend is not asked.
  void aFailedWriteEndsTheOperationBeforeTheBackend()
  {
    auto holder = loadedHolder();
    doubles->secureStore.failNext(MemorySecureStore::Operation::Write, "disk full");
    TRELMANE_AWAIT_THROWS(add, platform::SecureStoreError,
                          holder->addRemote(s3Config(), QStringLiteral("New"), CloudStorageType::s3));
    QCOMPARE(*addMessage, QStringLiteral("disk full"));
    QCOMPARE(holder->state().remotes.size(), 1);
    QCOMPARE(requestsTo("PUT", "/cloud-storage"), 0);
  }

  // A remote the backend never received is marked so, across a restart too, and sent again
  // before the backup or mount that needs it; while the backend still refuses it, neither is
  // asked for and the failure says why.
  void aRemoteTheBackendLacksIsSentFirst_data()
  {
    // Rows choose mount or backup, whether the backend accepts the resend, and whether a new
    // holder must find the unsent mark after a restart.
    QTest::addColumn<bool>("mount");
    QTest::addColumn<bool>("recovers");
    QTest::addColumn<bool>("restart");
    QTest::newRow("backup") << false << true << false;
    QTest::newRow("mount") << true << true << false;
    QTest::newRow("backup after a restart") << false << true << true;
    QTest::newRow("backup while still refused") << false << false << false;
    QTest::newRow("mount while still refused") << true << false << false;
  }
  void aRemoteTheBackendLacksIsSentFirst()
  {
    QFETCH(bool, mount);
    QFETCH(bool, recovers);
    QFETCH(bool, restart);
    tools::BackendFault refusal;
    refusal.status = 503;
    // Every PUT is refused with 503, so the add stores the remote but marks it unsent with that
    // status.
    backend->server->setFault(QStringLiteral("PUT /cloud-storage"), refusal);
    auto holder = loadedHolder();
    QSignalSpy notSent(holder.get(), &CloudStorageNotifier::notSent);
    const QString remote = addS3(*holder, "Storage");
    QCOMPARE(holder->state().unsentRemotes, (QMap<QString, int>{{remote, 503}}));
    QCOMPARE(notSent.count(), 1);
    // The signal's second argument is the HTTP status that refused the send.
    QCOMPARE(notSent[0][1].toInt(), 503);
    if (restart) {
      // A new holder reads the unsent marks back, which live in preferences under the key checked
      // below.
      holder = loadedHolder();
      QCOMPARE(holder->state().unsentRemotes.keys(), QStringList{remote});
    }
    if (recovers)
      backend->server->clearFaults();
    backend->server->clearRequests();

    const auto outcome = mount ? test::runTask(holder->mountStorage(QStringLiteral("claw-1"), remote))
                               : test::runTask(holder->triggerSync(QStringLiteral("claw-1"), remote));
    QCOMPARE(outcome.value, std::optional(recovers));
    QStringList asked;
    for (const tools::RecordedRequest &request : backend->server->requests()) {
      // GET requests (loads and status polls) are skipped, so the list shows only the resend and
      // the operation, in the order they went out.
      if (request.method != "GET")
        asked << QString::fromLatin1(request.method + ' ' + request.path);
    }
    const QString operation =
        mount ? QStringLiteral("POST /claws/claw-1/mount") : QStringLiteral("POST /cloud-storage/sync");
    QCOMPARE(asked, recovers ? QStringList({"PUT /cloud-storage", operation}) : QStringList({"PUT /cloud-storage"}));
    QCOMPARE(holder->state().unsentRemotes.contains(remote), !recovers);
    QCOMPARE(
        doubles->preferences.getStringList("cloud_storage_unsent_remotes").value_or(QStringList()).contains(remote),
        !recovers);
    const std::optional<QString> error = mount ? holder->state().mountError : holder->state().lastSyncError;
    QCOMPARE(error, recovers ? std::nullopt : std::optional<QString>(providers::storageFailure::notOnServer));
    // The backup or mount tells its own failure.
    QCOMPARE(notSent.count(), 1);
  }

  // After the user signed out, a remote's credentials go to no account: a send (or a new
  // remote) stays here, marked unsent for want of a user, and nobody is signed in for it.
  void afterASignOutNoRemoteIsSent()
  {
    // After sign-out, both an explicit send and a new remote stay local and are marked
    // notSignedIn, emitting one notSent each. No PUT goes out and no user is signed in for them.
    auto holder = loadedHolder();
    const QString first = addS3(*holder, "First");
    TRELMANE_AWAIT_OK(signedOut, auth->signOut());
    backend->server->clearRequests();
    QSignalSpy notSent(holder.get(), &CloudStorageNotifier::notSent);

    TRELMANE_AWAIT_OK(send, holder->sendToServer(first));
    QCOMPARE(*send.value, false);
    const QString second = addS3(*holder, "Second");
    QCOMPARE(holder->state().unsentRemotes, (QMap<QString, int>{{first, providers::CloudStorageState::notSignedIn},
                                                                {second, providers::CloudStorageState::notSignedIn}}));
    QCOMPARE(notSent.count(), 2);
    QCOMPARE(notSent[0][1].toInt(), providers::CloudStorageState::notSignedIn);
    QCOMPARE(storedNames(), QStringList({"First", "Second"}));
    QCOMPARE(requestsTo("PUT", "/cloud-storage"), 0);
    QVERIFY(!backend->auth->currentUser());
  }

  // Only the newest upsert of a remote decides whether the backend has it: an older one that
  // answers last says nothing.
  void anOlderUpsertEndingLastDecidesNothing()
  {
    // The older update's PUT is slow and fails with 500. The newer one succeeds, and the older
    // one's late failure must not mark the remote unsent or leave it counted as sending.
    auto holder = loadedHolder();
    const QString remote = addS3(*holder, "Storage");
    tools::BackendFault slowRefusal;
    slowRefusal.delayMs = 300;
    slowRefusal.status = 500;
    backend->server->setFault(QStringLiteral("PUT /cloud-storage"), slowRefusal);
    QCoro::Task<> older = holder->updateRemote(remote, QStringLiteral("Renamed"));
    // The faults are cleared only once the older request has reached the server, so only that
    // request carries the slow refusal.
    QTRY_COMPARE(backend->server->requestsUnderWay(), 1);
    backend->server->clearFaults();
    TRELMANE_AWAIT_OK(newer, holder->updateRemote(remote, QStringLiteral("Renamed again")));
    QVERIFY(holder->state().unsentRemotes.isEmpty());
    test::runTask(std::move(older));
    QVERIFY(holder->state().unsentRemotes.isEmpty());
    QVERIFY(holder->state().sendingRemotes.isEmpty());
  }

  // A mount records the claw and remote. The claw id is percent-encoded in the path, so "team/a
  // b?" is sent as "team%2Fa%20b%3F".
  void mountingFollowsTheBackend()
  {
    auto holder = loadedHolder();
    const QString remote = addS3(*holder, "Storage");
    TRELMANE_AWAIT_OK(mount, holder->mountStorage(kClaw, remote));
    QVERIFY(*mount.value);
    QCOMPARE(holder->state().mountedClawId, std::optional(kClaw));
    QCOMPARE(holder->state().mountedRemoteId, std::optional(remote));
    QCOMPARE(requestsTo("POST", "/claws/team%2Fa%20b%3F/mount"), 1);

    // Changes to the remotes leave the mount record alone.
    addS3(*holder, "Other");
    test::runTask(holder->toggleAutoSync(remote));
    QCOMPARE(holder->state().mountedClawId, std::optional(kClaw));

    // A new holder knows nothing of the mount until checkMountStatus asks the backend, which gives
    // back the remote mounted earlier.
    holder.reset();
    holder = loadedHolder();
    test::runTask(holder->checkMountStatus(kClaw));
    QCOMPARE(holder->state().mountedRemoteId, std::optional(remote));

    // While an unmount is under way the claw still counts as mounted.
    tools::BackendFault slow;
    slow.delayMs = 200;
    backend->server->setFault(QStringLiteral("DELETE /claws/{id}/mount"), slow);
    bool seenUnderWay = false;
    connect(holder.get(), &CloudStorageNotifier::stateChanged, this,
            [&] { seenUnderWay |= holder->state().isMounting() && holder->state().mountedClawId == kClaw; });
    TRELMANE_AWAIT_OK(unmount, holder->unmountStorage(kClaw));
    QVERIFY(*unmount.value);
    QVERIFY(seenUnderWay);
    QCOMPARE(holder->state().mountedClawId, std::nullopt);
    QCOMPARE(holder->state().mountedRemoteId, std::nullopt);
  }

  // Each claw takes one mount or unmount at a time: a second request for it meanwhile is refused
  // at once and sends nothing, another claw's runs beside it, and isMounting holds while any
  // runs. Each success says which claw's record changed; a refusal or failure says nothing.
  void requestsRunOnePerClaw()
  {
    // The first mount of kClaw runs with no delay. After it, mounts and unmounts are slowed to 300
    // ms so the requests overlap.
    auto holder = loadedHolder();
    const QString remote = addS3(*holder, "Storage");
    QVERIFY(test::runTask(holder->mountStorage(kClaw, remote)).value.value_or(false));
    tools::BackendFault slow;
    slow.delayMs = 300;
    backend->server->setFault(QStringLiteral("POST /claws/{id}/mount"), slow);
    backend->server->setFault(QStringLiteral("DELETE /claws/{id}/mount"), slow);
    backend->server->clearRequests();
    QSignalSpy changed(holder.get(), &CloudStorageNotifier::mountChanged);
    int mostUnderWay = 0;
    connect(holder.get(), &CloudStorageNotifier::stateChanged, this,
            [&] { mostUnderWay = std::max(mostUnderWay, int(holder->state().mountingClawIds.size())); });

    // The task starts running as soon as it is made, so the claw counts as mounting before
    // anything awaits it.
    QCoro::Task<bool> mount = holder->mountStorage(QStringLiteral("claw-1"), remote);
    QVERIFY(holder->state().isMountingClaw(QStringLiteral("claw-1")));
    QVERIFY(!holder->state().isMountingClaw(kClaw));
    // A second mount or an unmount of the same claw returns false at once, sets no error, and
    // leaves the first request under way.
    QCOMPARE(test::runTask(holder->mountStorage(QStringLiteral("claw-1"), remote)).value, std::optional(false));
    QCOMPARE(test::runTask(holder->unmountStorage(QStringLiteral("claw-1"))).value, std::optional(false));
    QVERIFY(holder->state().isMountingClaw(QStringLiteral("claw-1")));
    QCOMPARE(holder->state().mountError, std::nullopt);
    QCoro::Task<bool> unmount = holder->unmountStorage(kClaw);
    QCOMPARE(holder->state().mountingClawIds, (QSet<QString>{"claw-1", kClaw}));

    QCOMPARE(test::runTask(std::move(mount)).value, std::optional(true));
    QCOMPARE(test::runTask(std::move(unmount)).value, std::optional(true));
    QVERIFY(!holder->state().isMounting());
    QVERIFY(holder->state().mountingClawIds.isEmpty());
    // Two claws were under way at the same time, which shows another claw's request is not held
    // back.
    QCOMPARE(mostUnderWay, 2);
    QCOMPARE(requestsTo("POST", "/claws/claw-1/mount"), 1);
    QCOMPARE(requestsTo("DELETE", "/claws/claw-1/mount"), 0);
    QCOMPARE(requestsTo("DELETE", "/claws/team%2Fa%20b%3F/mount"), 1);
    // Each mountChanged carries the claw id as its first argument.
    QSet<QString> told;
    for (const QList<QVariant> &emission : changed)
      told.insert(emission.first().toString());
    QCOMPARE(changed.count(), 2);
    QCOMPARE(told, (QSet<QString>{"claw-1", kClaw}));

    // A mount refused with 503 emits no mountChanged, so the count stays at two.
    backend->server->setFault(QStringLiteral("POST /claws/{id}/mount"), {503});
    QCOMPARE(test::runTask(holder->mountStorage(QStringLiteral("claw-1"), remote)).value, std::optional(false));
    QCOMPARE(changed.count(), 2);
  }

  void failedMountsKeepTheRecord_data()
  {
    QTest::addColumn<bool>("unmount");
    QTest::addColumn<QString>("error");
    QTest::newRow("mount") << false << "Mount failed";
    QTest::newRow("unmount") << true << "Unmount failed";
  }
  // Whether a mount or an unmount is refused, the error is set, nothing stays mounting, and the
  // earlier record of claw-1 is kept.
  void failedMountsKeepTheRecord()
  {
    QFETCH(bool, unmount);
    QFETCH(QString, error);
    auto holder = loadedHolder();
    const QString remote = addS3(*holder, "Storage");
    QVERIFY(test::runTask(holder->mountStorage(QStringLiteral("claw-1"), remote)).value.value_or(false));
    tools::BackendFault refusal;
    refusal.status = 500;
    backend->server->setFault(
        unmount ? QStringLiteral("DELETE /claws/{id}/mount") : QStringLiteral("POST /claws/{id}/mount"), refusal);
    const auto outcome = unmount ? test::runTask(holder->unmountStorage(QStringLiteral("claw-1")))
                                 : test::runTask(holder->mountStorage(QStringLiteral("claw-1"), remote));
    QCOMPARE(outcome.value, std::optional(false));
    QCOMPARE(holder->state().mountError, std::optional(error));
    QVERIFY(!holder->state().isMounting());
    QCOMPARE(holder->state().mountedClawId, std::optional<QString>("claw-1"));
    // The next change that does not name the error clears it.
    test::runTask(holder->setActiveRemote(remote));
    QCOMPARE(holder->state().mountError, std::nullopt);
  }

  // A status reply with null data clears the record, so claw-1 no longer counts as mounted.
  void aMountStatusWithoutMountedCountsAsNotMounted()
  {
    auto holder = loadedHolder();
    const QString remote = addS3(*holder, "Storage");
    test::runTask(holder->mountStorage(QStringLiteral("claw-1"), remote));
    tools::BackendFault noData;
    noData.nullData = true;
    backend->server->setFault(QStringLiteral("GET /claws/{id}/mount"), noData);
    test::runTask(holder->checkMountStatus(QStringLiteral("claw-1")));
    QCOMPARE(holder->state().mountedClawId, std::nullopt);
  }

  // runningPolls is how many polls report the backup as still running. 100 is past the limit of 5,
  // so that row ends in "Backup timed out".
  void backups_data()
  {
    QTest::addColumn<int>("runningPolls");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("error");
    QTest::newRow("completes") << 2 << false << ""
                               << "";
    QTest::newRow("fails with a reason") << 1 << true << "bucket not found"
                                         << "bucket not found";
    QTest::newRow("fails without one") << 0 << true << ""
                                       << "Backup failed";
    QTest::newRow("runs past the last poll") << 100 << false << ""
                                             << "Backup timed out";
  }
  // While it runs, the backup shows as syncing for its remote. A success leaves one history
  // record, while a failure or time-out leaves an error and no history.
  void backups()
  {
    QFETCH(int, runningPolls);
    QFETCH(bool, fails);
    QFETCH(QString, message);
    QFETCH(QString, error);
    tools::BackupScript script;
    script.runningPolls = runningPolls;
    script.fails = fails;
    // An empty message leaves the script's own failure message unset, so the holder falls back to
    // "Backup failed".
    if (!message.isEmpty())
      script.failureMessage = message;
    backend->server->setBackupScript(script);
    auto holder = loadedHolder();
    const QString remote = addS3(*holder, "Storage");
    bool seenRunning = false;
    connect(holder.get(), &CloudStorageNotifier::stateChanged, this,
            [&] { seenRunning |= holder->state().isSyncing && holder->state().syncingRemoteId == remote; });
    TRELMANE_AWAIT_OK(sync, holder->triggerSync(QStringLiteral("claw-1"), remote));
    QVERIFY(seenRunning);
    QCOMPARE(*sync.value, error.isEmpty());
    QVERIFY(!holder->state().isSyncing);
    QCOMPARE(holder->state().lastSyncError, error.isEmpty() ? std::nullopt : std::optional(error));
    const int polls = requestsTo("GET", "/cloud-storage/sync/status");
    if (error.isEmpty()) {
      // Every poll but the history reload named the backup.
      QCOMPARE(polls, runningPolls + 2);
      QCOMPARE(holder->state().backupHistory.size(), 1);
      const std::optional<models::BackupRecord> last = holder->state().lastBackupFor(remote);
      QVERIFY(last && last->isCompleted());
      QCOMPARE(last->fileSizeFormatted(), QStringLiteral("1.5KB"));
    } else {
      // Without a history load, polling stops at the limit: 100 running polls give min(101, 5) =
      // 5, and 1 running poll before a failure gives 2.
      QCOMPARE(polls, std::min(runningPolls + 1, core::appSettings().backupPollLimit));
      QVERIFY(holder->state().backupHistory.isEmpty());
    }
  }

  // A backup started as one user is followed no further once that user signs out or another signs
  // in: it is not asked after under the next user's token (nor under a guest signed in for it),
  // and the next user sees none of the first one's backups: none in progress, no history, no
  // last backup.
  void aBackupStaysWithTheUserWhoStartedIt_data()
  {
    // refused disables the first user's account instead of signing anyone out or in.
    QTest::addColumn<QString>("change"); // signOut, anotherUser, refused
    QTest::newRow("signed out") << "signOut";
    QTest::newRow("another Google user signs in") << "anotherUser";
    // The account disabled: the next poll's token is refused, which drops the user, and a poll
    // signs nobody in in its place.
    QTest::newRow("the account service refuses the user's sign-in") << "refused";
  }

  // The first quick backup gives the first user a history and a last backup. The endless one is
  // still being polled when the user changes, and the holder must stop following it and show the
  // next user none of the first user's backups.
  void aBackupStaysWithTheUserWhoStartedIt()
  {
    QFETCH(QString, change);
    state::ProviderContainer container;
    QString firstUid;
    QString remote;
    CloudStorageNotifier &holder = followingHolder(container, firstUid, remote);
    tools::BackupScript quick;
    quick.runningPolls = 0;
    backend->server->setBackupScript(quick);
    QVERIFY(test::runTask(holder.triggerSync(QStringLiteral("claw-1"), remote)).value.value_or(false));
    QVERIFY(holder.state().lastBackupFor(remote).has_value());

    // The next backup runs for longer than the test: the change of user comes while it is polled.
    tools::BackupScript endless;
    endless.runningPolls = 1000000;
    backend->server->setBackupScript(endless);
    // With the limit at 200 the polls cannot time out before the change of user comes.
    core::appSettings().backupPollLimit = 200;
    const qsizetype before = backend->server->requests().size();
    QCoro::Task<bool> running = holder.triggerSync(QStringLiteral("claw-1"), remote);
    // At least a few polls have gone out under the first user before the change.
    QTRY_VERIFY(backend->server->requests().size() > before + 2);
    QVERIFY(holder.state().isSyncing);

    QString nextUid;
    if (change == QLatin1String("refused")) {
      TRELMANE_AWAIT_OK(disabled, test::setAccountDisabled(firstUid, true));
      QVERIFY(*disabled.value);
    } else {
      nextUid = changeUser(change == QLatin1String("anotherUser"));
    }
    TRELMANE_AWAIT_OK(ended, std::move(running));
    QVERIFY(!*ended.value);
    // Whatever asked after a backup was the first user's.
    int asked = 0;
    for (const tools::RecordedRequest &request : backend->server->requests()) {
      if (request.path != "/cloud-storage/sync/status")
        continue;
      ++asked;
      QCOMPARE(request.uid, firstUid);
    }
    QVERIFY(asked >= 3);
    // Nobody was signed in to ask.
    const std::optional<platform::SignInUser> now = backend->auth->currentUser();
    // For signed out and refused this is empty, and for another user it is the second uid: the
    // polls signed nobody in.
    QCOMPARE(now ? now->uid : QString(), nextUid);
    QVERIFY(!holder.state().isSyncing);
    QCOMPARE(holder.state().lastSyncError, std::nullopt);
    QVERIFY(holder.state().backupHistory.isEmpty());
    QCOMPARE(holder.state().lastBackupFor(remote), std::nullopt);
  }

  // The remotes are this machine's, the backend keeps them per user: after a change to another
  // user a backup first sends its remote to that user's backend, so it does not fail for a
  // remote only the previous user's backend has. The same user back (after a sign-out) still has
  // it on their backend.
  void theNextUsersBackupSendsItsRemoteFirst_data()
  {
    // With the same account back, the backend still has the remote under that uid. With another
    // account it does not.
    QTest::addColumn<bool>("sameUserBack");
    QTest::newRow("another Google user") << false;
    QTest::newRow("the same user, signed out and back") << true;
  }

  // The remote reaches the first user's backend. After the next sign-in it is marked unsent only
  // if the uid differs, and a backup then sends it before starting, with every request under the
  // next uid.
  void theNextUsersBackupSendsItsRemoteFirst()
  {
    QFETCH(bool, sameUserBack);
    services::firebaseInitialized = true;
    const platform::GoogleCredential first = test::googleCredential(test::uniqueGoogleSubject(), "owner@example.com");
    const auto signedIn = test::runTask(backend->auth->signInWithGoogle(first));
    QVERIFY(signedIn.value);
    const QString firstUid = signedIn.value->uid;
    backend->server->setClaws(firstUid, {clawRecord(QStringLiteral("claw-1"))});
    state::ProviderContainer container;
    CloudStorageNotifier &holder = *container.read(providers::cloudStorageProvider);
    QTRY_VERIFY(!holder.state().isLoading);
    const QString remote = addS3(holder, "Storage");
    QVERIFY(!holder.state().unsentRemotes.contains(remote));

    test::runTask(backend->auth->signOut());
    // userChanges counts the changes the holder has seen: more than 0 after the sign-out, more
    // than 1 after the next sign-in.
    QTRY_VERIFY(holder.userChanges() > 0);
    QString nextUid;
    if (sameUserBack) {
      const auto back = test::runTask(backend->auth->signInWithGoogle(first));
      QVERIFY(back.value);
      nextUid = back.value->uid;
    } else {
      nextUid = signInWithGoogle("next-owner@example.com");
    }
    QCOMPARE(nextUid == firstUid, sameUserBack);
    QTRY_VERIFY(holder.userChanges() > 1);
    // The next user's fleet is set only after their uid is known, before the backup that needs
    // claw-1.
    backend->server->setClaws(nextUid, {clawRecord(QStringLiteral("claw-1"))});
    QCOMPARE(holder.state().unsentRemotes.contains(remote), !sameUserBack);

    tools::BackupScript quick;
    quick.runningPolls = 0;
    backend->server->setBackupScript(quick);
    const qsizetype before = backend->server->requests().size();
    QVERIFY(test::runTask(holder.triggerSync(QStringLiteral("claw-1"), remote)).value.value_or(false));
    QList<QByteArray> sent;
    for (const tools::RecordedRequest &request : backend->server->requests().mid(before)) {
      QCOMPARE(request.uid, nextUid);
      sent.append(request.method + ' ' + request.path);
    }
    const qsizetype upsert = sent.indexOf("PUT /cloud-storage");
    QVERIFY2(sameUserBack ? upsert < 0 : upsert >= 0 && upsert < sent.indexOf("POST /cloud-storage/sync"),
             sent.join(", ").constData());
    QVERIFY(!holder.state().unsentRemotes.contains(remote));
  }

  // An answer to the previous user's mount, status check or history load comes after the change
  // of user: it is dropped, and the next user sees no mount record and no history of the first.
  void lateAnswersOfThePreviousUserAreDropped_data()
  {
    // Three operations, each with a sign-out and with another user, give six rows.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("anotherUser");
    for (const char *operation : {"mount", "mount status", "history"}) {
      QTest::addRow("%s, signed out", operation) << QString::fromLatin1(operation) << false;
      QTest::addRow("%s, another user", operation) << QString::fromLatin1(operation) << true;
    }
  }

  // A backup gives the first user a history, and a mount gives a record unless mount is the
  // operation under test. One slow request is then in flight when the user changes, and its late
  // answer must not bring back what the change cleared.
  void lateAnswersOfThePreviousUserAreDropped()
  {
    QFETCH(QString, operation);
    QFETCH(bool, anotherUser);
    state::ProviderContainer container;
    QString firstUid;
    QString remote;
    CloudStorageNotifier &holder = followingHolder(container, firstUid, remote);
    const QString claw = QStringLiteral("claw-1");
    tools::BackupScript quick;
    quick.runningPolls = 0;
    backend->server->setBackupScript(quick);
    QVERIFY(test::runTask(holder.triggerSync(claw, remote)).value.value_or(false));
    if (operation != QLatin1String("mount"))
      QVERIFY(test::runTask(holder.mountStorage(claw, remote)).value.value_or(false));

    tools::BackendFault slow;
    slow.delayMs = 300;
    std::optional<QCoro::Task<bool>> mount;
    std::optional<QCoro::Task<>> other;
    if (operation == QLatin1String("mount")) {
      backend->server->setFault(QStringLiteral("POST /claws/{id}/mount"), slow);
      mount = holder.mountStorage(claw, remote);
    } else if (operation == QLatin1String("mount status")) {
      backend->server->setFault(QStringLiteral("GET /claws/{id}/mount"), slow);
      other = holder.checkMountStatus(claw);
    } else {
      backend->server->setFault(QStringLiteral("GET /cloud-storage/sync/status"), slow);
      other = holder.loadBackupHistory();
    }
    // The change of user comes only once the slow request is at the server.
    QTRY_COMPARE(backend->server->requestsUnderWay(), 1);
    changeUser(anotherUser);
    // The change clears the history and mount record at once, before the late answer is handled.
    QVERIFY(holder.state().backupHistory.isEmpty());
    QCOMPARE(holder.state().mountedClawId, std::nullopt);
    if (mount) {
      TRELMANE_AWAIT_OK(mounted, std::move(*mount));
      // Not the next user's to be told.
      QVERIFY(!*mounted.value);
    } else {
      TRELMANE_AWAIT_OK(ended, std::move(*other));
    }
    QTRY_COMPARE(backend->server->requestsUnderWay(), 0);
    QVERIFY(!holder.state().isMounting());
    QCOMPARE(holder.state().mountedClawId, std::nullopt);
    QCOMPARE(holder.state().mountedRemoteId, std::nullopt);
    QCOMPARE(holder.state().mountError, std::nullopt);
    QVERIFY(holder.state().backupHistory.isEmpty());
  }

  // Starting a backup for a claw the backend does not have fails with "Failed to start backup",
  // and no status is polled.
  void aBackupThatCannotStartSaysSo()
  {
    auto holder = loadedHolder();
    const QString remote = addS3(*holder, "Storage");
    TRELMANE_AWAIT_OK(sync, holder->triggerSync(QStringLiteral("no-such-claw"), remote));
    QVERIFY(!*sync.value);
    QCOMPARE(holder->state().lastSyncError, std::optional<QString>("Failed to start backup"));
    QCOMPARE(requestsTo("GET", "/cloud-storage/sync/status"), 0);
  }

  // A refused PUT with new credentials logs its error, and the backup tries to send the remote
  // again. Neither the secret key nor the user's token appears in the log.
  void noCredentialReachesTheLog()
  {
    test::LogCapture log;
    auto holder = loadedHolder();
    const QString remote = addS3(*holder, "Storage");
    tools::BackendFault refusal;
    refusal.status = 500;
    backend->server->setFault(QStringLiteral("PUT /cloud-storage"), refusal);
    test::runTask(holder->updateRemote(remote, std::nullopt, s3Config()));
    test::runTask(holder->triggerSync(QStringLiteral("claw-1"), remote));
    QVERIFY(log.contains(u"Error saving cloud storage config: "));
    QVERIFY(!log.contains(u"s3-secret-value-123"));
    QVERIFY(!log.contains(token));
  }

  // The provider gives the same holder on each read. Its own client reaches the test backend,
  // shown by one PUT for a remote of type r2.
  void theProviderMakesOneHolderWithItsOwnClient()
  {
    state::ProviderContainer container;
    CloudStorageNotifier *holder = container.read(providers::cloudStorageProvider);
    QCOMPARE(container.read(providers::cloudStorageProvider), holder);
    QTRY_VERIFY(!holder->state().isLoading);
    test::runTask(holder->addRemote(s3Config(), QStringLiteral("Via provider"), CloudStorageType::r2));
    QCOMPARE(requestsTo("PUT", "/cloud-storage"), 1);
  }
};

QTEST_GUILESS_MAIN(CloudStorageProviderTest)
#include "cloud_storage_provider_test.moc"

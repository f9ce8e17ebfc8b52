// The cloud storage screen and its sheets through their controllers, against the storage holder
// with the backend stand-in (a user of the account-service emulator), shortened backup polls and
// the secure-store double; a remote's restart in the real Secret Service; and the QML seam with
// real clicks and typing.
#include "account_emulator.h"
#include "backend_fixture.h"
#include "coro_test.h"
#include "quick_test.h"
#include "test_doubles.h"
#include "test_namespace.h"

#include "core/app_fonts.h"
#include "core/app_settings.h"
#include "navigation/navigator.h"
#include "providers/cloud_storage_provider.h"
#include "screens/storage/cloud_storage_controller.h"
#include "screens/storage/remote_form_controller.h"
#include "screens/storage/storage_texts.h"
#include "screens/storage/time_ago.h"
#include "services/app_startup.h"

#include <trelmane/platform/secret_service_secure_store.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace trelmane;
using models::BackupRecord;
using models::CloudStorageRemote;
using models::CloudStorageType;
using navigation::Navigator;
using providers::CloudStorageNotifier;
using screens::CloudStorageController;
using screens::RemoteFormController;
using screens::RemoteRow;

namespace {

// The claw that init() registers on the test server and that every record built by records()
// belongs to.
const QString kClaw = QStringLiteral("claw-1");
// A fixed "now" passed to timeAgo and remoteRow, so the relative texts in the expectations do not
// depend on the clock.
const QDateTime kNow(QDate(2026, 3, 13), QTime(12, 0));

// A complete S3 configuration. Its accessKey value is expected to show as typed, and its secretKey
// is expected to be masked.
QMap<QString, QString> s3Config()
{
  return {
      {"accessKey", "AKIA-visible"}, {"secretKey", "s3-secret-value-123"}, {"region", "eu-west-1"}, {"bucket", "b"}};
}

// The least claw JSON the server's claw list is given, with a running status.
QJsonObject clawRecord(const QString &id)
{
  return {{"id", id}, {"name", "Claw"}, {"status", "running"}};
}

// Builds a remote without going through the holder, with its id also used as its name and created
// 30 days before kNow. The tests pass an empty config map to get a remote whose backup button is
// hidden.
CloudStorageRemote remote(const QString &id, QMap<QString, QString> config = s3Config(),
                          CloudStorageType type = CloudStorageType::s3)
{
  CloudStorageRemote made;
  made.id = id;
  made.name = id;
  made.type = type;
  made.config = std::move(config);
  made.createdAt = kNow.addDays(-30);
  return made;
}

// "completed@-90m:1536" — status, minutes before now of completion (or of creation after "c"),
// optional size; records for the remote "r" unless the text begins "other ".
QList<BackupRecord> records(const QString &text)
{
  QList<BackupRecord> list;
  // Items are separated by ';', and empty pieces are dropped, so an empty history yields no
  // records, as the "none" row needs.
  for (QString item : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    BackupRecord record;
    // The id is the record's position in the list, which keeps ids distinct within one history.
    record.id = QString::number(list.size());
    record.clawId = kClaw;
    // The prefix only chooses the remote, and it is removed before the rest is parsed.
    record.storageConfigId = item.startsWith(QLatin1String("other ")) ? QStringLiteral("other") : QStringLiteral("r");
    item.remove(QLatin1String("other "));
    // Splitting on '@' or ':' turns "completed@-90:1536" into status "completed", minutes "-90"
    // and size "1536". Every item needs at least the status and minutes.
    const QStringList parts = item.split(QRegularExpression(QStringLiteral("[@:]")));
    record.status = parts[0];
    QString when = parts[1];
    // A leading 'c' dates the record by creation only, and such a record gets no completedAt.
    const bool byCreation = when.startsWith(QLatin1Char('c'));
    when.remove(QLatin1Char('c'));
    // For "-90" the moment is kNow minus 5400 seconds. A completed-style record ends then and is
    // created one minute earlier, at 91 minutes before kNow.
    const QDateTime moment = kNow.addSecs(when.toLongLong() * 60);
    record.createdAt = byCreation ? moment : moment.addSecs(-60);
    if (!byCreation)
      record.completedAt = moment;
    if (parts.size() > 2)
      record.fileSize = parts[2].toLongLong();
    list.append(record);
  }
  return list;
}

// Clicks the centre of the item named inner inside the item named outer. It returns false when
// there is no such item, so callers can wrap it in QVERIFY.
bool clickWithin(QQuickWindow &window, const QString &outer, const QString &inner)
{
  QQuickItem *item = test::within(window, outer, inner);
  if (!item)
    return false;
  // The bounding rectangle's centre is mapped to scene coordinates, which are the window
  // coordinates QTest::mouseClick expects.
  QTest::mouseClick(&window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
  return true;
}

} // namespace

class StorageScreenTest : public QObject
{
  Q_OBJECT

private:
  // Remade for each test in init() and dropped in cleanup(), in an order that lets the container
  // go before the backend and the doubles it uses.
  std::unique_ptr<test::TestDoubles> doubles;
  std::unique_ptr<test::Backend> backend;
  std::unique_ptr<state::ProviderContainer> container;

  // Returns the storage holder once its first load of stored remotes has ended. qFatal is used
  // because QVERIFY cannot return from a function that returns a reference.
  CloudStorageNotifier &holder()
  {
    CloudStorageNotifier *storage = container->read(providers::cloudStorageProvider);
    if (!QTest::qWaitFor([&] { return !storage->state().isLoading; }, trelmane::test::kPatienceMs))
      qFatal("the stored remotes did not load");
    return *storage;
  }

  Navigator &navigator() { return *container->read(navigation::navigatorProvider); }

  // Runs the holder's addRemote to the end and takes the last remote's id, which relies on a new
  // remote being appended at the end.
  QString addRemote(const char *name, QMap<QString, QString> config = s3Config(),
                    CloudStorageType type = CloudStorageType::s3)
  {
    test::runTask(holder().addRemote(std::move(config), QString::fromLatin1(name), type));
    return holder().state().remotes.last().id;
  }

  // Counts recorded requests whose method and path both match exactly; each bool adds 0 or 1.
  int requestsTo(const QByteArray &method, const QByteArray &path) const
  {
    int count = 0;
    for (const tools::RecordedRequest &request : backend->server->requests())
      count += request.method == method && request.path == path;
    return count;
  }

  // clawId is set before attach(), so the controller starts out for that claw; an empty id gives
  // the screen as opened without a claw.
  std::unique_ptr<CloudStorageController> screen(const QString &clawId = {})
  {
    auto controller = std::make_unique<CloudStorageController>();
    controller->setProperty("clawId", clawId);
    controller->attach(*container);
    return controller;
  }

  // Returns the first row with the given name, or a default RemoteRow when none has it, so a check
  // on a missing card fails on its fields instead of crashing.
  RemoteRow rowNamed(CloudStorageController &controller, const QString &name)
  {
    for (const RemoteRow &row : controller.remotes()->rows()) {
      if (row.name == name)
        return row;
    }
    return {};
  }

private slots:
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    TRELMANE_REQUIRE_ACCOUNT_EMULATOR();
    core::loadAppFonts();
    // Polls every 10 ms and gives up after 5, so a backup whose script stays running longer times
    // out after about 50 ms. The "timed out" row uses 100 running polls to get there.
    core::appSettings().backupPollInterval = std::chrono::milliseconds(10);
    core::appSettings().backupPollLimit = 5;
  }

  // The order matters: the doubles come first, then a signed-in backend, the published sign-in
  // service, the base URL and the user's claw. Only then is the container made, so the providers
  // it creates find all of them in place.
  void init()
  {
    doubles = std::make_unique<test::TestDoubles>();
    backend = std::make_unique<test::Backend>();
    backend->signIn();
    test::publishSignInService(backend->auth.get());
    core::appSettings().backendBaseUrl = backend->server->url();
    backend->server->setClaws(backend->uid, {clawRecord(kClaw)});
    container = std::make_unique<state::ProviderContainer>();
  }

  void cleanup()
  {
    // Some tests set this flag, and some raise the poll limit; both are put back so the next test
    // starts from the defaults.
    services::firebaseInitialized = false;
    core::appSettings().backupPollLimit = 5;
    // The container goes first, so its holder sends no more requests while the wait below runs.
    container.reset();
    // A request the holder sent last (a mount check, an upsert) ends on the stand-in first.
    const bool settled =
        QTest::qWaitFor([&] { return backend->server->requestsUnderWay() == 0; }, trelmane::test::kPatienceMs);
    // The sign-in service is unpublished before the backend that owns the auth object is
    // destroyed.
    test::publishSignInService(nullptr);
    backend.reset();
    doubles.reset();
    // The check comes after every fixture is torn down, so a failure here still leaves the next
    // test a fresh start.
    QVERIFY2(settled, "a request was still under way on the stand-in");
  }

  // Truncation, not rounding: 90 minutes gives "1h ago" and 86399 seconds gives "23h ago". A
  // moment in the future also reads "just now". From seven days on, the month and day are shown
  // without leading zeros.
  void timeAgoTruncatesToTheLargestUnit_data()
  {
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("told");
    QTest::newRow("seconds") << kNow.addSecs(-59) << "just now";
    QTest::newRow("future") << kNow.addSecs(3600) << "just now";
    QTest::newRow("a minute") << kNow.addSecs(-60) << "1m ago";
    QTest::newRow("59 minutes 59") << kNow.addSecs(-3599) << "59m ago";
    QTest::newRow("90 minutes") << kNow.addSecs(-90 * 60) << "1h ago";
    QTest::newRow("a day less a second") << kNow.addSecs(-86399) << "23h ago";
    QTest::newRow("a day") << kNow.addDays(-1) << "1d ago";
    QTest::newRow("six days and 23 hours") << kNow.addSecs(-(7 * 86400 - 3600)) << "6d ago";
    QTest::newRow("eight days: month and day") << kNow.addDays(-8) << "3/5";
    QTest::newRow("no leading zeros") << QDateTime(QDate(2025, 1, 2), QTime(9, 0)) << "1/2";
  }

  void timeAgoTruncatesToTheLargestUnit()
  {
    QFETCH(QDateTime, moment);
    QFETCH(QString, told);
    QCOMPARE(screens::timeAgo(moment, kNow), told);
  }

  // remoteRow uses the newest record of the remote of any status. With a completed record at -600
  // and a failed one at -5, the failed one is told, yet the label still offers syncing again. 1536
  // bytes read as "1.5KB". A record dated by creation 11520 minutes, that is eight days, back is
  // shown as month and day. A record of another remote leaves the line empty.
  void lastBackupLineTellsTheNewestOfAnyStatus_data()
  {
    QTest::addColumn<QString>("history");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    QTest::newRow("none") << ""
                          << ""
                          << ""
                          << "cloudStorage.syncNow";
    QTest::newRow("completed, with size") << "completed@-90:1536"
                                          << "completed"
                                          << "Last backup: 1h ago (1.5KB)"
                                          << "cloudStorage.syncAgain";
    QTest::newRow("completed, dated by creation") << "completed@c-11520"
                                                  << "completed"
                                                  << "Last backup: 3/5"
                                                  << "cloudStorage.syncAgain";
    QTest::newRow("failed after a completed one") << "completed@-600:10;failed@-5"
                                                  << "failed"
                                                  << "Last backup failed: 5m ago"
                                                  << "cloudStorage.syncAgain";
    QTest::newRow("still running") << "pending@c-1"
                                   << "running"
                                   << "Backup in progress..."
                                   << "cloudStorage.syncNow";
    QTest::newRow("another remote's only") << "other completed@-1"
                                           << ""
                                           << ""
                                           << "cloudStorage.syncNow";
  }

  void lastBackupLineTellsTheNewestOfAnyStatus()
  {
    QFETCH(QString, history);
    QFETCH(QString, state);
    QFETCH(QString, text);
    QFETCH(QString, label);
    // The state is built by hand, so only remoteRow's own logic is under test, with no holder or
    // server.
    providers::CloudStorageState storage;
    storage.remotes = {remote(QStringLiteral("r"))};
    storage.backupHistory = records(history);
    const RemoteRow row = screens::remoteRow(storage, storage.remotes[0], kClaw, kNow);
    QCOMPARE(row.lastBackupState, state);
    QCOMPARE(row.lastBackupText, text);
    QCOMPARE(row.backupLabelKey, label);
  }

  // The screen left open while the user changes (signed out elsewhere, say) shows the next user
  // none of the previous one's backup: no banner, no disabled buttons, no last-backup line, and
  // no outcome of it in a snack bar; nothing more is asked about it.
  void theNextUserSeesNoneOfThePreviousUsersBackup()
  {
    // This flag is cleared again in cleanup().
    services::firebaseInitialized = true;
    const QString remoteId = addRemote("Archive");
    auto controller = screen(kClaw);
    // A script with no running polls finishes at once, so a completed record exists before the
    // second backup starts.
    tools::BackupScript quick;
    quick.runningPolls = 0;
    backend->server->setBackupScript(quick);
    QVERIFY(test::runTask(holder().triggerSync(kClaw, remoteId)).value.value_or(false));
    QCOMPARE(rowNamed(*controller, QStringLiteral("Archive")).lastBackupState, QStringLiteral("completed"));

    // Endless running polls and a limit of 200 polls, about 2 s at 10 ms, keep this backup under
    // way when the user signs out.
    tools::BackupScript endless;
    endless.runningPolls = 1000000;
    backend->server->setBackupScript(endless);
    core::appSettings().backupPollLimit = 200;
    controller->backUp(remoteId);
    QTRY_VERIFY(controller->syncing());
    QVERIFY(!rowNamed(*controller, QStringLiteral("Archive")).backupEnabled);
    QVERIFY(!navigator().snackBarShown());

    // Signing out while the backup runs must clear the syncing state, the error banner and the
    // row's backup history for the next user.
    test::runTask(backend->auth->signOut());
    QVERIFY(!controller->syncing());
    QCOMPARE(controller->syncErrorText(), QString());
    const RemoteRow row = rowNamed(*controller, QStringLiteral("Archive"));
    QVERIFY(row.backupEnabled);
    QVERIFY(!row.backingUp);
    QCOMPARE(row.lastBackupState, QString());
    QCOMPARE(row.lastBackupText, QString());
    QCOMPARE(row.backupLabelKey, QStringLiteral("cloudStorage.syncNow"));
    // Once the requests already sent have ended, the test waits 20 poll intervals, 200 ms, and
    // checks that no new request went out, which shows that polling stopped.
    QTRY_COMPARE(backend->server->requestsUnderWay(), 0);
    const qsizetype asked = backend->server->requests().size();
    QTest::qWait(20 * int(core::appSettings().backupPollInterval.count()));
    QCOMPARE(backend->server->requests().size(), asked);
    QVERIFY(!navigator().snackBarShown());
    QVERIFY(!backend->auth->currentUser());
  }

  // While one backup runs, every card's button is disabled and only its remote's says so; the
  // button is offered only for a configured remote on a screen opened for a claw.
  void backupButtonFollowsTheClawAndTheRunningBackup()
  {
    // Remote "a" is the one backing up, "b" is another configured one, and "bare" is a Dropbox
    // remote with an empty config.
    providers::CloudStorageState storage;
    storage.remotes = {remote(QStringLiteral("a")), remote(QStringLiteral("b")),
                       remote(QStringLiteral("bare"), {}, CloudStorageType::dropbox)};
    storage.isSyncing = true;
    storage.syncingRemoteId = QStringLiteral("a");
    const RemoteRow a = screens::remoteRow(storage, storage.remotes[0], kClaw, kNow);
    const RemoteRow b = screens::remoteRow(storage, storage.remotes[1], kClaw, kNow);
    QVERIFY(a.backupVisible && a.backingUp && !a.backupEnabled);
    QCOMPARE(a.backupLabelKey, QStringLiteral("cloudStorage.syncing"));
    QVERIFY(b.backupVisible && !b.backingUp && !b.backupEnabled);
    QCOMPARE(b.backupLabelKey, QStringLiteral("cloudStorage.syncNow"));
    // The button is hidden for the unconfigured remote and for any remote when no claw is given.
    QVERIFY(!screens::remoteRow(storage, storage.remotes[2], kClaw, kNow).backupVisible);
    QVERIFY(!screens::remoteRow(storage, storage.remotes[0], QString(), kNow).backupVisible);
  }

  // Values of up to 16 characters show as eight bullets whatever their length. Seventeen
  // characters show the first four and the last four around four bullets: "abcdefghijklmnopq"
  // gives "abcd", four bullets, then "nopq".
  void shortSecretsAreMaskedWhole_data()
  {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("chip");
    const QString eight(8, QChar(0x2022));
    QTest::newRow("8") << "12345678"
                       << "Secret Key: " + eight;
    QTest::newRow("9: the record would show 8 of 9") << "123456789"
                                                     << "Secret Key: " + eight;
    QTest::newRow("16: half") << "abcdefghijklmnop"
                              << "Secret Key: " + eight;
    QTest::newRow("17") << "abcdefghijklmnopq" << QString("Secret Key: abcd%1nopq").arg(QString(4, QChar(0x2022)));
  }

  void shortSecretsAreMaskedWhole()
  {
    QFETCH(QString, value);
    QFETCH(QString, chip);
    providers::CloudStorageState storage;
    storage.remotes = {remote(QStringLiteral("r"), {{"accessKey", "AK"}, {"secretKey", value}})};
    const RemoteRow row = screens::remoteRow(storage, storage.remotes[0], {}, kNow);
    // The chips keep the config's order, with the access key shown in full and the secret key
    // masked.
    QCOMPARE(row.chips, QStringList({"Access Key: AK", chip}));
  }

  // Mount section: only for a claw with a configured remote; the picker only with two; the
  // status check goes out only when opened for a claw; the chosen remote is the one mounted.
  void mountSectionFollowsTheClawAndItsCandidates()
  {
    // With only an unconfigured remote, neither screen shows the mount section. The status check
    // is still sent, once, and only by the screen opened for the claw. The block destroys both
    // controllers before more remotes are added.
    addRemote("Bare", {}, CloudStorageType::dropbox);
    {
      auto withoutClaw = screen();
      QVERIFY(!withoutClaw->mountSectionVisible());
      auto forClaw = screen(kClaw);
      QVERIFY(!forClaw->mountSectionVisible());
      QTRY_COMPARE(requestsTo("GET", "/claws/claw-1/mount"), 1);
    }

    // One configured remote shows the mount section but no picker, since there is nothing to
    // choose between.
    addRemote("First");
    auto controller = screen(kClaw);
    QVERIFY(controller->mountSectionVisible());
    QVERIFY(!controller->mountPickerVisible());
    QVERIFY(!controller->mountedHere());

    // A second configured remote makes the picker appear at once on the open screen. Each choice
    // is the remote's name after a mark that differs by kind, and the first one is preselected.
    addRemote("Second", {{"token", "t"}}, CloudStorageType::dropbox);
    QVERIFY(controller->mountPickerVisible());
    QCOMPARE(controller->mountChoices(), QStringList({"☁️ First", "📦 Second"}));
    QCOMPARE(controller->mountChoice(), 0);
    controller->chooseMountRemote(1);
    QCOMPARE(controller->mountChoice(), 1);
    QCOMPARE(controller->mountLabelKey(), QStringLiteral("cloudStorage.mountNow"));
    // mounting() turns true synchronously, and the label switches with it; mountedHere() waits for
    // the server's reply, which names the remote chosen in the picker.
    controller->mount();
    QVERIFY(controller->mounting());
    QCOMPARE(controller->mountLabelKey(), QStringLiteral("cloudStorage.mounting"));
    QTRY_VERIFY(controller->mountedHere());
    QCOMPARE(controller->mountedRemoteName(), QStringLiteral("Second"));
    QCOMPARE(navigator().snackBar().text, QStringLiteral("Cloud storage mounted successfully"));

    QCOMPARE(controller->unmountLabelKey(), QStringLiteral("cloudStorage.unmount"));
    controller->unmount();
    QVERIFY(controller->mountedHere()); // still, while the request is under way
    // The unmount label switches at once, while mountedHere() still holds until the reply arrives.
    QCOMPARE(controller->unmountLabelKey(), QStringLiteral("cloudStorage.unmounting"));
    QTRY_VERIFY(!controller->mountedHere());
  }

  // Eight kinds are offered, and S3 is preselected with its six fields. The name hint is "my-"
  // plus the kind plus "-backup", for example "my-azure_blob-backup" for row 2.
  void addSheetFieldsFollowTheChosenKind()
  {
    RemoteFormController sheet;
    QAbstractItemModelTester fieldsTester(sheet.fields(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester kindsTester(sheet.kinds(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    sheet.attach(*container);
    QCOMPARE(sheet.kinds()->rowCount(), 8);
    QCOMPARE(sheet.kind(), CloudStorageType::s3);
    QCOMPARE(sheet.fields()->rowCount(), 6);
    QCOMPARE(sheet.nameHint(), QStringLiteral("my-s3-backup"));

    sheet.setName(QStringLiteral("Mine"));
    sheet.setFieldValue(0, QStringLiteral("typed"));
    // Switching kind replaces the fields with the new kind's empty ones but keeps the typed name.
    sheet.selectKind(4); // Dropbox
    QCOMPARE(sheet.kind(), CloudStorageType::dropbox);
    QCOMPARE(sheet.fields()->rowCount(), 2);
    QCOMPARE(sheet.fields()->value(0), QString());
    QCOMPARE(sheet.name(), QStringLiteral("Mine"));
    QCOMPARE(sheet.nameHint(), QStringLiteral("my-dropbox-backup"));

    sheet.setFieldValue(0, QStringLiteral("token"));
    sheet.selectKind(4); // the same chip again still empties
    QCOMPARE(sheet.fields()->value(0), QString());
    sheet.selectKind(2);
    QCOMPARE(sheet.nameHint(), QStringLiteral("my-azure_blob-backup"));
  }

  // Save trims the name (a blank one is refused, the sheet stays) and keeps only the chosen
  // kind's non-empty trimmed values.
  void addSheetSavesTrimmedFilledInValues()
  {
    // The popup is opened first so its route id can be handed to the sheet. holder() waits for the
    // stored remotes to load before anything is saved.
    const Navigator::Route route = navigator().openPopup(RemoteFormController::screenUrl("storage/RemoteSheet.qml"));
    RemoteFormController sheet;
    sheet.setProperty("routeId", route.id);
    sheet.attach(*container);
    holder();
    // A value typed while S3 was chosen is dropped by the kind switch and must not reach the saved
    // config.
    sheet.setFieldValue(0, QStringLiteral("from s3"));
    sheet.selectKind(4);
    sheet.setFieldValue(0, QStringLiteral("  tok  "));
    // A whitespace-only value counts as empty at save and is left out of the config.
    sheet.setFieldValue(1, QStringLiteral("   "));

    sheet.setName(QStringLiteral("   "));
    // A name that trims to nothing is refused before anything is stored, and the sheet stays open.
    QVERIFY(!sheet.save());
    QVERIFY(navigator().isOpen(route.id));
    QVERIFY(holder().state().remotes.isEmpty());

    sheet.setName(QStringLiteral("  My Box "));
    // A save returns true when it starts and sets saving(). While that save runs, further calls
    // return false.
    QVERIFY(sheet.save());
    QVERIFY(sheet.saving());
    QVERIFY(!sheet.save()); // once
    // Closed once the remote is kept on this machine.
    QTRY_VERIFY(!navigator().isOpen(route.id));
    QCOMPARE(holder().state().remotes.size(), 1);
    const CloudStorageRemote added = holder().state().remotes[0];
    QCOMPARE(added.name, QStringLiteral("My Box"));
    QCOMPARE(added.type, CloudStorageType::dropbox);
    QCOMPARE(added.config, (QMap<QString, QString>{{"token", "tok"}}));
    // The server upsert follows the local save and is awaited on its own.
    QTRY_COMPARE(requestsTo("PUT", "/cloud-storage"), 1);
  }

  void editSheetKeepsTheRemotesIdentity()
  {
    // The extra endpoint gives a fifth S3 field to read back and later clear. Auto-sync is
    // switched on so the final checks show that an edit leaves it alone.
    QMap<QString, QString> config = s3Config();
    config.insert(QStringLiteral("endpoint"), QStringLiteral("https://s3.example"));
    const QString id = addRemote("Old", config);
    test::runTask(holder().toggleAutoSync(id));
    const CloudStorageRemote before = *holder().state().remote(id);

    RemoteFormController sheet;
    sheet.setProperty("remoteId", id);
    sheet.attach(*container);
    QVERIFY(sheet.editing());
    QCOMPARE(sheet.name(), QStringLiteral("Old"));
    QCOMPARE(sheet.nameHint(), QString());
    QCOMPARE(sheet.fields()->value(4), QStringLiteral("https://s3.example"));
    sheet.selectKind(4); // the kind cannot change
    QCOMPARE(sheet.kind(), CloudStorageType::s3);

    sheet.setName(QStringLiteral(" New "));
    sheet.setFieldValue(0, QString()); // a required value cleared
    // A value that trims to nothing removes its key, just as the cleared access key does.
    sheet.setFieldValue(4, QStringLiteral(" "));
    // The save goes through even though the result is no longer configured; the record keeps its
    // id, type, creation time, enabled state and auto-sync.
    QVERIFY(sheet.save());
    const CloudStorageRemote after = *holder().state().remote(id);
    QCOMPARE(after.name, QStringLiteral("New"));
    QCOMPARE(after.id, before.id);
    QCOMPARE(after.type, before.type);
    QCOMPARE(after.createdAt, before.createdAt);
    QCOMPARE(after.isEnabled, before.isEnabled);
    QVERIFY(after.autoSync);
    QVERIFY(!after.config.contains("accessKey") && !after.config.contains("endpoint"));
    QVERIFY(!after.isConfigured());
  }

  void copyButtonCopiesOnlyText()
  {
    RemoteFormController sheet;
    sheet.attach(*container);
    doubles->clipboard.setText(QStringLiteral("before"));
    // Copying an empty field leaves the clipboard as it was; only a field with text replaces it.
    sheet.copyField(1);
    QCOMPARE(doubles->clipboard.text(), QStringLiteral("before"));
    sheet.setFieldValue(1, QStringLiteral("secret"));
    sheet.copyField(1);
    QCOMPARE(doubles->clipboard.text(), QStringLiteral("secret"));
  }

  // The chosen kind's chip takes its kind's colour (fill at 15 %, border at 50 %, icon and label
  // in full); the others are grey.
  void kindChipsTakeTheirKindsColour()
  {
    RemoteFormController sheet;
    sheet.attach(*container);
    const screens::KindListModel &kinds = *sheet.kinds();
    const auto colour = [&](int row, int role) { return kinds.data(kinds.index(row), role).value<QColor>(); };
    // Builds the expected tinted colour: the kind's colour with its alpha replaced, 0.15 for the
    // fill and 0.5 for the border.
    const auto tinted = [](QRgb rgb, qreal alpha) {
      QColor color = QColor::fromRgba(rgb);
      color.setAlphaF(float(alpha));
      return color;
    };
    const QColor grey = QColor::fromRgba(0xFF8E8E93);
    const QColor border = QColor::fromRgba(0xFF2A2A2E);
    // Choosing a second kind after the first also checks that the previous chip goes back to grey.
    for (int chosen : {0, 3}) { // Amazon S3 first, then Google Drive
      sheet.selectKind(chosen);
      const QRgb kind = chosen == 0 ? 0xFFFF9900 : 0xFF34A853;
      for (int row = 0; row < kinds.rowCount(); ++row) {
        const bool selected = row == chosen;
        QCOMPARE(kinds.data(kinds.index(row), screens::KindListModel::SelectedRole).toBool(), selected);
        QCOMPARE(colour(row, screens::KindListModel::FillColorRole),
                 selected ? tinted(kind, 0.15) : QColor(Qt::transparent));
        QCOMPARE(colour(row, screens::KindListModel::BorderColorRole), selected ? tinted(kind, 0.5) : border);
        QCOMPARE(colour(row, screens::KindListModel::ForegroundColorRole), selected ? QColor::fromRgba(kind) : grey);
      }
    }
    // No role is named like a property of the chip, which a delegate's would hide.
    const QList<QByteArray> chipProperties{"selected", "fillColor", "borderColor", "foregroundColor", "text"};
    for (const QByteArray &role : kinds.roleNames())
      QVERIFY2(!chipProperties.contains(role), role.constData());
  }

  // What the user reads when a backup or mount fails: the holder's reasons in the user's words,
  // the backend's own message as it stands.
  void failureTextsAreTheUsersSentences_data()
  {
    // A status of 0 stands for no reply, as the "no reply" row shows. For a remote missing on the
    // server, the status picks the parenthesis: 503 gives "the server had a problem, HTTP 503" and
    // 401 gives the sign-in sentence. Known reasons are reworded, and unknown ones such as "bucket
    // not found" or "Unmount failed" are shown as they stand.
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("notSentStatus");
    QTest::addColumn<QString>("shown");
    QTest::newRow("not started") << "Failed to start backup" << 0 << "the server did not start the backup";
    QTest::newRow("failed without a reason") << "Backup failed" << 0 << "the server gave no reason";
    QTest::newRow("timed out") << "Backup timed out" << 0 << "it did not finish in time";
    QTest::newRow("mount not confirmed") << "Mount failed" << 0 << "the server did not confirm the mount";
    QTest::newRow("unmount") << "Unmount failed" << 0 << "Unmount failed";
    QTest::newRow("an unreadable reply") << "The backend's reply could not be read" << 0
                                         << "the server's answer could not be read";
    QTest::newRow("not on the server: no reply")
        << "The remote is not on the backend" << 0
        << "this remote is not on the server yet (the server could not be reached)";
    QTest::newRow("not on the server: 503")
        << "The remote is not on the backend" << 503
        << "this remote is not on the server yet (the server had a problem, HTTP 503)";
    QTest::newRow("not on the server: 401")
        << "The remote is not on the backend" << 401
        << "this remote is not on the server yet (the server did not accept your sign-in)";
    QTest::newRow("not on the server: 400") << "The remote is not on the backend" << 400
                                            << "this remote is not on the server yet (the server refused it, HTTP 400)";
    QTest::newRow("the backend's message") << "bucket not found" << 0 << "bucket not found";
  }

  void failureTextsAreTheUsersSentences()
  {
    QFETCH(QString, reason);
    QFETCH(int, notSentStatus);
    QFETCH(QString, shown);
    providers::CloudStorageState storage;
    storage.remotes = {remote(QStringLiteral("r"))};
    // Every row marks the remote as not sent with its status, but only the "not on the backend"
    // reason makes use of it.
    storage.unsentRemotes.insert(QStringLiteral("r"), notSentStatus);
    QCOMPARE(screens::storageFailureDetail(storage, reason, QStringLiteral("r")), shown);
  }

  // Remotes that cannot be read: the screen says so and what to do (unlock a locked keyring)
  // instead of saying there are none, and reads again on request.
  void anUnreadableStoreIsToldInsteadOfNoRemotes_data()
  {
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("banner");
    QTest::newRow("locked") << true
                            << "Your keyring is locked, so your storage remotes could not be read. Unlock it and try "
                               "again.";
    QTest::newRow("failing") << false << "Your storage remotes could not be read from the system keyring. Try again.";
  }

  void anUnreadableStoreIsToldInsteadOfNoRemotes()
  {
    QFETCH(bool, locked);
    QFETCH(QString, banner);
    // An entry exists but every read fails, so the screen must show the banner and must not claim
    // that there are no remotes.
    doubles->secureStore.setEntry(QStringLiteral("cloud_storage_remotes"), QStringLiteral("[]"));
    doubles->secureStore.setFailing(test::MemorySecureStore::Operation::Read, true, QStringLiteral("refused (test)"),
                                    locked);
    auto controller = screen(kClaw);
    holder();
    QCOMPARE(controller->storeErrorText(), banner);
    QVERIFY(!controller->saysNoRemotes());
    // Once reads succeed again, retryLoad() reads the stored empty list, so the banner clears and
    // the screen now says there are no remotes.
    doubles->secureStore.setFailing(test::MemorySecureStore::Operation::Read, false);
    controller->retryLoad();
    QTRY_VERIFY(controller->storeErrorText().isEmpty());
    QVERIFY(controller->saysNoRemotes());
  }

  // With the backend refusing the upsert, the new remote's card says it is not on the server
  // (and the user was told why); a backup sends it first and, refused again, says so; sent
  // again by hand once the backend is back, the mark goes.
  void aRemoteTheBackendLacksShowsOnItsCard()
  {
    // Every upsert is refused with HTTP 503 until the faults are cleared further down.
    tools::BackendFault refusal;
    refusal.status = 503;
    backend->server->setFault(QStringLiteral("PUT /cloud-storage"), refusal);
    auto controller = screen(kClaw);
    {
      const Navigator::Route route = navigator().openPopup(RemoteFormController::screenUrl("storage/RemoteSheet.qml"));
      RemoteFormController sheet;
      sheet.setProperty("routeId", route.id);
      sheet.attach(*container);
      sheet.setName(QStringLiteral("Archive"));
      // The first four fields of the default S3 kind are filled in, so the remote counts as
      // configured and gets a backup button.
      for (int field = 0; field < 4; ++field)
        sheet.setFieldValue(field, QStringLiteral("value"));
      QVERIFY(sheet.save());
      // Kept on this machine: the sheet closes, the backend follows.
      QTRY_VERIFY(!navigator().isOpen(route.id));
    }
    // The failed upsert arrives after the sheet has closed, so the card's mark and the warning are
    // awaited.
    QTRY_VERIFY(rowNamed(*controller, "Archive").notOnServer);
    QTRY_COMPARE(navigator().snackBar().text,
                 QStringLiteral("Archive is kept on this computer but not on the server: the server had a problem, "
                                "HTTP 503"));
    QCOMPARE(navigator().snackBar().kind, navigation::SnackBar::Warning);
    QCOMPARE(rowNamed(*controller, "Archive").sendLabelKey, QStringLiteral("cloudStorage.sendAgain"));

    // A backup of a remote the server lacks sends the upsert again first. Refused once more, it
    // never posts the sync, and the same text reaches both the banner and the snack bar.
    const QString id = rowNamed(*controller, "Archive").id;
    const int upserts = requestsTo("PUT", "/cloud-storage");
    controller->backUp(id);
    QTRY_VERIFY(!controller->syncing());
    QCOMPARE(requestsTo("PUT", "/cloud-storage"), upserts + 1);
    QCOMPARE(requestsTo("POST", "/cloud-storage/sync"), 0);
    const QString refused =
        QStringLiteral("Backup failed: this remote is not on the server yet (the server had a problem, HTTP 503)");
    QCOMPARE(controller->syncErrorText(), refused);
    QTRY_COMPARE(navigator().snackBar().text, refused);

    // With the faults cleared, sendAgain() sets the sending state at once; the mark goes and the
    // success message shows once the third upsert is accepted.
    backend->server->clearFaults();
    controller->sendAgain(id);
    QVERIFY(rowNamed(*controller, "Archive").sending);
    QCOMPARE(rowNamed(*controller, "Archive").sendLabelKey, QStringLiteral("cloudStorage.sending"));
    QTRY_VERIFY(!rowNamed(*controller, "Archive").notOnServer);
    QTRY_COMPARE(navigator().snackBar().text, QStringLiteral("Archive is now on the server"));
    QCOMPARE(requestsTo("PUT", "/cloud-storage"), upserts + 2);
  }

  // A store that refuses a change: the user reads why, and the screen shows what is stored; a
  // sheet stays open with what was typed in it.
  void aRefusedSaveIsToldAndUndone_data()
  {
    QTest::addColumn<QString>("change");
    QTest::newRow("add") << "add";
    QTest::newRow("edit") << "edit";
    QTest::newRow("delete") << "delete";
    QTest::newRow("toggle") << "toggle";
    QTest::newRow("activate") << "activate";
  }

  // Two remotes are stored before writes start failing, and stored is the snapshot that every
  // refused change must fall back to.
  void aRefusedSaveIsToldAndUndone()
  {
    QFETCH(QString, change);
    const QString first = addRemote("First");
    const QString second = addRemote("Second");
    const QList<CloudStorageRemote> stored = holder().state().remotes;
    auto controller = screen(kClaw);
    doubles->secureStore.setFailing(test::MemorySecureStore::Operation::Write, true);

    // Adding and editing go through the sheet. A refused save keeps the sheet open with what was
    // typed and shows the error on the sheet, not in a snack bar. Once writes succeed the same
    // sheet saves and closes.
    if (change == u"add" || change == u"edit") {
      const Navigator::Route route = navigator().openPopup(RemoteFormController::screenUrl("storage/RemoteSheet.qml"));
      RemoteFormController sheet;
      sheet.setProperty("routeId", route.id);
      sheet.setProperty("remoteId", change == u"edit" ? first : QString());
      sheet.attach(*container);
      sheet.setName(QStringLiteral("Changed"));
      sheet.setFieldValue(1, QStringLiteral("typed-secret"));
      QVERIFY(sheet.save());
      QTRY_VERIFY(!sheet.saving());
      QVERIFY2(sheet.errorText().startsWith(QLatin1String("Not saved: the system keyring")),
               qPrintable(sheet.errorText()));
      QVERIFY(navigator().isOpen(route.id));
      QCOMPARE(sheet.name(), QStringLiteral("Changed"));
      QCOMPARE(sheet.fields()->value(1), QStringLiteral("typed-secret"));
      QTRY_COMPARE(holder().state().remotes, stored);
      QCOMPARE(controller->remotes()->rowCount(), 2);
      // Saved again once the store takes it.
      doubles->secureStore.setFailing(test::MemorySecureStore::Operation::Write, false);
      QVERIFY(sheet.save());
      QTRY_VERIFY(!navigator().isOpen(route.id));
      QVERIFY(sheet.errorText().isEmpty());
      // Adding leaves three cards, while an edit replaces its remote and leaves two.
      QTRY_COMPARE(controller->remotes()->rowCount(), change == u"add" ? 3 : 2);
      QVERIFY(!navigator().snackBarShown());
      return;
    }
    // Deleting opens a confirmation route first; finish(id, true) answers it, and only then is the
    // refused write attempted.
    if (change == u"delete") {
      QSignalSpy opened(&navigator(), &Navigator::routeOpened);
      controller->deleteRemote(first);
      QTRY_COMPARE(opened.count(), 1);
      navigator().finish(opened[0][0].toInt(), true); // the confirmation's Delete
    } else if (change == u"toggle") {
      controller->toggleAutoSync(first);
    } else {
      controller->setActive(second);
    }
    QTRY_VERIFY(navigator().snackBarShown());
    QVERIFY2(navigator().snackBar().text.startsWith(QLatin1String("Not saved: ")),
             qPrintable(navigator().snackBar().text));
    QCOMPARE(navigator().snackBar().kind, navigation::SnackBar::Failure);
    QTRY_COMPARE(holder().state().remotes, stored);
    // The first remote added stays active, so setting the second active must be undone too.
    QTRY_COMPARE(holder().state().activeRemoteId, std::optional(first));
    QCOMPARE(controller->remotes()->rowCount(), 2);
  }

  void aBackupRunsToItsEnd_data()
  {
    // With the poll limit of 5 from initTestCase, one running poll completes or fails, while 100
    // running polls time out.
    QTest::addColumn<int>("runningPolls");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<QString>("snackBar");
    QTest::addColumn<QString>("line");
    QTest::newRow("completed") << 1 << false << ""
                               << "Backup completed successfully"
                               << "Last backup: just now (1.5KB)";
    QTest::newRow("failed") << 1 << true << "Backup failed: disk full"
                            << "Backup failed: disk full"
                            << "";
    QTest::newRow("timed out") << 100 << false << "Backup failed: it did not finish in time"
                               << "Backup failed: it did not finish in time"
                               << "";
  }

  void aBackupRunsToItsEnd()
  {
    QFETCH(int, runningPolls);
    QFETCH(bool, fails);
    QFETCH(QString, banner);
    QFETCH(QString, snackBar);
    QFETCH(QString, line);
    // The script gives the number of running polls, whether the backup ends in failure, and the
    // failure message.
    backend->server->setBackupScript({runningPolls, fails, fails ? std::optional<QString>("disk full") : std::nullopt});
    const QString id = addRemote("Target");
    addRemote("Other");
    auto controller = screen(kClaw);
    QAbstractItemModelTester tester(controller->remotes(), QAbstractItemModelTester::FailureReportingMode::QtTest);

    controller->backUp(id);
    QVERIFY(controller->syncing());
    QVERIFY(rowNamed(*controller, "Target").backingUp);
    QVERIFY(!rowNamed(*controller, "Other").backupEnabled);
    controller->backUp(id); // refused while one runs
    QTRY_COMPARE(navigator().snackBar().text, snackBar);
    QVERIFY(!controller->syncing());
    // A single sync post shows that the second backUp() was refused while the first one ran.
    QCOMPARE(requestsTo("POST", "/cloud-storage/sync"), 1);
    QCOMPARE(controller->syncErrorText(), banner);
    QCOMPARE(rowNamed(*controller, "Target").lastBackupText, line);
    // The label offers syncing again only after a completed backup; a failure or a timeout leaves
    // no completed record, so it offers syncing now.
    QCOMPARE(rowNamed(*controller, "Target").backupLabelKey, fails || runningPolls > 5
                                                                 ? QStringLiteral("cloudStorage.syncNow")
                                                                 : QStringLiteral("cloudStorage.syncAgain"));
  }

  // The holder follows the backup after its screen closed; the screen opened again shows it
  // running and then its end, and the closed one tells nothing.
  void aBackupOutlivesItsScreen()
  {
    // At 50 ms and three running polls the backup is still under way when the second screen opens;
    // the faster interval is restored afterwards for the rest of the run.
    core::appSettings().backupPollInterval = std::chrono::milliseconds(50);
    backend->server->setBackupScript({3, false, std::nullopt});
    const QString id = addRemote("Target");
    auto first = screen(kClaw);
    first->backUp(id);
    // The first screen is destroyed while its backup runs, and the holder keeps following it.
    first.reset();

    auto again = screen(kClaw);
    QVERIFY(again->syncing());
    QVERIFY(rowNamed(*again, "Target").backingUp);
    QTRY_COMPARE(rowNamed(*again, "Target").lastBackupState, QStringLiteral("completed"));
    QVERIFY(!again->syncing());
    core::appSettings().backupPollInterval = std::chrono::milliseconds(10);
    QCOMPARE(rowNamed(*again, "Target").lastBackupState, QStringLiteral("completed"));
    // The end is shown on the reopened card, but neither screen raises a snack bar for it.
    QVERIFY(!navigator().snackBarShown());
  }

  // In the real Secret Service: what the sheet saved is there after a restart, and the backend
  // got it too.
  void aRemoteAddedInTheSheetSurvivesARestart()
  {
    // A real keyring store under a namespace unique to this run, published so the container's
    // holder writes to it.
    platform::SecretServiceSecureStore keychain(test::uniqueSecureStoreNamespace());
    test::publishSecureStore(&keychain);
    // A multi-line value with quotes checks that line breaks and escaping survive the keyring
    // round trip.
    const QString credentials =
        QStringLiteral("{\n  \"type\": \"service_account\",\n  \"private_key\": \"-----X-----\"\n}");
    {
      RemoteFormController sheet;
      sheet.attach(*container);
      holder();
      sheet.selectKind(1); // Google Cloud Storage
      sheet.setName(QStringLiteral("Archive"));
      sheet.setFieldValue(0, credentials);
      sheet.setFieldValue(1, QStringLiteral("bucket-1"));
      QVERIFY(sheet.save());
    }
    QTRY_COMPARE(requestsTo("PUT", "/cloud-storage"), 1);
    const tools::RecordedRequest &upsert = backend->server->requests().last();
    // The upsert body is matched as compact JSON with name before type, and the type is sent as
    // "gcs".
    QVERIFY(upsert.body.contains("\"name\":\"Archive\",\"type\":\"gcs\""));

    // A fresh container stands for a restart and reads the remotes back from the keyring. The
    // entry is then removed so the shared keyring is left as it was found.
    container = std::make_unique<state::ProviderContainer>();
    const QList<CloudStorageRemote> remotes = holder().state().remotes;
    container.reset();
    test::runTask(keychain.remove(QStringLiteral("cloud_storage_remotes")));
    QCOMPARE(remotes.size(), 1);
    QCOMPARE(remotes[0].name, QStringLiteral("Archive"));
    QCOMPARE(remotes[0].type, CloudStorageType::gcs);
    QCOMPARE(remotes[0].config.value("credentials"), credentials);
    // The id read back after the restart is the one the server received.
    QVERIFY(upsert.body.contains(remotes[0].id.toLatin1()));
  }

  // The seam: a remote added by clicks and typing shows as a card.
  void aRemoteAddedByHand()
  {
    test::RootView root(*container);
    QVERIFY(root.ready());
    QQuickWindow &window = root.view();
    navigator().openPage(CloudStorageController::screenUrl("storage/CloudStorageScreen.qml"), {{"clawId", kClaw}});
    // The empty-state placeholder confirms the screen starts with no remotes.
    QTRY_VERIFY(test::findVisible(window, "noRemotes"));
    QTRY_VERIFY(test::settled(window, "addRemoteButton"));
    QVERIFY(test::clickItem(window, "addRemoteButton"));
    QTRY_VERIFY(test::settled(window, "kindChip_dropbox"));
    QVERIFY(test::clickItem(window, "kindChip_dropbox"));
    QTRY_VERIFY(test::settled(window, "field_token"));
    // Each field is reached through its inner input, since the click must land on the text input
    // to give it focus for typing.
    QVERIFY(clickWithin(window, "field_token", "fieldInput"));
    test::typeText(window, "tok-123");
    QCOMPARE(test::within(window, "field_token", "fieldInput")->property("echoMode").toInt(), 2); // obscured
    QVERIFY(clickWithin(window, "remoteName", "fieldInput"));
    test::typeText(window, "Box");
    QVERIFY(test::clickItem(window, "saveRemote"));

    QTRY_VERIFY(test::findVisible(window, "remoteCard_Box"));
    QCOMPARE(holder().state().remotes.size(), 1);
    QCOMPARE(holder().state().remotes[0].config, (QMap<QString, QString>{{"token", "tok-123"}}));
    // Saving closes the add sheet once the card for the new remote is shown.
    QVERIFY(!test::findVisible(window, "addRemoteSheet"));
  }

  // The seam: a long remote name is cut short, and the card's marks and actions stay inside it.
  void aLongRemoteNameKeepsTheCardsActionsInReach()
  {
    // Thirteen characters of prefix plus 95 'x' make a 108-character name that cannot fit on one
    // line.
    const QString longName = QStringLiteral("team-archive-") + QString(95, QLatin1Char('x'));
    addRemote(qPrintable(longName));
    test::RootView root(*container);
    QVERIFY(root.ready());
    QQuickWindow &window = root.view();
    navigator().openPage(CloudStorageController::screenUrl("storage/CloudStorageScreen.qml"), {{"clawId", kClaw}});
    // Per-card items are named after the remote, so the long name is part of every item name
    // looked up here.
    QTRY_VERIFY(test::settled(window, "delete_" + longName));
    const auto sceneRect = [](QQuickItem *item) { return item->mapRectToScene(item->boundingRect()); };
    QQuickItem *card = test::findVisible(window, "remoteCard_" + longName);
    QVERIFY(card);
    const QRectF inside = sceneRect(card);
    QVERIFY(inside.right() <= window.width());
    QVERIFY(test::within(window, "remoteCard_" + longName, "remoteNameLabel")->property("truncated").toBool());
    // Each mark and button must lie entirely inside the card's scene rectangle, which is itself
    // within the window's width.
    for (const QString &part : {QStringLiteral("activeBadge"), QStringLiteral("configuredIcon"), "delete_" + longName,
                                "backUp_" + longName}) {
      QQuickItem *item = test::within(window, "remoteCard_" + longName, part);
      QVERIFY2(item && inside.contains(sceneRect(item)), qPrintable(part));
    }
  }

private:
  // Opens the add sheet on Google Cloud Storage and puts the cursor in its multi-line secret.
  bool focusGcsCredentials(QQuickWindow &window)
  {
    // Each step runs only if the one before it succeeded, so the helper returns false at the first
    // step that fails and the caller's QVERIFY reports it.
    navigator().openPopup(CloudStorageController::screenUrl("storage/RemoteSheet.qml"));
    return QTest::qWaitFor([&] { return test::settled(window, "kindChip_gcs"); }, trelmane::test::kPatienceMs) &&
           test::clickItem(window, "kindChip_gcs") &&
           QTest::qWaitFor([&] { return test::settled(window, "field_credentials"); }, trelmane::test::kPatienceMs) &&
           clickWithin(window, "field_credentials", "fieldInput");
  }

private slots:
  // The seam: a multi-line secret is drawn as bullets until revealed.
  void aMultiLineSecretIsObscured()
  {
    test::RootView root(*container);
    QVERIFY(root.ready());
    QQuickWindow &window = root.view();
    QVERIFY(focusGcsCredentials(window));
    test::typeText(window, "{\"k\": 1}");

    QQuickItem *input = test::within(window, "field_credentials", "fieldInput");
    QCOMPARE(input->property("text").toString(), QStringLiteral("{\"k\": 1}"));
    // The typed text stays in the input but is drawn with zero alpha, and a mask with one bullet
    // per character, here eight, is drawn instead.
    QCOMPARE(input->property("color").value<QColor>().alpha(), 0);
    QQuickItem *mask = test::within(window, "field_credentials", "secretMask");
    QVERIFY(mask);
    QCOMPARE(mask->property("text").toString(), QString(8, QChar(0x2022)));

    // Revealing removes the mask and gives the input's text a visible colour again.
    QVERIFY(clickWithin(window, "field_credentials", "fieldReveal"));
    QTRY_VERIFY(!test::within(window, "field_credentials", "secretMask"));
    QVERIFY(input->property("color").value<QColor>().alpha() > 0);
  }

  // The seam: hidden, the mask keeps the text's line breaks, and the box grows to show four
  // lines whole before it scrolls.
  void aMultiLineSecretShowsFourLinesWhole()
  {
    test::RootView root(*container);
    QVERIFY(root.ready());
    QQuickWindow &window = root.view();
    QVERIFY(focusGcsCredentials(window));
    // Pressing Return after each of the first three lines gives four lines in the input.
    for (const char *line : {"{", "  \"a\": 1,", "  \"b\": 2"}) {
      test::typeText(window, line);
      QTest::keyClick(&window, Qt::Key_Return);
    }
    test::typeText(window, "}");

    QQuickItem *input = test::within(window, "field_credentials", "fieldInput");
    QCOMPARE(input->property("lineCount").toInt(), 4);
    const QString bullet(QChar(0x2022));
    QCOMPARE(test::within(window, "field_credentials", "secretMask")->property("text").toString(),
             bullet + "\n" + bullet.repeated(9) + "\n" + bullet.repeated(8) + "\n" + bullet);
    // The view the text scrolls in holds all four lines.
    QQuickItem *view = input->parentItem()->parentItem();
    // Half a pixel of tolerance absorbs rounding between the view's height and the text's content
    // height.
    QVERIFY2(view->height() >= input->property("contentHeight").toReal() - 0.5,
             qPrintable(QStringLiteral("%1 < %2").arg(view->height()).arg(input->property("contentHeight").toReal())));
  }

  // The seam: the edit sheet, filled in as it is made, lays its remote's inputs out one under the
  // other as wide as the name, with Save under the last.
  void theEditSheetLaysOutItsRemotesInputs()
  {
    const QString id = addRemote("Old");
    test::RootView root(*container);
    QVERIFY(root.ready());
    QQuickWindow &window = root.view();
    navigator().openPopup(CloudStorageController::screenUrl("storage/RemoteSheet.qml"), {{"remoteId", id}});
    QTRY_VERIFY(test::settled(window, "field_accessKey"));
    QCOMPARE(test::within(window, "field_accessKey", "fieldInput")->property("text").toString(),
             QStringLiteral("AKIA-visible"));

    auto sceneRect = [](QQuickItem *item) { return item->mapRectToScene(item->boundingRect()); };
    QQuickItem *name = test::findVisible(window, "remoteName");
    QVERIFY(name);
    QRectF above = sceneRect(name);
    // The six S3 fields must follow one another from the name down, each starting below the one
    // before and as wide as the name.
    for (const char *key : {"accessKey", "secretKey", "region", "bucket", "endpoint", "path"}) {
      QQuickItem *field = test::findVisible(window, QStringLiteral("field_") + QLatin1String(key));
      QVERIFY2(field, key);
      const QRectF rect = sceneRect(field);
      QVERIFY2(rect.top() >= above.bottom(), key);
      QCOMPARE(rect.width(), sceneRect(name).width());
      above = rect;
    }
    QQuickItem *save = test::findVisible(window, "saveRemote");
    QVERIFY(save);
    // Save must sit below the last field, not beside it.
    QVERIFY(sceneRect(save).top() >= above.bottom());
  }
};

QTEST_MAIN(StorageScreenTest)
#include "storage_screen_test.moc"

// A system secure store (the Secret Service client, or with TRELMANE_TEST_KEYCHAIN_STORE the
// QtKeychain one) against a real Secret Service (run inside scripts/with-secret-service.sh),
// beside QtKeychain, which earlier versions kept their secrets through; against none at all, in a
// child process whose session bus does not exist; and against a locked one, in a child with a
// Secret Service of its own.
#include "coro_test.h"
#include "log_capture.h"
#include "test_namespace.h"

#include <trelmane/platform/keychain_secure_store.h>
#include <trelmane/platform/secret_service_secure_store.h>

#include <QCoroProcess>
#include <QCoroSignal>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <qt6keychain/keychain.h>

#include <cstdio>
#include <memory>
#include <vector>

#ifdef TRELMANE_TEST_KEYCHAIN_STORE
using StoreUnderTest = trelmane::platform::KeychainSecureStore;
#else
using StoreUnderTest = trelmane::platform::SecretServiceSecureStore;
#endif
using trelmane::platform::SecureStoreError;
using namespace trelmane::test;
using namespace std::chrono_literals;

namespace {

// The child mode: `<test> --without-secret-service <operation> <namespace> <key> <value>`.
constexpr const char *kChildSwitch = "--without-secret-service";

enum ChildExit { ChildThrew = 0, ChildFinished = 10, ChildTimedOut = 11, ChildOtherError = 12 };

// One of the store's operations by name ("read", "write", "remove"), for tables of cases.
QCoro::Task<> perform(StoreUnderTest &store, QString operation, QString key, QString value)
{
  if (operation == u"read")
    co_await store.read(key);
  else if (operation == u"write")
    co_await store.write(key, value);
  else
    co_await store.remove(key);
}

void addOperationRows()
{
  QTest::addColumn<QString>("operation");
  QTest::newRow("read") << "read";
  QTest::newRow("write") << "write";
  QTest::newRow("remove") << "remove";
}

// The locked-keyring mode: `<test> --locked-keyring <namespace>`, inside a Secret Service of
// its own. It stores an entry, locks the default collection and reports what reading and
// removing the entry then give, one line each.
constexpr const char *kLockedSwitch = "--locked-keyring";

QCoro::Task<QString> describeOutcome(QCoro::Task<std::optional<QString>> reading)
{
  try {
    const std::optional<QString> value = co_await std::move(reading);
    co_return value ? QStringLiteral("read: a value") : QStringLiteral("read: nothing");
  } catch (const SecureStoreError &error) {
    co_return QStringLiteral("read: error: %1").arg(QString::fromUtf8(error.what()));
  }
}

QCoro::Task<QString> describeOutcome(QCoro::Task<> removing)
{
  try {
    co_await std::move(removing);
    co_return QStringLiteral("remove: done");
  } catch (const SecureStoreError &error) {
    co_return QStringLiteral("remove: error: %1").arg(QString::fromUtf8(error.what()));
  }
}

int runLockedChild(int argc, char **argv)
{
  QCoreApplication app(argc, argv);
  StoreUnderTest store(app.arguments().value(2));
  if (!runTask(store.write("token", "locked-away-value-93c1"), 20s).succeeded())
    return ChildOtherError;
  QDBusMessage lock = QDBusMessage::createMethodCall("org.freedesktop.secrets", "/org/freedesktop/secrets",
                                                     "org.freedesktop.Secret.Service", "Lock");
  lock << QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath("/org/freedesktop/secrets/collection/login")});
  if (QDBusConnection::sessionBus().call(lock).type() != QDBusMessage::ReplyMessage)
    return ChildOtherError;
  for (auto outcome :
       {runTask(describeOutcome(store.read("token")), 20s), runTask(describeOutcome(store.remove("token")), 20s)}) {
    if (!outcome.finished)
      return ChildTimedOut;
    std::printf("%s\n", qPrintable(*outcome.value));
  }
  return ChildFinished;
}

int runChild(int argc, char **argv)
{
  QCoreApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);
  const QStringList args = app.arguments();
  if (args.size() != 6)
    return ChildOtherError;
  const QString operation = args[2];
  StoreUnderTest store(args[3]);
  const QString key = args[4];
  const QString value = args[5];

  const auto outcome = runTask(perform(store, operation, key, value), 20s);

  if (!outcome.finished) {
    std::printf("timed out\n");
    return ChildTimedOut;
  }
  if (!outcome.error) {
    std::printf("finished without an error\n");
    return ChildFinished;
  }
  if (auto message = outcome.thrown<SecureStoreError>()) {
    std::printf("SecureStoreError: %s\n", qPrintable(*message));
    return ChildThrew;
  }
  std::printf("%s\n", qPrintable(outcome.describe()));
  return ChildOtherError;
}

// The value and its longer pieces: a log line may show it quoted and escaped, not verbatim.
QStringList revealingParts(const QString &value)
{
  static const QRegularExpression separators(QStringLiteral("[^\\p{L}\\p{N}-]+"));
  QStringList parts{value};
  for (const QString &piece : value.split(separators, Qt::SkipEmptyParts)) {
    if (piece.size() >= 8)
      parts.append(piece);
  }
  return parts;
}

// QtKeychain's own jobs, for what earlier versions stored and what they would read. A job is
// deleted on a later turn of the loop: the coroutine resumes inside its finished signal.
template <class Job>
auto keychainJob(const QString &storeNamespace, const QString &key)
{
  std::unique_ptr<Job, void (*)(QObject *)> job(new Job(storeNamespace), [](QObject *o) { o->deleteLater(); });
  job->setAutoDelete(false);
  job->setInsecureFallback(false);
  job->setKey(key);
  return job;
}

QCoro::Task<> finished(QKeychain::Job *job)
{
  job->start();
  co_await qCoro(job, &QKeychain::Job::finished);
}

QCoro::Task<> keychainWrite(QString storeNamespace, QString key, QString value)
{
  auto job = keychainJob<QKeychain::WritePasswordJob>(storeNamespace, key);
  job->setTextData(value);
  co_await finished(job.get());
  if (job->error() != QKeychain::NoError)
    throw std::runtime_error(job->errorString().toStdString());
}

QCoro::Task<std::optional<QString>> keychainRead(QString storeNamespace, QString key)
{
  auto job = keychainJob<QKeychain::ReadPasswordJob>(storeNamespace, key);
  co_await finished(job.get());
  if (job->error() == QKeychain::EntryNotFound)
    co_return std::nullopt;
  if (job->error() != QKeychain::NoError)
    throw std::runtime_error(job->errorString().toStdString());
  co_return job->textData();
}

// How many entries the Secret Service holds under the namespace and key, locked or not.
int entriesOf(const QString &storeNamespace, const QString &key)
{
  QDBusMessage search = QDBusMessage::createMethodCall("org.freedesktop.secrets", "/org/freedesktop/secrets",
                                                       "org.freedesktop.Secret.Service", "SearchItems");
  qDBusRegisterMetaType<QMap<QString, QString>>();
  search << QVariant::fromValue(QMap<QString, QString>{{"server", storeNamespace}, {"user", key}});
  const QDBusMessage reply = QDBusConnection::sessionBus().call(search);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2)
    return -1;
  return int(qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(0)).size() +
             qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(1)).size());
}

QString largeValue()
{
  QString value;
  for (int i = 0; value.size() < 64 * 1024; ++i)
    value += QStringLiteral("chunk-%1-ä€😀;").arg(i);
  return value;
}

} // namespace

class SecureStoreTest : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void initTestCase();
  void init();
  void cleanup();

  void writeThenRead_data();
  void writeThenRead();
  void overwriteReplacesTheValue();
  void absentKeyReadsAsNothing();
  void removeLeavesNothing();
  void removingAnAbsentKeySucceeds();
  void namespacesAreSeparate();
  void anotherStoreOfTheNamespaceSeesTheEntry();
  void entryIsKeptByTheSecretService();
  void sharesItsEntriesWithQtKeychain_data();
  void sharesItsEntriesWithQtKeychain();
  void overwritingAnEarlierEntryKeepsOne();
  void changesInFlightLandInTheirOrder();
  void removesAnEarlierEntry();
  void emptyKeyIsRefused_data();
  void emptyKeyIsRefused();
  void storeMayGoWhileAnOperationRuns();
  void failsWithoutSecretService_data();
  void failsWithoutSecretService();
  void lockedKeyringIsAnErrorNotNothing();

private:
  // Writes through the store under test and remembers what to remove and never see logged.
  QCoro::Task<> write(StoreUnderTest &store, QString key, QString value);

  std::unique_ptr<LogCapture> m_log;
  std::unique_ptr<StoreUnderTest> m_store;
  std::unique_ptr<StoreUnderTest> m_otherStore;
  QList<std::pair<StoreUnderTest *, QString>> m_written;
  QStringList m_values;
};

void SecureStoreTest::initTestCase()
{
  QStandardPaths::setTestModeEnabled(true);
  // Debug lines too: none of them may carry a value either.
  QLoggingCategory::setFilterRules(QStringLiteral("trelmane.*.debug=true"));
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
    QFAIL("no session bus: run the tests inside scripts/with-secret-service.sh");
}

void SecureStoreTest::init()
{
  m_log = std::make_unique<LogCapture>();
  m_store = std::make_unique<StoreUnderTest>(uniqueSecureStoreNamespace());
  m_otherStore = std::make_unique<StoreUnderTest>(uniqueSecureStoreNamespace());
  m_written.clear();
  m_values.clear();
}

void SecureStoreTest::cleanup()
{
  for (const auto &[store, key] : std::as_const(m_written))
    runTask(store->remove(key));
  m_otherStore.reset();
  m_store.reset();
  const auto log = std::move(m_log);
  for (const QString &value : std::as_const(m_values)) {
    for (const QString &part : revealingParts(value))
      QVERIFY2(!log->contains(part), "a secret value appeared in the log");
  }
}

QCoro::Task<> SecureStoreTest::write(StoreUnderTest &store, QString key, QString value)
{
  m_written.append({&store, key});
  m_values.append(value);
  co_await store.write(key, value);
}

void SecureStoreTest::writeThenRead_data()
{
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("value");
  QTest::newRow("ascii") << "claw/7f3a/token"
                         << "tok-1b8e2c5d9a7f4e3b";
  QTest::newRow("non-ascii value") << "claw/7f3a/name"
                                   << "pässwörd-ключ-密钥-🔑-ø";
  QTest::newRow("non-ascii key") << "schlüssel/ключ/鍵"
                                 << "value-for-a-non-ascii-key-4c1d";
  QTest::newRow("key pair") << "device/keypair"
                            << "{\"public\":\"pk-9e0f3b71\",\n\"private\":\"sk-\\\"q\\\"-2a7c55d1\"}";
  QTest::newRow("large") << "claw/7f3a/blob" << largeValue();
}

void SecureStoreTest::writeThenRead()
{
  QFETCH(QString, key);
  QFETCH(QString, value);

  // Whether the service's answer is in before the call first waits depends on the machine's
  // load (a busy one may answer between the call and its await); what must hold is that the loop
  // turns whenever a call does wait, so that nothing freezes meanwhile.
  const EventLoopTicks ticks(0ms);
  auto writing = write(*m_store, key, value);
  const bool writeWaited = !writing.isReady();
  TRELMANE_AWAIT_OK(written, std::move(writing));
  QVERIFY2(!writeWaited || ticks.ticks() > 0, "the event loop did not run while the write was awaited");

  const int ticksBefore = ticks.ticks();
  auto reading = m_store->read(key);
  const bool readWaited = !reading.isReady();
  TRELMANE_AWAIT_OK(read, std::move(reading));
  QVERIFY2(!readWaited || ticks.ticks() > ticksBefore, "the event loop did not run while the read was awaited");
  QVERIFY(read.value->has_value());
  QCOMPARE(read.value->value().size(), value.size());
  QCOMPARE(read.value->value(), value);
}

void SecureStoreTest::overwriteReplacesTheValue()
{
  TRELMANE_AWAIT_OK(first, write(*m_store, "token", "first-value-58d1"));
  TRELMANE_AWAIT_OK(second, write(*m_store, "token", "second-value-c6e0"));
  TRELMANE_AWAIT_OK(read, m_store->read("token"));
  QCOMPARE(*read.value, std::optional<QString>("second-value-c6e0"));
}

void SecureStoreTest::absentKeyReadsAsNothing()
{
  TRELMANE_AWAIT_OK(read, m_store->read("never-written"));
  QCOMPARE(*read.value, std::nullopt);
}

void SecureStoreTest::removeLeavesNothing()
{
  TRELMANE_AWAIT_OK(written, write(*m_store, "token", "to-be-removed-0b93"));
  TRELMANE_AWAIT_OK(removed, m_store->remove("token"));
  TRELMANE_AWAIT_OK(read, m_store->read("token"));
  QCOMPARE(*read.value, std::nullopt);
}

void SecureStoreTest::removingAnAbsentKeySucceeds()
{
  TRELMANE_AWAIT_OK(removed, m_store->remove("never-written"));
}

void SecureStoreTest::namespacesAreSeparate()
{
  TRELMANE_AWAIT_OK(writtenA, write(*m_store, "token", "value-of-a-7d2e"));
  TRELMANE_AWAIT_OK(readB, m_otherStore->read("token"));
  QCOMPARE(*readB.value, std::nullopt);

  TRELMANE_AWAIT_OK(writtenB, write(*m_otherStore, "token", "value-of-b-91fa"));
  TRELMANE_AWAIT_OK(removedB, m_otherStore->remove("token"));
  TRELMANE_AWAIT_OK(readA, m_store->read("token"));
  QCOMPARE(*readA.value, std::optional<QString>("value-of-a-7d2e"));
}

void SecureStoreTest::anotherStoreOfTheNamespaceSeesTheEntry()
{
  TRELMANE_AWAIT_OK(written, write(*m_store, "token", "shared-value-5a0c"));
  StoreUnderTest again(m_store->storeNamespace());
  TRELMANE_AWAIT_OK(read, again.read("token"));
  QCOMPARE(*read.value, std::optional<QString>("shared-value-5a0c"));
}

// Asked of the Secret Service with another client: the entry is there, not in a file of ours.
void SecureStoreTest::entryIsKeptByTheSecretService()
{
  const QString tool = QStandardPaths::findExecutable("secret-tool");
  if (tool.isEmpty())
    QSKIP("secret-tool is not installed");
  const QString value = QStringLiteral("seen-by-secret-tool-a93e");
  TRELMANE_AWAIT_OK(written, write(*m_store, "claw/42/token", value));

  QProcess lookup;
  auto run = [&]() -> QCoro::Task<bool> {
    // QtKeychain's attributes: the namespace is the "server", the key the "user".
    lookup.start(tool, {"lookup", "server", m_store->storeNamespace(), "user", "claw/42/token"});
    co_return co_await qCoro(lookup).waitForFinished(20s);
  };
  TRELMANE_AWAIT_OK(ran, run(), 30s);
  QVERIFY(*ran.value);
  QCOMPARE(lookup.exitCode(), 0);
  QCOMPARE(QString::fromUtf8(lookup.readAllStandardOutput()), value);
}

void SecureStoreTest::sharesItsEntriesWithQtKeychain_data()
{
  QTest::addColumn<bool>("storedByQtKeychain");
  QTest::addColumn<QString>("value");
  QTest::newRow("stored by QtKeychain") << true << "earlier-version-token-6b1f";
  QTest::newRow("stored by QtKeychain, not ascii") << true << "pässwörd-ключ-密钥-🔑";
  QTest::newRow("read by QtKeychain") << false << "read-back-by-an-earlier-version-2c7e";
  QTest::newRow("read by QtKeychain, not ascii") << false << "schlüssel-鍵-🗝";
}

// Earlier versions kept every secret through QtKeychain: the user's session and keys must be
// found after an update, and found by an earlier version again after a downgrade.
void SecureStoreTest::sharesItsEntriesWithQtKeychain()
{
  QFETCH(bool, storedByQtKeychain);
  QFETCH(QString, value);
  const QString ns = m_store->storeNamespace();
  m_written.append({m_store.get(), "token"});
  m_values.append(value);

  if (storedByQtKeychain) {
    TRELMANE_AWAIT_OK(written, keychainWrite(ns, "token", value));
    TRELMANE_AWAIT_OK(read, m_store->read("token"));
    QCOMPARE(*read.value, std::optional<QString>(value));
  } else {
    TRELMANE_AWAIT_OK(written, m_store->write("token", value));
    TRELMANE_AWAIT_OK(read, keychainRead(ns, "token"));
    QCOMPARE(*read.value, std::optional<QString>(value));
  }
}

// An entry with other attributes than QtKeychain's would stand beside the earlier one, which a
// later read could find first.
void SecureStoreTest::overwritingAnEarlierEntryKeepsOne()
{
  const QString ns = m_store->storeNamespace();
  m_written.append({m_store.get(), "token"});
  m_values << "earlier-value-0f4d"
           << "later-value-91ab";
  TRELMANE_AWAIT_OK(earlier, keychainWrite(ns, "token", "earlier-value-0f4d"));
  TRELMANE_AWAIT_OK(later, m_store->write("token", "later-value-91ab"));

  QCOMPARE(entriesOf(ns, "token"), 1);
  TRELMANE_AWAIT_OK(read, m_store->read("token"));
  QCOMPARE(*read.value, std::optional<QString>("later-value-91ab"));
  TRELMANE_AWAIT_OK(readByQtKeychain, keychainRead(ns, "token"));
  QCOMPARE(*readByQtKeychain.value, std::optional<QString>("later-value-91ab"));
}

// Changes of one key made one after another without waiting for each (a key list saved on
// every edit) leave the last one stored, in one entry.
void SecureStoreTest::changesInFlightLandInTheirOrder()
{
  const QString ns = m_store->storeNamespace();
  m_written.append({m_store.get(), "token"});
  std::vector<QCoro::Task<>> changes;
  for (int i = 0; i < 12; ++i) {
    const QString value = QStringLiteral("value-%1-c2f8").arg(i);
    m_values << value;
    changes.push_back(m_store->write("token", value));
    if (i == 5)
      changes.push_back(m_store->remove("token"));
  }
  for (QCoro::Task<> &change : changes)
    QVERIFY(runTask(std::move(change)).succeeded());

  QCOMPARE(entriesOf(ns, "token"), 1);
  TRELMANE_AWAIT_OK(read, m_store->read("token"));
  QCOMPARE(*read.value, std::optional<QString>("value-11-c2f8"));

  // A removal made after a write still in flight leaves nothing.
  auto written = m_store->write("token", "value-gone-c2f8");
  m_values << "value-gone-c2f8";
  auto removed = m_store->remove("token");
  QVERIFY(runTask(std::move(written)).succeeded());
  QVERIFY(runTask(std::move(removed)).succeeded());
  QCOMPARE(entriesOf(ns, "token"), 0);
}

void SecureStoreTest::removesAnEarlierEntry()
{
  const QString ns = m_store->storeNamespace();
  m_values << "to-be-removed-earlier-3e6a";
  TRELMANE_AWAIT_OK(written, keychainWrite(ns, "token", "to-be-removed-earlier-3e6a"));
  TRELMANE_AWAIT_OK(removed, m_store->remove("token"));
  QCOMPARE(entriesOf(ns, "token"), 0);
  TRELMANE_AWAIT_OK(read, keychainRead(ns, "token"));
  QCOMPARE(*read.value, std::nullopt);
}

void SecureStoreTest::emptyKeyIsRefused_data()
{
  addOperationRows();
}

void SecureStoreTest::emptyKeyIsRefused()
{
  QFETCH(QString, operation);
  TRELMANE_AWAIT_THROWS(outcome, SecureStoreError, perform(*m_store, operation, QString(), "value-without-key-3f8b"));
  QVERIFY2(outcomeMessage->contains(operation), qPrintable(*outcomeMessage));
}

void SecureStoreTest::storeMayGoWhileAnOperationRuns()
{
  auto store = std::make_unique<StoreUnderTest>(uniqueSecureStoreNamespace());
  auto reading = store->read("token");
  store.reset();
  TRELMANE_AWAIT_OK(read, std::move(reading));
  QCOMPARE(*read.value, std::nullopt);
}

void SecureStoreTest::failsWithoutSecretService_data()
{
  addOperationRows();
}

void SecureStoreTest::failsWithoutSecretService()
{
  QFETCH(QString, operation);
  const QString key = QStringLiteral("claw/absent-service/token");
  const QString value = QStringLiteral("never-stored-value-e41c");
  m_values.append(value);

  QTemporaryDir scratch;
  QVERIFY(scratch.isValid());
  auto environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + scratch.filePath("no-such-bus"));

  QProcess child;
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  auto run = [&]() -> QCoro::Task<bool> {
    child.start(QCoreApplication::applicationFilePath(),
                {kChildSwitch, operation, uniqueSecureStoreNamespace(), key, value});
    if (!co_await qCoro(child).waitForStarted(10s))
      co_return false;
    co_return co_await qCoro(child).waitForFinished(60s);
  };
  TRELMANE_AWAIT_OK(ran, run(), 70s);
  const QString output = QString::fromUtf8(child.readAll());
  QVERIFY2(*ran.value, qPrintable("the child did not finish: " + output));
  QCOMPARE(child.exitStatus(), QProcess::NormalExit);
  QVERIFY2(child.exitCode() == ChildThrew, qPrintable(output));
  QVERIFY2(output.contains("SecureStoreError: secure store: could not " + operation), qPrintable(output));
  QVERIFY2(output.contains(key), qPrintable(output));
  QVERIFY2(!output.contains(value), "the value appeared in the child's output");
}

// An entry of a locked collection is no absent entry: passing it on as "nothing stored" would let
// a caller make a new secret and lose the stored one.
void SecureStoreTest::lockedKeyringIsAnErrorNotNothing()
{
  const QString script = qEnvironmentVariable("TRELMANE_SOURCE_DIR") + "/scripts/with-secret-service.sh";
  QProcess child;
  child.setProcessChannelMode(QProcess::MergedChannels);
  auto run = [&]() -> QCoro::Task<bool> {
    child.start("bash", {script, QCoreApplication::applicationFilePath(), kLockedSwitch, uniqueSecureStoreNamespace()});
    if (!co_await qCoro(child).waitForStarted(10s))
      co_return false;
    co_return co_await qCoro(child).waitForFinished(60s);
  };
  TRELMANE_AWAIT_OK(ran, run(), 70s);
  const QString output = QString::fromUtf8(child.readAll());
  QVERIFY2(*ran.value && child.exitCode() == ChildFinished, qPrintable(output));
  QVERIFY2(output.contains("read: error: secure store: could not read \"token\"") && output.contains("locked"),
           qPrintable(output));
  QVERIFY2(output.contains("remove: error: secure store: could not remove \"token\""), qPrintable(output));
  QVERIFY2(!output.contains("locked-away-value-93c1"), "the value appeared in the child's output");
}

int main(int argc, char **argv)
{
  if (argc > 1 && qstrcmp(argv[1], kChildSwitch) == 0)
    return runChild(argc, argv);
  if (argc > 1 && qstrcmp(argv[1], kLockedSwitch) == 0)
    return runLockedChild(argc, argv);
  QCoreApplication app(argc, argv);
  SecureStoreTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "secure_store_test.moc"

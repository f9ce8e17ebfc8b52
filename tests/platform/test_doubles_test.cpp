// The shared test doubles and coroutine helpers behave as the tests that use them assume.
#include "coro_test.h"
#include "test_doubles.h"
#include "test_namespace.h"

#include <QCoroTimer>
#include <QStandardPaths>
#include <QTest>

using namespace trelmane::test;
using trelmane::platform::SecureStoreError;
using namespace std::chrono_literals;
using Operation = MemorySecureStore::Operation;

Q_DECLARE_METATYPE(Operation)

namespace {

QCoro::Task<> call(MemorySecureStore &store, Operation operation)
{
  switch (operation) {
  case Operation::Read: co_await store.read("key"); break;
  case Operation::Write: co_await store.write("key", "value"); break;
  case Operation::Remove: co_await store.remove("key"); break;
  }
}

} // namespace

class TestDoublesTest : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void initTestCase();

  void secureStoreFinishesOnALaterTurn();
  void secureStoreKeepsTheLoopTurningDuringItsDelay();
  void secureStoreFailsTheNextCall_data();
  void secureStoreFailsTheNextCall();
  void secureStoreFailsEveryCallWhenSwitched();
  void secureStoreMayGoWhileACallRuns();
  void preferencesKeepTypes();
  void preferencesWritesCanFail();
  void urlLauncherRecords();
  void runTaskGivesUpAtItsTimeOut();
  void namespacesAreUnique();
};

void TestDoublesTest::initTestCase()
{
  QStandardPaths::setTestModeEnabled(true);
}

void TestDoublesTest::secureStoreFinishesOnALaterTurn()
{
  MemorySecureStore store;
  auto writing = store.write("token", "value-1");
  QVERIFY(!writing.isReady());
  TRELMANE_AWAIT_OK(written, std::move(writing));
  TRELMANE_AWAIT_OK(read, store.read("token"));
  QCOMPARE(*read.value, std::optional<QString>("value-1"));
  TRELMANE_AWAIT_OK(removed, store.remove("token"));
  QVERIFY(!store.contains("token"));
  QCOMPARE(store.readCount(), 1);
  QCOMPARE(store.writeCount(), 1);
  QCOMPARE(store.removeCount(), 1);
}

void TestDoublesTest::secureStoreKeepsTheLoopTurningDuringItsDelay()
{
  MemorySecureStore store;
  store.setDelay(100ms);
  const EventLoopTicks ticks(5ms);
  TRELMANE_AWAIT_OK(read, store.read("token"));
  QVERIFY2(ticks.ticks() >= 5, qPrintable(QString::number(ticks.ticks())));
}

void TestDoublesTest::secureStoreFailsTheNextCall_data()
{
  QTest::addColumn<Operation>("operation");
  QTest::newRow("read") << Operation::Read;
  QTest::newRow("write") << Operation::Write;
  QTest::newRow("remove") << Operation::Remove;
}

void TestDoublesTest::secureStoreFailsTheNextCall()
{
  QFETCH(Operation, operation);
  MemorySecureStore store;
  store.failNext(operation, "locked for this test");
  TRELMANE_AWAIT_THROWS(failed, SecureStoreError, call(store, operation));
  QCOMPARE(*failedMessage, QStringLiteral("locked for this test"));
  TRELMANE_AWAIT_OK(again, call(store, operation));
}

void TestDoublesTest::secureStoreFailsEveryCallWhenSwitched()
{
  MemorySecureStore store;
  store.setAllFailing(true);
  for (Operation operation : {Operation::Read, Operation::Write, Operation::Remove}) {
    TRELMANE_AWAIT_THROWS(failed, SecureStoreError, call(store, operation));
  }
  QVERIFY(store.entries().isEmpty());
  store.setAllFailing(false);
  TRELMANE_AWAIT_OK(written, store.write("token", "value"));
  QCOMPARE(store.writeCount(), 2);
}

void TestDoublesTest::secureStoreMayGoWhileACallRuns()
{
  auto store = std::make_unique<MemorySecureStore>();
  auto reading = store->read("token");
  store.reset();
  TRELMANE_AWAIT_THROWS(read, SecureStoreError, std::move(reading));
}

void TestDoublesTest::preferencesKeepTypes()
{
  MemoryPreferences preferences;
  QVERIFY(preferences.setBool("flag", true));
  QCOMPARE(preferences.getBool("flag"), std::optional(true));
  QCOMPARE(preferences.getString("flag"), std::nullopt);
  QCOMPARE(preferences.getInt("flag"), std::nullopt);
}

void TestDoublesTest::preferencesWritesCanFail()
{
  MemoryPreferences preferences;
  preferences.setFailingWrites(true);
  QVERIFY(!preferences.setString("locale", "de"));
  QVERIFY(!preferences.contains("locale"));
  QCOMPARE(preferences.writeCount(), 1);
}

void TestDoublesTest::urlLauncherRecords()
{
  RecordingUrlLauncher launcher;
  QVERIFY(launcher.launch(QUrl("https://example.com/")));
  QVERIFY(!launcher.launch(QUrl("relative/path")));
  launcher.setLaunchResult(false);
  QVERIFY(!launcher.launch(QUrl("https://example.com/2")));
  QCOMPARE(launcher.launched().size(), 3);
}

void TestDoublesTest::runTaskGivesUpAtItsTimeOut()
{
  const auto late = runTask(QCoro::sleepFor(300ms), 20ms);
  QVERIFY(!late.finished);
  // The abandoned task finishing later must touch nothing that is gone.
  TRELMANE_AWAIT_OK(after, QCoro::sleepFor(500ms));
}

void TestDoublesTest::namespacesAreUnique()
{
  const QString first = uniqueSecureStoreNamespace();
  QVERIFY(first.startsWith("trelmane-test-"));
  QVERIFY(first != uniqueSecureStoreNamespace());
}

QTEST_GUILESS_MAIN(TestDoublesTest)
#include "test_doubles_test.moc"

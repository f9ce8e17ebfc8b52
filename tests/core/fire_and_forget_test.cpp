// Work started and left: it runs to its end with nobody holding it, a failure it throws is
// logged rather than lost, and what runs after it is skipped once its owner went.
#include "log_capture.h"

#include "core/fire_and_forget.h"

#include <QCoroTimer>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>

using namespace trelmane;

namespace {

// `turned` tells that the wait is over, even when what follows throws.
QCoro::Task<> afterATurn(bool *done, bool fail, bool *turned = nullptr)
{
  QTimer timer;
  timer.setSingleShot(true);
  timer.start(1);
  co_await timer;
  if (turned)
    *turned = true;
  if (fail)
    throw std::runtime_error("the backend went away");
  *done = true;
}

QCoro::Task<int> valueAfterATurn(bool *done, bool fail, bool *turned)
{
  co_await afterATurn(done, fail, turned);
  co_return 7;
}

} // namespace

class FireAndForgetTest : public QObject
{
  Q_OBJECT

private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void leftWorkRunsToItsEnd()
  {
    bool done = false;
    core::fireAndForget(afterATurn(&done, false));
    QVERIFY(!done);
    QTRY_VERIFY(done);
  }

  void aFailureIsLogged()
  {
    test::LogCapture log;
    bool done = false;
    core::fireAndForget(afterATurn(&done, true));
    QTRY_VERIFY(log.contains(u"A task nobody awaits failed: the backend went away"));
    QVERIFY(!done);
  }

  // Every form: a task without a value, one with a value, and one with work to run after it.
  void everyFormLogsWhatItDrops_data()
  {
    QTest::addColumn<int>("form");
    QTest::newRow("no value") << 0;
    QTest::newRow("a value") << 1;
    QTest::newRow("then") << 2;
  }

  void everyFormLogsWhatItDrops()
  {
    QFETCH(int, form);
    QTest::ignoreMessage(QtWarningMsg, "A task nobody awaits failed: the backend went away");
    bool done = false;
    bool turned = false;
    bool thenRan = false;
    QObject owner;
    if (form == 0)
      core::fireAndForget(afterATurn(&done, true, &turned));
    else if (form == 1)
      core::fireAndForget(valueAfterATurn(&done, true, &turned));
    else
      core::fireAndForget(valueAfterATurn(&done, true, &turned), &owner, [&thenRan] { thenRan = true; });
    QTRY_VERIFY(turned); // the throw, and its message, follow at once
    QCoreApplication::processEvents();
    QVERIFY(!done);
    QVERIFY(!thenRan); // a failed task has nothing to follow
  }

  // The owner lives, goes while the task waits, or was never there; the task ends either way
  // (a frame left suspended fails the run under LeakSanitizer) and its failure is still told.
  void whatFollowsRunsOnlyWhileTheOwnerLives_data()
  {
    QTest::addColumn<bool>("ownerGoes");
    QTest::addColumn<bool>("fail");
    QTest::newRow("owner lives") << false << false;
    QTest::newRow("owner gone") << true << false;
    QTest::newRow("owner gone, the task failed") << true << true;
  }

  void whatFollowsRunsOnlyWhileTheOwnerLives()
  {
    QFETCH(bool, ownerGoes);
    QFETCH(bool, fail);
    test::LogCapture log;
    auto owner = std::make_unique<QObject>();
    bool done = false;
    bool thenRan = false;
    core::fireAndForget(afterATurn(&done, fail), owner.get(), [&thenRan] { thenRan = true; });
    if (ownerGoes)
      owner.reset();
    if (fail)
      QTRY_VERIFY(log.contains(u"A task nobody awaits failed: the backend went away"));
    else
      QTRY_VERIFY(done);
    QCoreApplication::processEvents();
    QCOMPARE(thenRan, !ownerGoes && !fail);
  }

  void anOwnerGoneAlreadyGetsNothing()
  {
    bool done = false;
    bool thenRan = false;
    core::fireAndForget(afterATurn(&done, false), nullptr, [&thenRan] { thenRan = true; });
    QTRY_VERIFY(done);
    QCoreApplication::processEvents();
    QVERIFY(!thenRan);
  }
};

QTEST_GUILESS_MAIN(FireAndForgetTest)
#include "fire_and_forget_test.moc"

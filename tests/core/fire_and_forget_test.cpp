// Work started and left: it runs to its end with nobody holding it, and a failure it throws is
// logged rather than lost.
#include "log_capture.h"

#include "core/fire_and_forget.h"

#include <QCoroTimer>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace trelmane;

namespace {

QCoro::Task<> afterATurn(bool *done, bool fail)
{
  QTimer timer;
  timer.setSingleShot(true);
  timer.start(1);
  co_await timer;
  if (fail)
    throw std::runtime_error("the backend went away");
  *done = true;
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
};

QTEST_GUILESS_MAIN(FireAndForgetTest)
#include "fire_and_forget_test.moc"

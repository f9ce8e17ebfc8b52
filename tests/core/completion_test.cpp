// A result that comes once: the first one stays, every waiter gets it on a later turn (or at
// once when it is known already), and a wait with a limit ends without it when the limit passes.
#include "core/completion.h"

#include <QStandardPaths>
#include <QTest>

#include <chrono>
#include <memory>
#include <optional>

using namespace trelmane;
using namespace std::chrono_literals;

namespace {

using Answer = core::Completion<QString>;

QCoro::Task<> waitWithin(std::shared_ptr<Answer> answer, std::chrono::milliseconds limit,
                         std::optional<std::optional<QString>> *said)
{
  *said = co_await Answer::wait(std::move(answer), limit);
}

QCoro::Task<> waitForever(std::shared_ptr<Answer> answer, std::optional<QString> *said)
{
  *said = co_await Answer::wait(std::move(answer));
}

} // namespace

class CompletionTest : public QObject
{
  Q_OBJECT

private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void theFirstResultStays()
  {
    auto answer = std::make_shared<Answer>();
    QVERIFY(!answer->isComplete());
    QVERIFY(answer->complete(QStringLiteral("first")));
    QVERIFY(!answer->complete(QStringLiteral("second")));
    QVERIFY(answer->isComplete());
    QCOMPARE(answer->result(), std::optional(QStringLiteral("first")));
  }

  // Both waits, several waiters: each has the one result, and none resumes inside complete().
  void everyWaiterHasItOnALaterTurn()
  {
    auto answer = std::make_shared<Answer>();
    std::optional<std::optional<QString>> within;
    std::optional<QString> endless;
    std::optional<QString> alsoEndless;
    waitWithin(answer, 5s, &within);
    waitForever(answer, &endless);
    waitForever(answer, &alsoEndless);
    answer->complete(QStringLiteral("yes"));
    QVERIFY(!within && !endless && !alsoEndless);
    QTRY_VERIFY(within && endless && alsoEndless);
    QCOMPARE(*within, std::optional(QStringLiteral("yes")));
    QCOMPARE(*endless, QStringLiteral("yes"));
    QCOMPARE(*alsoEndless, QStringLiteral("yes"));
  }

  void aResultKnownAlreadyIsThereAtOnce()
  {
    auto answer = std::make_shared<Answer>();
    answer->complete(QStringLiteral("done"));
    std::optional<std::optional<QString>> within;
    std::optional<QString> endless;
    waitWithin(answer, 5s, &within);
    waitForever(answer, &endless);
    QCOMPARE(within, std::optional(std::optional(QStringLiteral("done"))));
    QCOMPARE(endless, std::optional(QStringLiteral("done")));
  }

  void theLimitEndsAWaitWithoutIt()
  {
    auto answer = std::make_shared<Answer>();
    std::optional<std::optional<QString>> within;
    waitWithin(answer, 10ms, &within);
    QTRY_VERIFY(within.has_value());
    QCOMPARE(*within, std::optional<QString>());
    // A result that comes later still stays for those who ask then.
    answer->complete(QStringLiteral("late"));
    QCOMPARE(answer->result(), std::optional(QStringLiteral("late")));
  }

  // The waiter holds it: dropping every other owner leaves the wait whole.
  void aWaiterKeepsItAlive()
  {
    auto answer = std::make_shared<Answer>();
    const std::weak_ptr<Answer> watched = answer;
    std::optional<QString> endless;
    waitForever(answer, &endless);
    Answer *completer = answer.get();
    answer.reset();
    QVERIFY(!watched.expired());
    completer->complete(QStringLiteral("kept"));
    QTRY_VERIFY(endless.has_value());
    QCOMPARE(*endless, QStringLiteral("kept"));
    QTRY_VERIFY(watched.expired());
  }
};

QTEST_GUILESS_MAIN(CompletionTest)
#include "completion_test.moc"

// The outcome of something the user answers later (a page, a sheet, a dialog, a snack bar's
// action), awaited by the code that opened it. Held by shared pointer, so an awaiting coroutine
// keeps it alive even when whatever opened it has gone.
#pragma once

#include <QCoroSignal>
#include <QCoroTask>
#include <QObject>
#include <QVariant>

#include <memory>
#include <optional>

namespace trelmane::navigation {

class PendingResult : public QObject
{
  Q_OBJECT
public:
  using Result = std::optional<QVariant>;

  bool isFinished() const { return m_finished; }
  const Result &result() const { return m_result; }

  // Sets the outcome once; later calls change nothing.
  void finish(Result result)
  {
    if (m_finished)
      return;
    m_finished = true;
    m_result = std::move(result);
    emit finished();
  }

  // The outcome, at once when it is known already.
  static QCoro::Task<Result> wait(std::shared_ptr<PendingResult> pending)
  {
    if (!pending->m_finished)
      co_await qCoro(pending.get(), &PendingResult::finished);
    // A copy: co_return moves from what it is given, and others may wait for the same result.
    Result result = pending->m_result;
    co_return result;
  }

signals:
  void finished();

private:
  bool m_finished = false;
  Result m_result;
};

} // namespace trelmane::navigation

/*
 * Puts a store's operations in a queue by chaining promises: each turn waits on the future of the
 * turn before it.
 */
#include "store_turns.h"

#include <QCoroFuture>

#include <utility>

namespace trelmane::platform {

QCoro::Task<StoreTurn> takeTurn(QFuture<void> &last)
{
  StoreTurn turn(new QPromise<void>);
  turn->start();
  QFuture<void> previous = std::exchange(last, turn->future());
  co_await previous;
  co_return turn;
}

} // namespace trelmane::platform

// The operations of one secure store, one after another in the order they were asked for. A
// keyring answers overlapping calls in an order of its own: a removal asked for after a write
// could land before it, and of two writes of one key the older could stay.
#pragma once

#include <QCoroTask>
#include <QFuture>
#include <QPromise>

#include <memory>

namespace trelmane::platform {

struct EndTurn {
  void operator()(QPromise<void> *turn) const
  {
    turn->finish();
    delete turn;
  }
};
// One operation's turn: the next one starts when it goes.
using StoreTurn = std::unique_ptr<QPromise<void>, EndTurn>;

// Waits until every operation that took its turn earlier has ended. `last`, the store's record
// of the latest turn, is read and set before the first wait, so the store may go meanwhile.
QCoro::Task<StoreTurn> takeTurn(QFuture<void> &last);

} // namespace trelmane::platform

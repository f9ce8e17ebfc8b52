// The one way to start work whose result nobody awaits (a load at construction, a poll, a token
// refresh). QCoro's tasks run from the call that makes them and free themselves when their Task
// is dropped before they end, so dropping one is safe; but a failure it throws is then lost
// without a word. This names that intent at the call site and logs such a failure. A task that
// touches its object after a co_await still checks that the object lives (QPointer), as always.
#pragma once

#include <QCoroTask>

namespace trelmane::core {

void fireAndForget(QCoro::Task<> task);

} // namespace trelmane::core

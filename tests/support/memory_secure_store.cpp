#include "memory_secure_store.h"

#include "core/next_emission.h"

#include <QPointer>
#include <QTimer>

namespace trelmane::test {

using platform::SecureStoreError;

void MemorySecureStore::failNext(Operation operation, QString message)
{
  auto &failure = m_failures[int(operation)];
  failure.next = true;
  failure.keyringLocked = false;
  failure.message = std::move(message);
}

void MemorySecureStore::setFailing(Operation operation, bool failing, QString message, bool keyringLocked)
{
  auto &failure = m_failures[int(operation)];
  failure.always = failing;
  failure.keyringLocked = keyringLocked;
  failure.message = std::move(message);
}

void MemorySecureStore::setAllFailing(bool failing, QString message)
{
  for (auto operation : {Operation::Read, Operation::Write, Operation::Remove})
    setFailing(operation, failing, message);
}

std::optional<MemorySecureStore::Failure> MemorySecureStore::begin(Operation operation)
{
  ++m_counts[int(operation)];
  auto &failure = m_failures[int(operation)];
  if (!failure.next && !failure.always)
    return std::nullopt;
  const Failure met = failure;
  failure.next = false;
  return met;
}

// Counts the call, lets a later turn of the loop come as the real store does, then fails as
// switched or yields the store, when it still exists. The wait is on a timer of the store's, so
// a call still under way when the store goes ends then, and nothing is left waiting.
QCoro::Task<MemorySecureStore *> MemorySecureStore::enter(Operation operation)
{
  const auto failure = begin(operation);
  QPointer self(this);
  auto *turn = new QTimer(this);
  turn->setSingleShot(true);
  turn->start(m_delay);
  co_await core::nextEmission(turn, &QTimer::timeout);
  if (self)
    delete turn;
  if (failure)
    throw SecureStoreError(failure->message.toStdString(), failure->keyringLocked);
  if (!self)
    throw SecureStoreError("the secure store went away");
  co_return self.data();
}

QCoro::Task<std::optional<QString>> MemorySecureStore::read(QString key)
{
  MemorySecureStore *self = co_await enter(Operation::Read);
  co_return self->m_entries.contains(key) ? std::optional(self->m_entries.value(key)) : std::nullopt;
}

QCoro::Task<> MemorySecureStore::write(QString key, QString value)
{
  MemorySecureStore *self = co_await enter(Operation::Write);
  self->m_entries.insert(key, value);
}

QCoro::Task<> MemorySecureStore::remove(QString key)
{
  MemorySecureStore *self = co_await enter(Operation::Remove);
  self->m_entries.remove(key);
}

} // namespace trelmane::test

#include "trelmane/platform/keychain_secure_store.h"

#include "logging.h"
#include "secret_service_lock.h"
#include "secure_store_failure.h"
#include "store_turns.h"

#include <QCoroSignal>
#include <qt6keychain/keychain.h>

#include <memory>

namespace trelmane::platform {
namespace {

// A finished job is deleted on a later turn of the loop: the coroutine resumes from a queued
// call on the job itself, where deleting it outright is not safe.
struct DeleteLater {
  void operator()(QObject *object) const { object->deleteLater(); }
};
template <class Job>
using JobPtr = std::unique_ptr<Job, DeleteLater>;

template <class Job>
JobPtr<Job> makeJob(const QString &storeNamespace, const QString &key)
{
  JobPtr<Job> job(new Job(storeNamespace));
  // The coroutine owns the job; QtKeychain deleting it on its own would leave a dangling one.
  job->setAutoDelete(false);
  // Never keep a secret in a plain-text file where no keychain is reachable.
  job->setInsecureFallback(false);
  job->setKey(key);
  return job;
}

// start() only queues the job, so the awaiter is connected before it can finish.
QCoro::Task<> run(QKeychain::Job *job)
{
  job->start();
  co_await qCoro(job, &QKeychain::Job::finished);
}

QString errorName(QKeychain::Error error)
{
  switch (error) {
  case QKeychain::NoError: return QStringLiteral("no error");
  case QKeychain::EntryNotFound: return QStringLiteral("entry not found");
  case QKeychain::CouldNotDeleteEntry: return QStringLiteral("could not delete the entry");
  case QKeychain::AccessDeniedByUser: return QStringLiteral("access denied by the user");
  case QKeychain::AccessDenied: return QStringLiteral("access denied");
  case QKeychain::NoBackendAvailable: return QStringLiteral("no keychain available");
  case QKeychain::NotImplemented: return QStringLiteral("not implemented on this platform");
  case QKeychain::OtherError: return QStringLiteral("other error");
  }
  return QStringLiteral("error %1").arg(int(error));
}

// Names the operation, the key and what QtKeychain said; a value never reaches it.
SecureStoreError failure(const char *operation, const QString &storeNamespace, const QString &key,
                         const QKeychain::Job &job)
{
  const QString detail = job.errorString().isEmpty()
                             ? errorName(job.error())
                             : QStringLiteral("%1: %2").arg(errorName(job.error()), job.errorString());
  return storeFailure(operation, storeNamespace, key, detail);
}

} // namespace

KeychainSecureStore::KeychainSecureStore(QString storeNamespace, QObject *parent)
    : SecureStore(parent), m_namespace(std::move(storeNamespace))
{
}

// Each operation copies what it needs and takes its turn before it suspends, and never touches
// the store after: it may be gone by the time the keychain answers.

QCoro::Task<std::optional<QString>> KeychainSecureStore::read(QString key)
{
  requireKey("read", key);
  const QString ns = m_namespace;
  qCDebug(lcSecureStore) << "read" << key;
  const StoreTurn turn = co_await takeTurn(m_lastTurn);
  auto job = makeJob<QKeychain::ReadPasswordJob>(ns, key);
  co_await run(job.get());
  switch (job->error()) {
  case QKeychain::NoError: co_return job->textData();
  case QKeychain::EntryNotFound:
    if (co_await defaultCollectionLocked())
      throw lockedFailure("read", ns, key);
    co_return std::nullopt;
  default: throw failure("read", ns, key, *job);
  }
}

QCoro::Task<> KeychainSecureStore::write(QString key, QString value)
{
  requireKey("write", key);
  const QString ns = m_namespace;
  qCDebug(lcSecureStore) << "write" << key;
  const StoreTurn turn = co_await takeTurn(m_lastTurn);
  auto job = makeJob<QKeychain::WritePasswordJob>(ns, key);
  job->setTextData(value);
  co_await run(job.get());
  if (job->error() != QKeychain::NoError)
    throw failure("write", ns, key, *job);
}

QCoro::Task<> KeychainSecureStore::remove(QString key)
{
  requireKey("remove", key);
  const QString ns = m_namespace;
  qCDebug(lcSecureStore) << "remove" << key;
  const StoreTurn turn = co_await takeTurn(m_lastTurn);
  // A locked collection answers a removal with success and keeps the entry: ask first.
  if (co_await defaultCollectionLocked())
    throw lockedFailure("remove", ns, key);
  auto job = makeJob<QKeychain::DeletePasswordJob>(ns, key);
  co_await run(job.get());
  if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
    throw failure("remove", ns, key, *job);
}

} // namespace trelmane::platform

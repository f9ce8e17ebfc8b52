#include "trelmane/platform/secret_service_secure_store.h"

#include "logging.h"
#include "secret_service.h"
#include "secure_store_failure.h"
#include "store_turns.h"

namespace trelmane::platform {
namespace {

using namespace secret_service;

// An entry is found by these, whatever else it carries.
Attributes lookupAttributes(const QString &storeNamespace, const QString &key)
{
  return {{QStringLiteral("server"), storeNamespace}, {QStringLiteral("user"), key}};
}

// All that QtKeychain gives a text entry: storing in place of an entry needs the same set.
Attributes storedAttributes(const QString &storeNamespace, const QString &key)
{
  Attributes attributes = lookupAttributes(storeNamespace, key);
  attributes.insert(QStringLiteral("type"), QStringLiteral("plaintext"));
  attributes.insert(QStringLiteral("xdg:schema"), QStringLiteral("org.qt.keychain"));
  return attributes;
}

SecureStoreError serviceFailure(const char *operation, const QString &storeNamespace, const QString &key,
                                const SecretServiceError &error)
{
  return storeFailure(operation, storeNamespace, key, QString::fromUtf8(error.what()));
}

} // namespace

SecretServiceSecureStore::SecretServiceSecureStore(QString storeNamespace, QObject *parent)
    : SecureStore(parent), m_namespace(std::move(storeNamespace))
{
}

// Each operation copies what it needs and takes its turn before it suspends, and never touches
// the store after: it may be gone by the time the service answers.

QCoro::Task<std::optional<QString>> SecretServiceSecureStore::read(QString key)
{
  requireKey("read", key);
  const QString ns = m_namespace;
  qCDebug(lcSecureStore) << "read" << key;
  const StoreTurn turn = co_await takeTurn(m_lastTurn);
  try {
    const Attributes attributes = lookupAttributes(ns, key);
    const Items items = co_await searchItems(attributes);
    Paths readable = items.unlocked;
    if (readable.isEmpty() && !items.locked.isEmpty())
      readable = co_await unlock(items.locked);
    if (readable.isEmpty()) {
      // A locked entry is no absent one: a caller told "nothing" would make a new secret.
      if (!items.locked.isEmpty())
        throw lockedFailure("read", ns, key);
      co_return std::nullopt;
    }
    const Session session = co_await Session::open();
    const QDBusObjectPath item = readable.first();
    const std::optional<QByteArray> value = co_await secret(item, session);
    if (!value)
      co_return std::nullopt;
    co_return QString::fromUtf8(*value);
  } catch (const SecretServiceError &error) {
    throw serviceFailure("read", ns, key, error);
  }
}

QCoro::Task<> SecretServiceSecureStore::write(QString key, QString value)
{
  requireKey("write", key);
  const QString ns = m_namespace;
  qCDebug(lcSecureStore) << "write" << key;
  const StoreTurn turn = co_await takeTurn(m_lastTurn);
  try {
    const std::optional<QDBusObjectPath> collection = co_await defaultCollection();
    if (!collection)
      throw storeFailure("write", ns, key, QStringLiteral("there is no keyring to keep it in"));
    const Paths toUnlock{*collection};
    const Paths unlocked = co_await unlock(toUnlock);
    if (!unlocked.contains(*collection))
      throw lockedFailure("write", ns, key);
    const Session session = co_await Session::open();
    const Attributes attributes = storedAttributes(ns, key);
    const QByteArray bytes = value.toUtf8();
    co_await createItem(*collection, ns, attributes, session, bytes);
  } catch (const SecretServiceError &error) {
    throw serviceFailure("write", ns, key, error);
  }
}

QCoro::Task<> SecretServiceSecureStore::remove(QString key)
{
  requireKey("remove", key);
  const QString ns = m_namespace;
  qCDebug(lcSecureStore) << "remove" << key;
  const StoreTurn turn = co_await takeTurn(m_lastTurn);
  try {
    const Attributes attributes = lookupAttributes(ns, key);
    const Items items = co_await searchItems(attributes);
    Paths removable = items.unlocked;
    if (!items.locked.isEmpty()) {
      // A locked collection would answer the removal with success and keep the entry.
      const Paths unlocked = co_await unlock(items.locked);
      for (const QDBusObjectPath &item : items.locked) {
        if (!unlocked.contains(item))
          throw lockedFailure("remove", ns, key);
      }
      removable += items.locked;
    }
    for (const QDBusObjectPath &item : std::as_const(removable)) {
      const bool deleted = co_await deleteItem(item);
      if (!deleted)
        throw storeFailure("remove", ns, key, QStringLiteral("the keyring's prompt was dismissed"));
    }
  } catch (const SecretServiceError &error) {
    throw serviceFailure("remove", ns, key, error);
  }
}

} // namespace trelmane::platform

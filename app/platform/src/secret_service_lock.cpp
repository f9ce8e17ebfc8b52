/*
 * Asks the Secret Service whether its default collection is locked, in two calls: ReadAlias for
 * the "default" path, then that collection's Locked property through
 * org.freedesktop.DBus.Properties.Get. An error reply, a missing argument or an alias to no
 * collection ends it with false, without throwing.
 */
#include "secret_service_lock.h"

#include <QCoroDBusPendingCall>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>

namespace trelmane::platform {
namespace {

constexpr auto service = "org.freedesktop.secrets";

QCoro::Task<QDBusMessage> call(QDBusMessage message)
{
  // Unlike secret_service's call(), an error reply comes back as the message itself, for the
  // caller to check its type.
  QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(message, 10000);
  co_return co_await pending;
}

} // namespace

QCoro::Task<bool> defaultCollectionLocked()
{
  QDBusMessage alias =
      QDBusMessage::createMethodCall(QString::fromLatin1(service), QStringLiteral("/org/freedesktop/secrets"),
                                     QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("ReadAlias"));
  alias << QStringLiteral("default");
  const QDBusMessage aliasReply = co_await call(alias);
  if (aliasReply.type() != QDBusMessage::ReplyMessage || aliasReply.arguments().isEmpty())
    co_return false;
  const QString path = qvariant_cast<QDBusObjectPath>(aliasReply.arguments().first()).path();
  // An empty path or "/" means no default collection, so there is nothing locked.
  if (path.isEmpty() || path == QLatin1String("/"))
    co_return false;

  QDBusMessage locked = QDBusMessage::createMethodCall(
      QString::fromLatin1(service), path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  locked << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
  const QDBusMessage lockedReply = co_await call(locked);
  if (lockedReply.type() != QDBusMessage::ReplyMessage || lockedReply.arguments().isEmpty())
    co_return false;
  // Get answers with the value wrapped in a variant, which is unwrapped before toBool.
  co_return qvariant_cast<QDBusVariant>(lockedReply.arguments().first()).variant().toBool();
}

} // namespace trelmane::platform

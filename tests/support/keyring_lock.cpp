/*
 * Locks and unlocks the login collection through the session bus's Secret Service. Locking is a
 * single Lock call on that collection's path. Unlocking first opens a plain session, then passes
 * the keyring password inside a Secret struct to the UnlockWithMasterPassword call, so the Secret
 * type must be registered with Qt's D-Bus type system before that call is marshalled. Every reply
 * goes through replied(), which logs the error name and message of anything but a normal reply, so
 * a failing test shows why.
 */
#include "keyring_lock.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDebug>

namespace {

// A secret as the Secret Service passes it: (session, parameters, value, content type).
struct Secret {
  QDBusObjectPath session;
  QByteArray parameters;
  QByteArray value;
  QString contentType;
};

// The order here fixes the struct's D-Bus signature (object path, two byte arrays, string), so it
// must match the order the service reads.
QDBusArgument &operator<<(QDBusArgument &argument, const Secret &secret)
{
  argument.beginStructure();
  argument << secret.session << secret.parameters << secret.value << secret.contentType;
  argument.endStructure();
  return argument;
}

// Reads the fields back in the same order; qDBusRegisterMetaType needs both directions even though
// only the writing one is used here.
const QDBusArgument &operator>>(const QDBusArgument &argument, Secret &secret)
{
  argument.beginStructure();
  argument >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
  argument.endStructure();
  return argument;
}

} // namespace

Q_DECLARE_METATYPE(Secret)

namespace trelmane::test {
namespace {

const QString kService = QStringLiteral("org.freedesktop.secrets");
const QString kServicePath = QStringLiteral("/org/freedesktop/secrets");
const QDBusObjectPath kLogin(QStringLiteral("/org/freedesktop/secrets/collection/login"));
// scripts/with-secret-service.sh makes the keyring with this password.
const QByteArray kKeyringPassword = "trelmane-test";

bool replied(const QDBusMessage &reply)
{
  if (reply.type() != QDBusMessage::ReplyMessage)
    qWarning().noquote() << "Secret Service:" << reply.errorName() << reply.errorMessage();
  return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace

bool lockKeyring()
{
  QDBusMessage lock =
      QDBusMessage::createMethodCall(kService, kServicePath, QStringLiteral("org.freedesktop.Secret.Service"), "Lock");
  lock << QVariant::fromValue(QList<QDBusObjectPath>{kLogin});
  // Only whether a reply came back matters; its contents are not inspected.
  return replied(QDBusConnection::sessionBus().call(lock));
}

bool unlockKeyring()
{
  // The static initialiser runs once per process, before the first Secret is wrapped in a QVariant
  // and marshalled.
  static const QMetaType registered = qDBusRegisterMetaType<Secret>();
  Q_UNUSED(registered);
  QDBusMessage open = QDBusMessage::createMethodCall(kService, kServicePath,
                                                     QStringLiteral("org.freedesktop.Secret.Service"), "OpenSession");
  // The "plain" algorithm takes an empty input and sends the secret unencrypted. Its reply carries
  // an output value and the session path, hence the check for two arguments and the use of the
  // second.
  open << QStringLiteral("plain") << QVariant::fromValue(QDBusVariant(QString()));
  const QDBusMessage opened = QDBusConnection::sessionBus().call(open);
  if (!replied(opened) || opened.arguments().size() != 2)
    return false;
  // A plain session needs no parameters, so that field stays empty.
  const Secret password{
      qvariant_cast<QDBusObjectPath>(opened.arguments().at(1)), {}, kKeyringPassword, QStringLiteral("text/plain")};
  QDBusMessage unlock = QDBusMessage::createMethodCall(
      kService, kServicePath, QStringLiteral("org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface"),
      QStringLiteral("UnlockWithMasterPassword"));
  unlock << QVariant::fromValue(kLogin) << QVariant::fromValue(password);
  return replied(QDBusConnection::sessionBus().call(unlock));
}

} // namespace trelmane::test

// The calls of the freedesktop Secret Service (gnome-keyring, KeePassXC, KWallet's bridge) that
// the secure store makes, over the session bus that QtDBus already holds: libsecret would load
// GLib's D-Bus stack and a crypto library beside it at the first read, on the start-up's path.
//
// Secrets travel in the service's "plain" session: the bus is the user's own, and any process of
// the user may ask the service for the same secret. A call the bus or the service refuses
// throws SecretServiceError with the D-Bus error's name and message, which never carry a secret.
#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QDBusObjectPath>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

namespace trelmane::platform::secret_service {

class SecretServiceError : public std::runtime_error
{
public:
  using std::runtime_error::runtime_error;
};

using Attributes = QMap<QString, QString>;
using Paths = QList<QDBusObjectPath>;

// A session to pass secrets in, closed when its last copy goes.
class Session
{
public:
  static QCoro::Task<Session> open();
  QDBusObjectPath path() const { return *m_path; }

private:
  explicit Session(QDBusObjectPath path);
  std::shared_ptr<const QDBusObjectPath> m_path;
};

struct Items {
  Paths unlocked;
  Paths locked;
};

QCoro::Task<Items> searchItems(Attributes attributes);

// Unlocks the objects, through the service's prompt where it asks for one (the keyring's password
// dialog), and gives those that are unlocked afterwards: none when the user dismissed the prompt.
QCoro::Task<Paths> unlock(Paths objects);

// The item's secret; nothing when the item went meanwhile.
QCoro::Task<std::optional<QByteArray>> secret(QDBusObjectPath item, Session session);

// The collection behind the "default" alias, made (through the service's prompt) when there is
// none, as libsecret does; nothing when the user dismissed its making.
QCoro::Task<std::optional<QDBusObjectPath>> defaultCollection();

// Stores a text item in an unlocked collection, in place of any with the same attributes.
QCoro::Task<> createItem(QDBusObjectPath collection, QString label, Attributes attributes, Session session,
                         QByteArray value);

// Deletes the item; false when the service's prompt for it was dismissed.
QCoro::Task<bool> deleteItem(QDBusObjectPath item);

} // namespace trelmane::platform::secret_service

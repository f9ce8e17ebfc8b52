/*
 * Makes the Secret Service's D-Bus calls on the session bus as QCoro coroutines. Every request
 * goes through call(), which registers the marshalling types once, sends asynchronously with a
 * ten-second timeout, and throws SecretServiceError for any answer that is not a method return.
 * Answers are unpacked by position through argumentAt, pathAt and pathsAt, which throw when an
 * argument is missing. Where the service hands back a prompt path instead of a result, runPrompt
 * shows the prompt and waits up to five minutes for its Completed signal, reporting dismissal or
 * timeout as nothing; unlock, defaultCollection, createItem and deleteItem all follow that
 * pattern.
 */
#include "secret_service.h"

#include <QCoroDBusPendingCall>
#include <QCoroSignal>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QVariantMap>

#include <chrono>

namespace trelmane::platform::secret_service {

// The service's Secret structure, (oayays).
struct Secret {
  // The session the secret travels in.
  QDBusObjectPath session;
  // Algorithm parameters; left empty in the plain session.
  QByteArray parameters;
  QByteArray value;
  // e.g. "text/plain", as createItem sets it.
  QString contentType;
};
using Secrets = QMap<QDBusObjectPath, Secret>;

// The fields go out in the (oayays) order and the service reads them by position, so this order
// and operator>>'s must stay the same as the struct's signature.
QDBusArgument &operator<<(QDBusArgument &argument, const Secret &secret)
{
  argument.beginStructure();
  argument << secret.session << secret.parameters << secret.value << secret.contentType;
  argument.endStructure();
  return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, Secret &secret)
{
  argument.beginStructure();
  argument >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
  argument.endStructure();
  return argument;
}

} // namespace trelmane::platform::secret_service

// Lets QVariant::fromValue and qdbus_cast carry a Secret and the map of item paths to Secrets that
// GetSecrets answers with.
Q_DECLARE_METATYPE(trelmane::platform::secret_service::Secret)
Q_DECLARE_METATYPE(trelmane::platform::secret_service::Secrets)

namespace trelmane::platform::secret_service {
namespace {

using namespace std::chrono_literals;

const QString kService = QStringLiteral("org.freedesktop.secrets");
const QString kPromptInterface = QStringLiteral("org.freedesktop.Secret.Prompt");
// A service that has not answered by then is not going to.
constexpr int kCallTimeoutMs = 10000;
// A prompt waits for the user to type the keyring's password; one left open this long is
// taken as dismissed.
constexpr std::chrono::milliseconds kPromptTimeout = 5min;

// Arguments are marshalled when a call is sent, so call() registers their types first.
void registerTypes()
{
  // A function-local static runs the registrations once per process; the bus needs them to marshal
  // a{ss}, (oayays) and a{o(oayays)}.
  static const bool registered = [] {
    qDBusRegisterMetaType<Attributes>();
    qDBusRegisterMetaType<Secret>();
    qDBusRegisterMetaType<Secrets>();
    return true;
  }();
  Q_UNUSED(registered);
}

QDBusMessage serviceCall(const QString &method)
{
  return QDBusMessage::createMethodCall(kService, QStringLiteral("/org/freedesktop/secrets"),
                                        QStringLiteral("org.freedesktop.Secret.Service"), method);
}

QCoro::Task<QDBusMessage> call(QDBusMessage message)
{
  registerTypes();
  // The await resumes on the reply, on an error reply, or on the error QtDBus produces once the
  // ten seconds have passed.
  QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(message, kCallTimeoutMs);
  const QDBusMessage reply = co_await pending;
  // e.g. org.freedesktop.DBus.Error.ServiceUnknown, when no service owns the name, is thrown with
  // its name and message.
  if (reply.type() != QDBusMessage::ReplyMessage)
    throw SecretServiceError(QStringLiteral("%1: %2").arg(reply.errorName(), reply.errorMessage()).toStdString());
  co_return reply;
}

QVariant argumentAt(const QDBusMessage &reply, int index)
{
  const QList<QVariant> arguments = reply.arguments();
  // An argument past the end throws, naming the method the reply answers, instead of reading
  // outside the list.
  if (index >= arguments.size())
    throw SecretServiceError(
        QStringLiteral("the Secret Service's answer to %1 lacks an argument").arg(reply.member()).toStdString());
  return arguments.at(index);
}

QDBusObjectPath pathAt(const QDBusMessage &reply, int index)
{
  return qvariant_cast<QDBusObjectPath>(argumentAt(reply, index));
}

Paths pathsAt(const QDBusMessage &reply, int index)
{
  // qdbus_cast takes either a QDBusArgument or an already converted list.
  return qdbus_cast<Paths>(argumentAt(reply, index));
}

// "/" stands for no object: no prompt needed, no such collection.
bool isNone(const QDBusObjectPath &path)
{
  return path.path().isEmpty() || path.path() == QLatin1String("/");
}

// Takes the prompt's Completed signal, which may come before the call that shows the prompt
// has returned.
class PromptWatcher : public QObject
{
  Q_OBJECT
public:
  // Checked after the Prompt call returns, since Completed may have come first.
  bool done = false;
  // Starts true, so a prompt that never completes counts as dismissed.
  bool dismissed = true;
  // The prompt's result, e.g. the unlocked paths for Unlock or the new collection's path for
  // CreateCollection.
  QVariant result;

  // Bound by QDBusConnection::connect through its SLOT signature; it records the outcome, then
  // wakes a runPrompt that is waiting on completed.
  Q_SLOT void onCompleted(bool wasDismissed, const QDBusVariant &value)
  {
    done = true;
    dismissed = wasDismissed;
    result = value.variant();
    emit completed();
  }
Q_SIGNALS:
  void completed();
};

// Shows the service's prompt and gives its result; nothing when it was dismissed.
QCoro::Task<std::optional<QVariant>> runPrompt(QDBusObjectPath prompt)
{
  // The watcher lives on the coroutine's frame, so it must leave the bus before the coroutine
  // ends.
  PromptWatcher watcher;
  QDBusConnection bus = QDBusConnection::sessionBus();
  const QString path = prompt.path();
  const QString completed = QStringLiteral("Completed");
  // Connecting before Prompt is sent catches a Completed that arrives ahead of the call's reply.
  if (!bus.connect(kService, path, kPromptInterface, completed, &watcher, SLOT(onCompleted(bool, QDBusVariant))))
    throw SecretServiceError("the Secret Service's prompt cannot be followed");
  QDBusMessage show = QDBusMessage::createMethodCall(kService, path, kPromptInterface, QStringLiteral("Prompt"));
  show << QString(); // no window of ours to stand over
  co_await call(show);
  // With a timeout, qCoro resumes after five minutes even when no signal came.
  if (!watcher.done)
    co_await qCoro(&watcher, &PromptWatcher::completed, kPromptTimeout);
  // Disconnected before anything is decided, so no later Completed reaches the watcher after its
  // frame is gone.
  bus.disconnect(kService, path, kPromptInterface, completed, &watcher, SLOT(onCompleted(bool, QDBusVariant)));
  if (!watcher.done) {
    QDBusMessage dismiss = QDBusMessage::createMethodCall(kService, path, kPromptInterface, QStringLiteral("Dismiss"));
    // A timed-out prompt is dismissed, so no dialog stays open; send does not wait for an answer.
    bus.send(dismiss);
  }
  if (!watcher.done || watcher.dismissed)
    co_return std::nullopt;
  co_return watcher.result;
}

} // namespace

// The deleter runs when the last copy of the Session goes: it sends Close without waiting for an
// answer, then frees the path.
Session::Session(QDBusObjectPath path)
    : m_path(new QDBusObjectPath(std::move(path)), [](const QDBusObjectPath *session) {
        QDBusMessage close = QDBusMessage::createMethodCall(
            kService, session->path(), QStringLiteral("org.freedesktop.Secret.Session"), QStringLiteral("Close"));
        QDBusConnection::sessionBus().send(close);
        delete session;
      })
{
}

QCoro::Task<Session> Session::open()
{
  QDBusMessage message = serviceCall(QStringLiteral("OpenSession"));
  // The plain algorithm takes an empty string as input; the reply carries the algorithm's output
  // first and the session path second, hence index 1.
  message << QStringLiteral("plain") << QVariant::fromValue(QDBusVariant(QString()));
  const QDBusMessage reply = co_await call(message);
  co_return Session(pathAt(reply, 1));
}

QCoro::Task<Items> searchItems(Attributes attributes)
{
  QDBusMessage message = serviceCall(QStringLiteral("SearchItems"));
  message << QVariant::fromValue(attributes);
  const QDBusMessage reply = co_await call(message);
  co_return Items{pathsAt(reply, 0), pathsAt(reply, 1)};
}

QCoro::Task<Paths> unlock(Paths objects)
{
  QDBusMessage message = serviceCall(QStringLiteral("Unlock"));
  message << QVariant::fromValue(objects);
  const QDBusMessage reply = co_await call(message);
  // Items that need no prompt come back at once; what the prompt unlocks is appended to them.
  Paths unlocked = pathsAt(reply, 0);
  const QDBusObjectPath prompt = pathAt(reply, 1);
  if (isNone(prompt))
    co_return unlocked;
  const std::optional<QVariant> result = co_await runPrompt(prompt);
  if (result)
    unlocked += qdbus_cast<Paths>(*result);
  co_return unlocked;
}

QCoro::Task<std::optional<QByteArray>> secret(QDBusObjectPath item, Session session)
{
  QDBusMessage message = serviceCall(QStringLiteral("GetSecrets"));
  // GetSecrets takes a list of items, so the single item is wrapped in one; the secret is then
  // looked up by its path.
  message << QVariant::fromValue(Paths{item}) << QVariant::fromValue(session.path());
  const QDBusMessage reply = co_await call(message);
  const Secrets secrets = qdbus_cast<Secrets>(argumentAt(reply, 0));
  const auto found = secrets.constFind(item);
  // The service leaves out an item it no longer has, e.g. one deleted between the search and this
  // call.
  if (found == secrets.constEnd())
    co_return std::nullopt;
  co_return found->value;
}

QCoro::Task<std::optional<QDBusObjectPath>> defaultCollection()
{
  QDBusMessage alias = serviceCall(QStringLiteral("ReadAlias"));
  alias << QStringLiteral("default");
  const QDBusMessage aliasReply = co_await call(alias);
  // An alias to "/" means there is no default collection yet.
  if (const QDBusObjectPath collection = pathAt(aliasReply, 0); !isNone(collection))
    co_return collection;

  QDBusMessage create = serviceCall(QStringLiteral("CreateCollection"));
  const QVariantMap properties{
      {QStringLiteral("org.freedesktop.Secret.Collection.Label"), QStringLiteral("Default keyring")}};
  // The alias given to CreateCollection makes the new collection "default" as soon as it exists.
  create << properties << QStringLiteral("default");
  const QDBusMessage created = co_await call(create);
  // Made without a prompt, the collection comes back at once; otherwise the path is "/" and the
  // second argument is a prompt whose result is the new collection's path.
  if (const QDBusObjectPath collection = pathAt(created, 0); !isNone(collection))
    co_return collection;
  const QDBusObjectPath prompt = pathAt(created, 1);
  const std::optional<QVariant> result = co_await runPrompt(prompt);
  if (!result)
    co_return std::nullopt;
  co_return qvariant_cast<QDBusObjectPath>(*result);
}

QCoro::Task<> createItem(QDBusObjectPath collection, QString label, Attributes attributes, Session session,
                         QByteArray value)
{
  QDBusMessage message = QDBusMessage::createMethodCall(
      kService, collection.path(), QStringLiteral("org.freedesktop.Secret.Collection"), QStringLiteral("CreateItem"));
  const QVariantMap properties{
      {QStringLiteral("org.freedesktop.Secret.Item.Label"), label},
      {QStringLiteral("org.freedesktop.Secret.Item.Attributes"), QVariant::fromValue(attributes)},
  };
  const Secret secret{session.path(), {}, value, QStringLiteral("text/plain")};
  // The final true is CreateItem's replace flag: an item with the same attributes is overwritten
  // instead of duplicated.
  message << properties << QVariant::fromValue(secret) << true;
  const QDBusMessage reply = co_await call(message);
  // The first argument is the new item, the second the prompt.
  const QDBusObjectPath prompt = pathAt(reply, 1);
  if (isNone(prompt))
    co_return;
  const std::optional<QVariant> stored = co_await runPrompt(prompt);
  if (!stored)
    throw SecretServiceError("the Secret Service's prompt to store the item was dismissed");
}

QCoro::Task<bool> deleteItem(QDBusObjectPath item)
{
  const QDBusMessage message = QDBusMessage::createMethodCall(
      kService, item.path(), QStringLiteral("org.freedesktop.Secret.Item"), QStringLiteral("Delete"));
  const QDBusMessage reply = co_await call(message);
  // Delete answers only with a prompt path; "/" means the item went without one.
  const QDBusObjectPath prompt = pathAt(reply, 0);
  if (isNone(prompt))
    co_return true;
  const std::optional<QVariant> deleted = co_await runPrompt(prompt);
  co_return deleted.has_value();
}

} // namespace trelmane::platform::secret_service

#include "secret_service.moc"

#include "providers/claw_notifier.h"

#include "core/fire_and_forget.h"
#include "core/secret_redaction.h"
#include "services/app_startup.h"
#include "services/logging.h"
#include "services/sign_in_session.h"

#include <QJsonArray>

namespace trelmane::providers {
namespace {

void printClaws(const QString &line)
{
  qCInfo(lcClaws).noquote() << line;
}

// The fleet reply as a debug line may show it: without gateway tokens, and cut (a whole fleet
// would be megabytes).
QString dump(const QList<QJsonObject> &objects)
{
  QJsonArray list;
  for (const QJsonObject &object : objects)
    list.append(object);
  return core::redactedJson(list, core::kDumpLimit);
}

} // namespace

ClawNotifier::ClawNotifier(QPointer<services::ApiClient> client, QObject *parent)
    : StateNotifier(ClawList::loading(), parent), m_client(std::move(client))
{
  core::fireAndForget(_initializeWithAuth());
}

QCoro::Task<> ClawNotifier::_initializeWithAuth()
{
  QPointer<ClawNotifier> self(this);
  // Start-up's sign-in may still be under way behind the first frame: the fleet shows loading
  // until it ends, and is then loaded for whom it signed in.
  const services::SignInUse use = services::SignInUse::request;
  co_await services::SignInSession::instance().signedInFor(use);
  if (!self)
    co_return;
  if (services::firebaseInitialized) {
    try {
      const bool forceRefresh = false;
      const services::IdToken got = co_await services::SignInSession::instance().idToken(use, forceRefresh);
      if (self && m_client && got.token)
        m_client->authToken = got.token;
    } catch (const std::exception &error) {
      printClaws(QString::fromLatin1("_initializeWithAuth error: ") + QString::fromUtf8(error.what()));
    }
  }
  if (self)
    co_await loadClaws();
}

QCoro::Task<> ClawNotifier::loadClaws()
{
  QPointer<ClawNotifier> self(this);
  // Loads are not queued: a reply that arrives after a newer load started is dropped, so the
  // fleet shown is never older than the last request.
  const quint64 load = ++m_loads;
  setState(ClawList::loading());
  printClaws(QString::fromLatin1("DEBUG loadClaws: Fetching claws..."));
  std::optional<ClawList> outcome;
  try {
    if (!m_client)
      throw services::ApiError(QString::fromLatin1("the backend client is gone"));
    const QList<QJsonObject> objects = co_await m_client->fetchClaws();
    if (!self)
      co_return;
    if (lcClaws().isInfoEnabled())
      printClaws(QString::fromLatin1("DEBUG loadClaws: Got %1 claws: ").arg(objects.size()) + dump(objects));
    QList<models::Claw> claws = models::clawsFromJson(objects);
    printClaws(QString::fromLatin1("DEBUG loadClaws: Parsed %1 claws").arg(claws.size()));
    outcome = ClawList::data(std::move(claws));
  } catch (const std::exception &error) {
    if (!self)
      co_return;
    printClaws(QString::fromLatin1("DEBUG loadClaws: Error: ") + QString::fromUtf8(error.what()));
    outcome = ClawList::error(std::current_exception());
  }
  if (load != m_loads)
    co_return;
  setState(std::move(*outcome));
}

void ClawNotifier::refresh()
{
  core::fireAndForget(loadClaws());
}

void ClawNotifier::retry()
{
  core::fireAndForget(signInAndLoad());
}

QCoro::Task<> ClawNotifier::signInAndLoad()
{
  QPointer<ClawNotifier> self(this);
  // Shows loading at once, and drops what an earlier load still brings.
  const quint64 loads = ++m_loads;
  setState(ClawList::loading());
  // The user asked: a guest is signed in as at start-up when that could not be done then, and
  // the stored user read again when the keyring kept it.
  const services::SignInUse use = services::SignInUse::action;
  co_await services::SignInSession::instance().signedInFor(use);
  // A user signed in meanwhile has had the fleet loaded for them already.
  if (self && m_loads == loads)
    co_await loadClaws();
}

void ClawNotifier::followUser(const std::optional<QString> &userId)
{
  if (!m_user.follow(userId))
    return;
  printClaws(QString::fromLatin1("DEBUG loadClaws: the signed-in user changed"));
  emit userChanged();
  refresh();
}

QCoro::Task<bool> ClawNotifier::reloadAfter(Operation operation, QString clawId)
{
  QPointer<ClawNotifier> self(this);
  if (!m_client)
    co_return false;
  const bool succeeded = co_await (m_client->*operation)(clawId);
  if (succeeded && self)
    co_await loadClaws();
  co_return succeeded;
}

QCoro::Task<bool> ClawNotifier::startClaw(QString clawId)
{
  return reloadAfter(&services::ApiClient::startClaw, std::move(clawId));
}

QCoro::Task<bool> ClawNotifier::stopClaw(QString clawId)
{
  return reloadAfter(&services::ApiClient::stopClaw, std::move(clawId));
}

QCoro::Task<bool> ClawNotifier::deleteClaw(QString clawId)
{
  QPointer<ClawNotifier> self(this);
  if (!m_client)
    co_return false;
  const bool deleted = co_await m_client->deleteClaw(clawId);
  if (!deleted || !self)
    co_return deleted;
  emit clawDeleted(clawId);
  co_await loadClaws();
  co_return deleted;
}

} // namespace trelmane::providers

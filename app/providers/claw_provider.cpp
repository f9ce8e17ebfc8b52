#include "providers/claw_provider.h"

#include "core/fire_and_forget.h"
#include "core/next_emission.h"
#include "providers/auth_provider.h"
#include "providers/cloud_storage_provider.h"
#include "services/app_startup.h"
#include "services/logging.h"
#include "services/sign_in_session.h"

#include <trelmane/platform/services.h>

#include <stdexcept>

namespace trelmane::providers {
namespace {

void printFailure(const char *prefix, const std::exception &error)
{
  qCInfo(lcClaws).noquote() << QString::fromLatin1(prefix) + QString::fromUtf8(error.what());
}

// The signed-in user's token for a request about to leave, once a sign-in under way has ended:
// none once nobody is signed in, so a signed-out user's token never goes out again; absent (the
// client keeps what it has) when the token cannot be had. No request signs anyone in here, and
// one that could only be refused for want of a user (the account service away or refusing the
// user's sign-in, the keyring locked, the user signed out) is not sent.
QCoro::Task<std::optional<QString>> currentToken()
{
  const services::SignInUse use = services::SignInUse::request;
  const bool forceRefresh = false;
  services::IdToken got;
  try {
    got = co_await services::SignInSession::instance().idToken(use, forceRefresh);
  } catch (const std::exception &error) {
    printFailure("ApiClient token error: ", error);
    co_return std::nullopt;
  }
  const std::optional<services::NotSignedIn> &why = got.notSignedIn;
  if (why && why->blocksRequests())
    throw services::ApiError::notSignedIn(*why, why->describe());
  if (!services::firebaseInitialized || (why && why->reason == services::NotSignedIn::Reason::unavailable))
    co_return std::nullopt;
  if (why)
    co_return QString();
  co_return got.token;
}

// A fresh token for the shared client, for no request in particular: it signs nobody in.
QCoro::Task<std::optional<QString>> forcedSharedToken()
{
  const services::SignInUse use = services::SignInUse::request;
  const bool forced = true;
  const services::IdToken got = co_await services::SignInSession::instance().idToken(use, forced);
  co_return got.token;
}

QCoro::Task<> refreshSharedToken()
{
  try {
    if (const std::optional<QString> token = co_await forcedSharedToken())
      _apiClient().authToken = *token;
  } catch (const std::exception &error) {
    printFailure("apiClientProvider getIdToken error: ", error);
  }
}

} // namespace

QCoro::Task<QPointer<services::ApiClient>> authenticatedClient(state::Ref ref)
{
  // The container may go while the token step is under way.
  QPointer<state::Element> element(&ref.container().element(authenticatedApiClientProvider));
  while (element) {
    const state::AsyncValue<QPointer<services::ApiClient>> client = ref.read(authenticatedApiClientProvider);
    if (const state::AsyncError *error = client.errorOrNull())
      throw std::runtime_error(error->message.toStdString());
    if (const QPointer<services::ApiClient> *ready = client.valueOrNull())
      co_return *ready;
    co_await core::nextEmission(element.data(), &state::Element::changed);
  }
  co_return QPointer<services::ApiClient>();
}

services::ApiClient &_apiClient()
{
  // Never destroyed, like the plugins' services: requests may be under way at shut-down.
  static services::ApiClient *const client = [] {
    auto *shared = new services::ApiClient;
    shared->setTokenSource(&currentToken);
    return shared;
  }();
  return *client;
}

const state::Provider<QPointer<services::ApiClient>> apiClientProvider{
    QStringLiteral("apiClientProvider"), [](state::Ref ref) {
      services::ApiClient &client = _apiClient();
      if (services::firebaseInitialized) {
        try {
          if (platform::signInService().currentUser())
            core::fireAndForget(refreshSharedToken());
        } catch (const std::exception &error) {
          printFailure("apiClientProvider Firebase error: ", error);
        }
      }
      return QPointer(&client);
    }};

const state::FutureProvider<QPointer<services::ApiClient>> authenticatedApiClientProvider{
    QStringLiteral("authenticatedApiClientProvider"), [](state::Ref) -> QCoro::Task<QPointer<services::ApiClient>> {
      services::ApiClient &client = _apiClient();
      // After a sign-in under way (start-up's, behind the first frame) has ended.
      const services::SignInUse use = services::SignInUse::request;
      co_await services::SignInSession::instance().signedInFor(use);
      try {
        if (services::firebaseInitialized) {
          if (const std::optional<QString> token = co_await forcedSharedToken())
            client.authToken = *token;
        }
      } catch (const std::exception &error) {
        printFailure("authenticatedApiClientProvider error: ", error);
      }
      co_return QPointer(&client);
    }};

const state::NotifierProvider<ClawNotifier> clawNotifierProvider{
    QStringLiteral("clawNotifierProvider"), [](state::Ref ref) {
      auto *notifier = new ClawNotifier(QPointer(&_apiClient()));
      // Whom the first load is for, then every user the sign-in state reports after it.
      followSignedInUser(ref, notifier,
                         [notifier](const std::optional<QString> &userId) { notifier->followUser(userId); });
      // A claw's storage mounted or unmounted, from whichever screen: its card shows the
      // backend's new record.
      QObject::connect(ref.read(cloudStorageProvider), &CloudStorageNotifier::mountChanged, notifier,
                       [notifier] { core::fireAndForget(notifier->loadClaws()); });
      return notifier;
    }};

const state::FutureProvider<QList<models::Claw>> clawsProvider{
    QStringLiteral("clawsProvider"), [](state::Ref ref) -> QCoro::Task<QList<models::Claw>> {
      const QPointer<services::ApiClient> client = co_await authenticatedClient(ref);
      if (!client)
        throw services::ApiError(QString::fromLatin1("the backend client is gone"));
      const QList<QJsonObject> objects = co_await client->fetchClaws();
      QList<models::Claw> claws = models::clawsFromJson(objects);
      co_return claws;
    }};

} // namespace trelmane::providers

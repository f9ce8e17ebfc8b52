#include "providers/claw_provider.h"

#include "services/app_startup.h"

#include <trelmane/platform/services.h>

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcClawProvider, "trelmane.claws", QtInfoMsg)

namespace trelmane::providers {
namespace {

void print(const char *prefix, const std::exception &error)
{
  qCInfo(lcClawProvider).noquote() << QString::fromLatin1(prefix) + QString::fromUtf8(error.what());
}

// The signed-in user's token for a request about to leave; absent (the client keeps what it
// has) when nobody is signed in or the token cannot be had.
QCoro::Task<std::optional<QString>> currentToken()
{
  if (!services::firebaseInitialized)
    co_return std::nullopt;
  try {
    platform::SignInService &auth = platform::signInService();
    if (!auth.currentUser())
      co_return std::nullopt;
    co_return co_await auth.getIdToken(false);
  } catch (const std::exception &error) {
    print("ApiClient token error: ", error);
  }
  co_return std::nullopt;
}

QCoro::Task<> refreshSharedToken()
{
  try {
    const QString token = co_await platform::signInService().getIdToken(true);
    _apiClient().authToken = token;
  } catch (const std::exception &error) {
    print("apiClientProvider getIdToken error: ", error);
  }
}

} // namespace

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
            QCoro::connect(refreshSharedToken(), ref.context(), [] {});
        } catch (const std::exception &error) {
          print("apiClientProvider Firebase error: ", error);
        }
      }
      return QPointer(&client);
    }};

const state::FutureProvider<QPointer<services::ApiClient>> authenticatedApiClientProvider{
    QStringLiteral("authenticatedApiClientProvider"), [](state::Ref) -> QCoro::Task<QPointer<services::ApiClient>> {
      services::ApiClient &client = _apiClient();
      try {
        platform::SignInService &auth = platform::signInService();
        if (services::firebaseInitialized && auth.currentUser())
          client.authToken = co_await auth.getIdToken(true);
      } catch (const std::exception &error) {
        print("authenticatedApiClientProvider error: ", error);
      }
      co_return QPointer(&client);
    }};

} // namespace trelmane::providers

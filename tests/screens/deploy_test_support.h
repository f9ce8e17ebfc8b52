// What the deploy tests share: the test user's sign-in service with forced tokens that can be
// made to come back empty, and the wizard's world (backend stand-in, doubles, container) set up
// the way the application has it.
#pragma once

#include "account_emulator.h"
#include "backend_fixture.h"
#include "coro_test.h"
#include "test_doubles.h"

#include "core/app_settings.h"
#include "core/completion.h"
#include "navigation/navigator.h"
#include "providers/claw_provider.h"
#include "providers/provision_progress_provider.h"
#include "screens/deploy/deploy_action.h"
#include "screens/deploy/test_deploy_controller.h"
#include "screens/screen_controller.h"
#include "services/app_startup.h"

#include <trelmane/platform/sign_in_service.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace trelmane::test {

// The real client of the test user, except that the next `emptyForcedTokens` forced token
// requests yield an empty token, and that token requests can be held back (the account service
// answering late) until the test lets them go; counts sign-outs and forced requests.
class FlakySignIn : public platform::SignInService
{
public:
  explicit FlakySignIn(platform::SignInService &real) : m_real(real)
  {
    connect(&real, &SignInService::currentUserChanged, this, &SignInService::currentUserChanged);
    connect(&real, &SignInService::credentialRefused, this, &SignInService::credentialRefused);
  }

  QCoro::Task<> initialize(platform::FirebaseOptions options) override { return m_real.initialize(options); }
  bool isInitialized() const override { return m_real.isInitialized(); }
  std::optional<platform::SignInUser> currentUser() const override { return m_real.currentUser(); }
  QCoro::Task<platform::SignInUser> signInAnonymously() override { return m_real.signInAnonymously(); }
  QCoro::Task<platform::SignInUser> signInWithGoogle(platform::GoogleCredential c) override
  {
    return m_real.signInWithGoogle(c);
  }
  QCoro::Task<platform::SignInUser> linkWithGoogle(platform::GoogleCredential c) override
  {
    return m_real.linkWithGoogle(c);
  }
  QCoro::Task<QString> getIdToken(bool forceRefresh) override
  {
    // Named: GCC 12 mishandles temporaries built inside a co_await expression.
    const std::shared_ptr<core::Completion<bool>> held = forceRefresh ? heldForced : heldUnforced;
    if (held) {
      ++heldRequests;
      co_await core::Completion<bool>::wait(held);
    }
    if (forceRefresh) {
      ++forcedRequests;
      if (emptyForcedTokens > 0) {
        --emptyForcedTokens;
        co_return QString();
      }
    }
    co_return co_await m_real.getIdToken(forceRefresh);
  }
  QCoro::Task<> signOut() override
  {
    ++signOuts;
    return m_real.signOut();
  }

  int emptyForcedTokens = 0;
  int forcedRequests = 0;
  int signOuts = 0;
  // While set, forced (or unforced) token requests wait for it to complete; `heldRequests`
  // counts those that began to wait.
  std::shared_ptr<core::Completion<bool>> heldForced;
  std::shared_ptr<core::Completion<bool>> heldUnforced;
  int heldRequests = 0;

private:
  platform::SignInService &m_real;
};

// The backend stand-in with a signed-in test user, the shared client pointed at it, the
// provisioning polled quickly, one step per poll.
struct DeployWorld {
  // The shared client goes to the stand-in, or to the address given (a responder of the test's).
  explicit DeployWorld(std::optional<QUrl> backendUrl = std::nullopt)
  {
    core::appSettings().provisionPollInterval = std::chrono::milliseconds(20);
    core::appSettings().backendConnectTimeout = std::chrono::seconds(5);
    core::appSettings().backendReceiveTimeout = std::chrono::seconds(5);
    backend = std::make_unique<Backend>();
    token = backend->signIn();
    // The shared client reads its address once, when it is first made.
    core::appSettings().backendBaseUrl = backendUrl.value_or(backend->server->url());
    signIn = std::make_unique<FlakySignIn>(*backend->auth);
    publishSignInService(signIn.get());
    services::firebaseInitialized = true;
  }

  std::unique_ptr<Backend> backend;
  std::unique_ptr<FlakySignIn> signIn;
  QString token;
};

// One wizard's surroundings: fresh doubles and container, the fleet loaded, and an open page.
struct DeployScene {
  explicit DeployScene(DeployWorld &world) : world(world)
  {
    world.signIn->emptyForcedTokens = 0;
    world.signIn->heldForced.reset();
    world.signIn->heldUnforced.reset();
    world.signIn->heldRequests = 0;
    navigator = container.read(navigation::navigatorProvider);
    // Made before a test counts anything: the shared client's and the fleet's own token work.
    container.read(providers::apiClientProvider);
    claws = container.read(providers::clawNotifierProvider);
    progress = container.read(providers::multiProvisionProgressProvider);
    action = container.read(screens::deployActionProvider);
    QTRY_VERIFY_WITH_TIMEOUT(!claws->state().isLoading(), trelmane::test::kPatienceMs);
    page = navigator->openPage(screens::ScreenController::screenUrl(QStringLiteral("deploy/TestDeployScreen.qml")));
    world.backend->server->clearRequests();
    world.signIn->forcedRequests = 0;
    world.signIn->signOuts = 0;
  }

  // Runs a deployment to its end; false when it did not start or did not end in time.
  bool deploy(const screens::DeployOrder &order)
  {
    QSignalSpy finished(action, &screens::DeployAction::finished);
    if (!action->deploy(order, page.id))
      return false;
    return finished.count() > 0 || finished.wait(10000);
  }

  // The deployment of the scene's page.
  screens::DeployRun run() const { return action->state().of(page.id); }

  QList<tools::RecordedRequest> requestsTo(const QByteArray &method, const QByteArray &path) const
  {
    QList<tools::RecordedRequest> found;
    for (const tools::RecordedRequest &request : world.backend->server->requests()) {
      if (request.method == method && request.path == path)
        found.append(request);
    }
    return found;
  }

  DeployWorld &world;
  TestDoubles doubles;
  state::ProviderContainer container;
  navigation::Navigator *navigator = nullptr;
  providers::ClawNotifier *claws = nullptr;
  providers::MultiProvisionProgressNotifier *progress = nullptr;
  screens::DeployAction *action = nullptr;
  navigation::Navigator::Route page;
};

// The wizard's controller for the scene's page, with testers on every list before it gets its rows.
struct DeployWizard {
  explicit DeployWizard(DeployScene &scene)
  {
    for (screens::DeployChoiceModel *model : {controller.appTypes(), controller.methods(), controller.providers(),
                                              controller.plans(), controller.regions(), controller.storageChoices()})
      testers.emplace_back(
          std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::QtTest));
    controller.setProperty("routeId", scene.page.id);
    controller.attach(scene.container);
  }
  std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
  screens::TestDeployController controller;
};

inline screens::DeployOrder hetznerOrder(const QString &name = QStringLiteral("Ada"))
{
  return {name,
          QStringLiteral("hetzner"),
          QStringLiteral("cx23"),
          QStringLiteral("nbg1"),
          QStringLiteral("npm"),
          {QStringLiteral("openclaw")},
          std::nullopt};
}

} // namespace trelmane::test

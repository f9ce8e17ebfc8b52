/*
 * Runs an in-process backend server that checks ID tokens against the emulator project. Backend
 * signs a fresh anonymous user in through its own auth client and store, then hands out ApiClients
 * that carry that user's token. reset uses the uid from the last signIn, so it belongs after
 * signIn. Responder is a loopback server whose answers and delays the test sets and whose received
 * requests it records.
 */
#include "backend_fixture.h"

#include "account_emulator.h"
#include "coro_test.h"

#include "core/app_settings.h"

#include <QCoroTimer>

namespace trelmane::test {

// The token settings name the emulator's project, base URL and API key, so the server accepts
// tokens the emulator issued. It listens at once.
Backend::Backend(bool demoFleet)
{
  tools::BackendSettings settings;
  settings.demoFleet = demoFleet;
  settings.idTokens.projectId = emulatorOptions().projectId;
  settings.idTokens.identityToolkitBase = emulatorSettings().identityToolkitBase;
  settings.idTokens.apiKey = emulatorOptions().apiKey;
  server = std::make_unique<tools::BackendServer>(settings);
  server->listen();
}

// Each call replaces `auth` with a new client on the same store. A failed step only logs a
// warning, so uid and the returned token may come back empty.
QString Backend::signIn()
{
  auth = std::make_unique<platform::FirebaseAuthClient>(emulatorSettings(),
                                                        [this]() -> platform::SecureStore & { return store; });
  // A step that fails says why: the tests then see an empty token and fail on what the backend
  // answers, which alone would not tell.
  const auto initialized = runTask(auth->initialize(emulatorOptions()));
  if (!initialized.succeeded())
    qWarning().noquote() << "the test user's sign-in client did not start:" << initialized.describe();
  const auto user = runTask(auth->signInAnonymously());
  if (!user.succeeded())
    qWarning().noquote() << "the test user could not sign in:" << user.describe();
  uid = user.value ? user.value->uid : QString();
  const auto token = runTask(auth->getIdToken(false));
  if (!token.succeeded() || !token.value || token.value->isEmpty())
    qWarning().noquote() << "the test user has no ID token:" << token.describe();
  return token.value.value_or(QString());
}

std::unique_ptr<services::ApiClient> Backend::signedInClient()
{
  const QString token = signIn();
  // Changes the shared app settings, so other code that reads the backend address now reaches this
  // server too.
  core::appSettings().backendBaseUrl = server->url();
  auto client = std::make_unique<services::ApiClient>();
  client->authToken = token;
  return client;
}

QStringList Backend::fleetRequestsBy() const
{
  QStringList users;
  for (const tools::RecordedRequest &request : server->requests()) {
    if (request.method == "GET" && request.path == "/claws")
      users << request.uid;
  }
  return users;
}

// Keys the claws by `uid`, so call this after signIn.
void Backend::reset(QList<QJsonObject> claws)
{
  server->setClaws(uid, std::move(claws));
  server->clearFaults();
  server->setProvisioning({});
}

QString deploy(services::ApiClient &client, const char *name)
{
  services::ApiClient::DeployRequest request;
  request.name = QString::fromUtf8(name);
  request.provider = QStringLiteral("hetzner");
  request.planId = QStringLiteral("cx23");
  request.location = QStringLiteral("nbg1");
  request.deploymentMethod = QStringLiteral("npm");
  const auto deployed = runTask(client.deployTestClaw(request));
  // Returns empty when the task failed or its inner result tests false. Otherwise the ID is read
  // from data.id in the JSON reply.
  if (!deployed.succeeded() || !*deployed.value)
    return QString();
  return (*deployed.value)->value(QLatin1String("data")).toObject().value(QLatin1String("id")).toString();
}

QStringList logMessages(const models::ProvisionProgress &progress)
{
  QStringList list;
  for (const models::LogEntry &entry : progress.logEntries)
    list.append(entry.message);
  return list;
}

// `place` is taken before appending, so the first request is 0. Without `answer`, the reply is 200
// "{}". The delay is awaited inside the handler coroutine, and `answered` rises only after it, so
// received.size() - answered counts the requests still waiting.
Responder::Responder()
    : server([this](tools::HttpRequest request) -> QCoro::Task<tools::HttpResponse> {
        const int place = int(received.size());
        received.append(request);
        const tools::HttpResponse response = answer ? answer(request) : tools::HttpResponse::json(200, "{}");
        if (const int delay = delayMs ? delayMs(place) : 0; delay > 0) {
          QTimer timer;
          timer.setSingleShot(true);
          timer.start(delay);
          co_await timer;
        }
        ++answered;
        co_return response;
      })
{
  server.listen();
}

} // namespace trelmane::test

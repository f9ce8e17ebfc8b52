#include "backend_fixture.h"

#include "account_emulator.h"
#include "coro_test.h"

#include <QCoroTimer>

namespace trelmane::test {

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

#include "backend_bench_support.h"

#include "core/app_settings.h"

#include "account_emulator.h"

#include <QJsonObject>

#include <algorithm>

namespace trelmane::bench {

bool calledWithBackend(int argc, char **argv)
{
  // Both the backend program argument and an emulator host are required.
  if (argc < 2 || test::accountEmulatorHost().isEmpty()) {
    std::fprintf(stderr, "usage: scripts/with-account-emulator.sh %s BACKEND_PROGRAM [RUNS]\n", argv[0]);
    return false;
  }
  return true;
}

int runsAsked(int argc, char **argv)
{
  // atoi gives 0 for text that is not a number, so "abc" becomes 1 run.
  return argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
}

SignedInBackend::~SignedInBackend()
{
  stop();
}

bool SignedInBackend::start(const QString &program, const QStringList &switches)
{
  const platform::FirebaseOptions options = test::emulatorOptions();
  m_process.setStandardErrorFile(QProcess::nullDevice());
  // Port 0 lets the program choose its own port; a day-long provisioning step keeps every claw at
  // its first step during a run.
  m_process.start(program, QStringList{"--port", "0", "--project", options.projectId, "--auth-emulator",
                                       test::accountEmulatorHost(), "--api-key", options.apiKey,
                                       "--provision-step-seconds", "86400"} +
                               switches);
  // Waits up to 30 seconds for the first line of output.
  if (!m_process.waitForStarted() || !m_process.waitForReadyRead(30000)) {
    std::fprintf(stderr, "the backend stand-in did not start\n");
    return false;
  }
  const QString listening = QString::fromUtf8(m_process.readLine()).trimmed();
  m_url = listening.mid(listening.lastIndexOf(u' ') + 1);
  core::appSettings().backendBaseUrl = QUrl(m_url);

  m_auth = std::make_unique<platform::FirebaseAuthClient>(test::emulatorSettings(),
                                                          [this]() -> platform::SecureStore & { return m_store; });
  // Each resultOf ends the whole process when the step fails.
  resultOf(m_auth->initialize(options));
  resultOf(m_auth->signInAnonymously());
  m_token = resultOf(m_auth->getIdToken(false));
  // The client takes its base address from the settings as it is made.
  m_client = std::make_unique<services::ApiClient>();
  m_client->authToken = m_token;
  return true;
}

void SignedInBackend::stop()
{
  m_process.kill();
  m_process.waitForFinished();
}

QCoro::Task<QString> deployClaw(services::ApiClient &client, int index, QString provider)
{
  services::ApiClient::DeployRequest request;
  request.name = QString::fromLatin1("claw-%1").arg(index);
  request.provider = provider;
  request.planId = QString::fromLatin1("cx23");
  request.location = QString::fromLatin1("nbg1");
  request.deploymentMethod = QString::fromLatin1("npm");
  const std::optional<QJsonObject> deployed = co_await client.deployTestClaw(request);
  // An id missing from data.id also yields an empty string.
  co_return deployed ? deployed->value(QLatin1String("data")).toObject().value(QLatin1String("id")).toString()
                     : QString();
}

} // namespace trelmane::bench

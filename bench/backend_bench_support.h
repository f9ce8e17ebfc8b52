// What the benchmarks against the backend stand-in share: the stand-in as a program of its own
// (so that only the application's side is measured) with a guest signed in at the account-service
// emulator, the claws they deploy through it, and coroutines run to their end.
#pragma once

#include "services/api_client.h"

#include "coro_test.h"
#include "memory_secure_store.h"

#include <trelmane/platform/firebase_auth_client.h>

#include <QProcess>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>

namespace trelmane::bench {

// Runs the task on the tests' loop; a bench that cannot go on says why and ends.
template <class T>
auto resultOf(QCoro::Task<T> task)
{
  auto outcome = test::runTask(std::move(task), std::chrono::minutes(10));
  if (!outcome.succeeded()) {
    std::fprintf(stderr, "%s\n", qPrintable(outcome.describe()));
    std::exit(1);
  }
  if constexpr (!std::is_void_v<T>)
    return std::move(*outcome.value);
}

// Whether the bench was called as "BENCH BACKEND_PROGRAM [RUNS]" inside
// scripts/with-account-emulator.sh; says how to call it when not.
bool calledWithBackend(int argc, char **argv);
// The RUNS asked for, at least one; 5 when not given.
int runsAsked(int argc, char **argv);

// The stand-in, whose provisioning never moves on within a run (every claw stays at its first
// step), and a client signed in there as a new guest.
class SignedInBackend
{
public:
  ~SignedInBackend();
  // Starts the program (with these switches besides its own), points the application's
  // settings at it and signs the guest in; false, having said why, when the stand-in did not
  // start.
  bool start(const QString &program, const QStringList &switches = {});
  // Ends the stand-in.
  void stop();

  QString url() const { return m_url; }
  QString token() const { return m_token; }
  services::ApiClient &client() { return *m_client; }

private:
  QProcess m_process;
  QString m_url;
  test::MemorySecureStore m_store;
  std::unique_ptr<platform::FirebaseAuthClient> m_auth;
  QString m_token;
  std::unique_ptr<services::ApiClient> m_client;
};

// Deploys "claw-<index>" at the provider on a cx23 in nbg1, installed by npm: its id, empty when
// the deployment failed.
QCoro::Task<QString> deployClaw(services::ApiClient &client, int index, QString provider);

} // namespace trelmane::bench

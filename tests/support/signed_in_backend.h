// The backend stand-in in-process, and a user of the account-service emulator whose ID tokens
// it accepts. Tests that use it link trelmane_backend_standin.
#pragma once

#include "account_emulator.h"
#include "backend_server.h"
#include "coro_test.h"
#include "memory_secure_store.h"

#include <memory>

namespace trelmane::test {

struct SignedInBackend {
  SignedInBackend()
  {
    tools::BackendSettings settings;
    settings.idTokens.projectId = emulatorOptions().projectId;
    settings.idTokens.identityToolkitBase = emulatorSettings().identityToolkitBase;
    settings.idTokens.apiKey = emulatorOptions().apiKey;
    server = std::make_unique<tools::BackendServer>(settings);
    server->listen();
  }

  // A fresh anonymous user's ID token; the user's identifier is then in uid.
  QString signIn()
  {
    auth = std::make_unique<platform::FirebaseAuthClient>(emulatorSettings(),
                                                          [this]() -> platform::SecureStore & { return store; });
    runTask(auth->initialize(emulatorOptions()));
    const auto user = runTask(auth->signInAnonymously());
    uid = user.value ? user.value->uid : QString();
    const auto token = runTask(auth->getIdToken(false));
    return token.value.value_or(QString());
  }

  MemorySecureStore store;
  std::unique_ptr<platform::FirebaseAuthClient> auth;
  std::unique_ptr<tools::BackendServer> server;
  QString uid;
};

} // namespace trelmane::test

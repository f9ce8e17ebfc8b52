// The backend stand-in in-process with a user of the account-service emulator, and a loopback
// responder of the test's own for replies the stand-in would never send (out of order, say).
#pragma once

#include "backend_server.h"
#include "loopback_http_server.h"
#include "memory_secure_store.h"

#include <trelmane/platform/firebase_auth_client.h>

#include <functional>
#include <memory>

namespace trelmane::test {

struct Backend {
  // With demoFleet, each user starts with the demo fleet.
  explicit Backend(bool demoFleet = false);

  // A fresh anonymous user's ID token; `auth` is then signed in as that user.
  QString signIn();

  MemorySecureStore store;
  std::unique_ptr<platform::FirebaseAuthClient> auth;
  std::unique_ptr<tools::BackendServer> server;
  QString uid;
};

// Answers every request with what the test set, after the delay it set, and keeps what it
// received.
class Responder
{
public:
  Responder();

  std::function<tools::HttpResponse(const tools::HttpRequest &)> answer;
  // Milliseconds to wait before the answer to the request, by its place in arrival order.
  std::function<int(int request)> delayMs;
  QList<tools::HttpRequest> received;
  int answered = 0;
  tools::LoopbackHttpServer server;
};

} // namespace trelmane::test

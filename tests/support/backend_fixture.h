// The backend stand-in in-process with a user of the account-service emulator, and a loopback
// responder of the test's own for replies the stand-in would never send (out of order, say).
#pragma once

#include "backend_server.h"
#include "loopback_http_server.h"
#include "memory_secure_store.h"
#include "services/api_client.h"

#include <trelmane/platform/firebase_auth_client.h>

#include <functional>
#include <memory>

namespace trelmane::test {

struct Backend {
  // With demoFleet, each user starts with the demo fleet.
  explicit Backend(bool demoFleet = false);

  // A fresh anonymous user's ID token; `auth` is then signed in as that user.
  QString signIn();
  // signIn(), then a client with that user's token (empty when the sign-in failed) on the stand-in,
  // where the app's backend address now points too. The client keeps the time-outs set before.
  std::unique_ptr<services::ApiClient> signedInClient();
  // The stand-in as a test function starts from: the user holds these claws, no faults are set,
  // and claws made from now on are provisioned the default way.
  void reset(QList<QJsonObject> claws = {});
  // The users the stand-in named for each fleet load (GET /claws) it received, in order; empty
  // for one whose token it did not accept.
  QStringList fleetRequestsBy() const;

  MemorySecureStore store;
  std::unique_ptr<platform::FirebaseAuthClient> auth;
  std::unique_ptr<tools::BackendServer> server;
  QString uid;
};

// The ID of a claw the stand-in has just begun to provision for the client's user (by npm on a
// Hetzner cx23 in nbg1), or empty when the deployment was not accepted.
QString deploy(services::ApiClient &client, const char *name = "Ada");
// What a claw's provisioning log says, line by line.
QStringList logMessages(const models::ProvisionProgress &progress);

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

// A stand-in of the account service's calls for what the emulator cannot be made to do: gzip
// replies, refusals and outages on demand, tokens that differ on every refresh, and a clock
// the test moves. Counts the calls it answers.
#pragma once

#include "loopback_http_server.h"

#include <trelmane/platform/firebase_auth_client.h>

#include <QDateTime>

namespace trelmane::test {

class FakeAccountService
{
public:
  FakeAccountService();

  // Client settings pointed at this service, judging expiry by *clock.
  platform::FirebaseAuthSettings settings(QDateTime *clock) const;

  bool gzip = false;
  // Replies end in this many spaces: still JSON, and as large as wanted once inflated.
  qsizetype padding = 0;
  // Refreshes answer with this status and body when it is not 200.
  int refreshStatus = 200;
  QByteArray refreshError;
  int signUps = 0;
  int refreshes = 0;

private:
  tools::HttpResponse reply(int status, const QJsonObject &body) const;
  tools::HttpResponse answer(const tools::HttpRequest &request);
  tools::LoopbackHttpServer m_server;
};

QByteArray gzipped(const QByteArray &data);

} // namespace trelmane::test

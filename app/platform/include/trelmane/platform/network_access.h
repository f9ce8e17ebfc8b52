// Every QNetworkAccessManager of the program comes from here, with one policy: a redirect is
// followed only where it is no less safe (never from https to http), or not at all; no cookie is
// kept or sent, since every peer knows the program by the headers it is given. What differs
// between callers (whether to follow a redirect, how long a transfer may stall) is theirs to say.
#pragma once

#include "trelmane/platform/export.h"

#include <chrono>

class QNetworkAccessManager;
class QObject;

namespace trelmane::platform {

struct NetworkAccess {
  enum class Redirects {
    FollowSafe, // followed unless it goes from https to http
    None,       // the redirect is the answer, as it was sent
  };
  Redirects redirects = Redirects::FollowSafe;
  // Without a byte moving for this long a transfer fails (connecting included); zero: no limit.
  std::chrono::milliseconds transferTimeout{0};
};

TRELMANE_PLATFORM_EXPORT QNetworkAccessManager *newNetworkAccess(NetworkAccess access, QObject *parent = nullptr);

} // namespace trelmane::platform

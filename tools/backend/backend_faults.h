// What the backend stand-in can be switched to do wrong, the same way on every route: tests
// switch faults on in-process, and `trelmane-backend --fault ROUTE=KIND` for the demo's screens.
#pragma once

#include "loopback_http_server.h"

#include <QJsonValue>
#include <QString>

#include <optional>

namespace trelmane::tools {

// What a request meets instead of (or on top of) its normal answer.
struct BackendFault {
  // Answer with this status (5xx, 401, ...) and a JSON failure body, before the token is
  // checked and before the route runs.
  int status = 0;
  // Wait this long before doing anything else.
  int delayMs = 0;
  // Send the answer as text/plain.
  bool textContentType = false;
  // Send a body that is not valid JSON, with a JSON content type.
  bool malformedBody = false;
  // The route runs, and its answer goes out with only the first half of its body before the
  // connection closes: a request carried out (a 2xx for a deployment) whose answer cannot be
  // read.
  bool cutBody = false;
  // The route runs, and the connection closes without an answer: the request may have been
  // carried out, and the caller cannot know.
  bool dropConnection = false;
  // Send the answer with "data": null.
  bool nullData = false;
  // Break the route's record with a member of the wrong type (a claw's "cpu" or a progress
  // report's "percentComplete" as a fraction, a mount's "mounted" as text, ...). Routes whose
  // answer holds no record answer as usual.
  bool malformedRecord = false;
  // Which element of a list is broken, from 0; a list without it answers as usual.
  int malformedElement = 0;
};

// The route every request matches in BackendServer::setFault.
inline constexpr QLatin1StringView kEveryRoute{"*"};

// The answer as the fault makes it; `route` is the matched pattern, or empty.
HttpResponse faultyResponse(const QString &route, int status, const QJsonValue &body, const BackendFault &fault);

// "ROUTE=KIND[,KIND...]" of the command line, ROUTE as in setFault ("GET /claws", "*") and
// each KIND one of: a status (500, 401, ...), delay:MS, text, not-json, null-data,
// malformed-record[:N] (N: the list element broken, from 0), cut-body, drop. Absent, with the
// reason in `why`, when it does not read.
std::optional<std::pair<QString, BackendFault>> parseFault(const QString &text, QString *why);

} // namespace trelmane::tools

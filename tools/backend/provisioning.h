// How the backend stand-in provisions a claw: eight steps from "server_creating" to "ready",
// advanced one per progress poll (tests: deterministic) or one per period of time (the demo),
// ending in a running claw with its address, hosted subdomain and gateway token, or in one of
// the two failure forms (a failed step with isFailed, or the "failed" step itself).
#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace trelmane::tools {

struct UserState;

enum class ProvisioningOutcome {
  completes,
  // isFailed on the failing step, with an error message.
  failsAtStep,
  // The report moves to the "failed" step (order 0), with an error message.
  failsOnFailedStep,
};

struct ProvisioningSettings {
  // 0: one step per progress poll; otherwise one step every stepMs.
  int stepMs = 0;
  ProvisioningOutcome outcome = ProvisioningOutcome::completes;
  // The order of the step a failing provisioning breaks at (1 to 7).
  int failAtStep = 5;
  // The gateway token a provisioned claw gets (a gateway stand-in's); empty: a random one.
  QString gatewayToken{};
};

// One claw's provisioning, with the settings of the moment it began.
struct Provisioning {
  ProvisioningSettings settings;
  QDateTime startedAt;
  int polls = 0;
  int order = 1; // the step reached
  bool complete = false;
  bool failed = false;
};

// Begins provisioning the claw (a new claw, or one found configuring without a record).
void startProvisioning(UserState &state, const QString &clawId);
// Moves the claw's provisioning on (a poll counts one step when stepping per poll) and writes
// its outcome into the claw record once it ends.
void advanceProvisioning(UserState &state, const QString &clawId, bool polled);
// The progress report of the claw as it stands.
QJsonObject provisionReport(const UserState &state, const QString &clawId);
// The claw's log as the backend holds it: the lines uploaded for it, then its own.
QJsonArray provisionLog(const UserState &state, const QString &clawId);

} // namespace trelmane::tools

/*
 * Fills a user's state with six sample claws for demos. claw() builds each base record with a
 * fresh id, provisioned() adds the fields a finished provisioning would write, and deployLines()
 * supplies the uploaded deployment log lines. provisioningAt() back-dates a provisioning run so
 * that advanceProvisioning's clock arithmetic places a claw on the intended step at once.
 * seedDemoFleet clears the claws, runs and logs before inserting the new ones, so no run or log is
 * left keyed by a claw that was replaced.
 */
#include "demo_fleet.h"

#include "backend_state.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace trelmane::tools {
namespace {

// Long enough that the provisioning claw stays on its step for a whole demo.
constexpr int kDemoStepMs = 15 * 60 * 1000;

QString daysAgo(int days)
{
  // The offset is negated so the timestamp moves into the past; an age of 0 gives the current
  // time.
  return QDateTime::currentDateTimeUtc().addDays(-days).toString(Qt::ISODateWithMs);
}

QJsonObject claw(const QString &name, const QString &provider, const QString &status, const QString &plan,
                 const QString &region, int cpu, int memory, int storage, int age)
{
  // Each call draws a new id from newId(), so reseeding a user gives every claw a different id.
  return {{u"id"_s, newId()},        {u"name"_s, name},
          {u"provider"_s, provider}, {u"status"_s, status},
          {u"planId"_s, plan},       {u"location"_s, region},
          {u"cpu"_s, cpu},           {u"memory"_s, memory},
          {u"storage"_s, storage},   {u"createdAt"_s, daysAgo(age)}};
}

// What a claw that finished provisioning has.
void provisioned(QJsonObject &claw, int host, const QString &gatewayToken)
{
  // 24 random bytes hex-encode to a 48-character token, which is used only when `gatewayToken` is
  // empty.
  QByteArray token(24, Qt::Uninitialized);
  QRandomGenerator::system()->generate(token.begin(), token.end());
  claw.insert(u"ip"_s, u"203.0.113.%1"_s.arg(host));
  claw.insert(u"subdomain"_s, u"claw-"_s + claw.value("id"_L1).toString().left(8));
  claw.insert(u"gatewayToken"_s, gatewayToken.isEmpty() ? QString::fromLatin1(token.toHex()) : gatewayToken);
  claw.insert(u"gatewayReady"_s, true);
  claw.insert(u"sslReady"_s, true);
}

// The lines the application uploads when it sends a deployment.
QJsonArray deployLines(const QString &name, const QString &provider, const QString &plan)
{
  // Both lines are stamped 40 minutes back, which is 2400 seconds before now.
  const QString started = QDateTime::currentDateTimeUtc().addSecs(-40 * 60).toString(Qt::ISODateWithMs);
  return {
      QJsonObject{{u"timestamp"_s, started},
                  {u"level"_s, u"info"_s},
                  {u"message"_s, u"Deploying %1 on %2 (%3)"_s.arg(name, provider, plan)}},
      QJsonObject{{u"timestamp"_s, started}, {u"level"_s, u"info"_s}, {u"message"_s, u"Deployment request sent"_s}}};
}

// A provisioning that began `stepsDone` steps ago and moves on one step per kDemoStepMs.
Provisioning provisioningAt(int stepsDone, ProvisioningOutcome outcome)
{
  Provisioning run;
  run.settings.stepMs = kDemoStepMs;
  run.settings.outcome = outcome;
  // With a failing outcome, the run breaks on the step after the ones already done. With
  // `completes`, advanceProvisioning ignores this field.
  run.settings.failAtStep = stepsDone + 1;
  // The start is pushed back by stepsDone steps plus one minute, so the timed formula in
  // advanceProvisioning lands on stepsDone + 1. For example, with 3 steps done, 2760000 ms have
  // elapsed, and 1 + 2760000 / 900000 gives 4, which matches `order`.
  run.startedAt = QDateTime::currentDateTimeUtc().addMSecs(-qint64(stepsDone) * kDemoStepMs - 60 * 1000);
  run.order = stepsDone + 1;
  return run;
}

} // namespace

void seedDemoFleet(UserState &state, const QString &gatewayToken)
{
  // Only the claws, runs and logs are reset; other per-user maps such as mounts keep their
  // entries.
  state.claws.clear();
  state.provisioning.clear();
  state.provisionLogs.clear();

  QJsonObject atlas = claw(u"atlas-research"_s, u"hetzner"_s, u"running"_s, u"cx33"_s, u"nbg1"_s, 4, 8, 80, 21);
  provisioned(atlas, 24, gatewayToken);
  atlas.insert(u"storageMountEnabled"_s, true);
  QJsonObject orion = claw(u"orion-support"_s, u"aws"_s, u"running"_s, u"t3.medium"_s, u"us-east-1"_s, 2, 4, 30, 9);
  provisioned(orion, 87, gatewayToken);
  QJsonObject scribe = claw(u"scribe"_s, u"vultr"_s, u"stopped"_s, u"vc2-2c-4gb"_s, u"ewr"_s, 2, 4, 80, 34);
  provisioned(scribe, 141, gatewayToken);
  QJsonObject nova =
      claw(u"nova-assistant"_s, u"flyio"_s, u"configuring"_s, u"performance-2x"_s, u"iad"_s, 2, 4, 10, 0);
  QJsonObject ember = claw(u"ember-dev"_s, u"digitalocean"_s, u"error"_s, u"s-2vcpu-4gb"_s, u"fra1"_s, 2, 4, 80, 2);
  // A status this version of the application does not know reads as unknown.
  QJsonObject kestrel = claw(u"kestrel"_s, u"gcp"_s, u"suspended"_s, u"e2-medium"_s, u"us-central1-a"_s, 2, 4, 20, 60);

  // The position in this list sets the order in which GET /claws lists the claws, whatever order
  // they were built in.
  state.claws = {atlas, nova, orion, scribe, ember, kestrel};
  const QString novaId = nova.value("id"_L1).toString();
  const QString emberId = ember.value("id"_L1).toString();
  // This run starts on step 4 of 8 with the `completes` outcome, so at fifteen minutes per step it
  // reaches the last step roughly an hour later.
  state.provisioning.insert(novaId, provisioningAt(3, ProvisioningOutcome::completes));
  state.provisionLogs.insert(novaId, deployLines(u"nova-assistant"_s, u"flyio"_s, u"performance-2x"_s));
  // The failed flag is set directly, so advanceProvisioning returns early for this run. Its report
  // shows a failure on step 5, the claw's record already says "error", and finish() never runs for
  // it.
  Provisioning failed = provisioningAt(4, ProvisioningOutcome::failsAtStep);
  failed.failed = true;
  state.provisioning.insert(emberId, failed);
  state.provisionLogs.insert(emberId, deployLines(u"ember-dev"_s, u"digitalocean"_s, u"s-2vcpu-4gb"_s));
}

} // namespace trelmane::tools

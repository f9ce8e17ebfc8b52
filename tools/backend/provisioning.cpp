/*
 * Simulates provisioning a claw through an eight-step table. startProvisioning records one run per
 * claw, holding a copy of the server's settings and the start time. advanceProvisioning moves the
 * run's step, either by elapsed time or by one step per progress poll. Once a run completes or
 * fails, finish() writes the final status and connection fields into the claw's record.
 * provisionReport and provisionLog read the same run and merge the uploaded log lines with lines
 * generated from the run's current step.
 */
#include "provisioning.h"

#include "backend_state.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace trelmane::tools {
namespace {

// Steps are numbered 1 to 8, and reaching step 8 is what marks a run complete.
constexpr int kSteps = 8;

struct Step {
  const char *key;
  const char *label;
};

constexpr Step kStepTable[kSteps] = {
    {"server_creating", "Creating VPS instance"},      {"server_booting", "Booting server"},
    {"installing_nodejs", "Installing Node.js 22"},    {"installing_openclaw", "Installing OpenClaw"},
    {"configuring_nginx", "Configuring Nginx"},        {"configuring_firewall", "Configuring firewall"},
    {"starting_gateway", "Starting OpenClaw gateway"}, {"ready", "Ready"},
};

// `order` is 1-based, so errorMessage(5) names the fifth step's label in lower case.
QString errorMessage(int order)
{
  return u"Provisioning failed while %1"_s.arg(QString::fromLatin1(kStepTable[order - 1].label).toLower());
}

QJsonObject line(const Provisioning &run, int second, const QString &level, const QString &message,
                 const char *step = nullptr)
{
  // The timestamps are computed, not recorded: step n is stamped n seconds after the run's start,
  // however long it really took.
  QJsonObject entry{{u"timestamp"_s, run.startedAt.addSecs(second).toString(Qt::ISODateWithMs)},
                    {u"level"_s, level},
                    {u"message"_s, message}};
  if (step)
    entry.insert(u"step"_s, QString::fromLatin1(step));
  return entry;
}

// The stand-in's own lines: one per step begun, then how it ended.
QJsonArray ownLines(const Provisioning &run)
{
  QJsonArray lines;
  // The lines are rebuilt from `order` on every call, so the same run state always yields the same
  // lines.
  for (int order = 1; order <= run.order; ++order)
    lines.append(
        line(run, order, u"step"_s, QString::fromLatin1(kStepTable[order - 1].label), kStepTable[order - 1].key));
  if (run.complete)
    lines.append(line(run, run.order, u"success"_s, u"OpenClaw gateway is ready"_s));
  if (run.failed)
    lines.append(line(run, run.order, u"error"_s, errorMessage(run.order)));
  return lines;
}

// Only each entry's message is kept, one per line; an entry without a message contributes an empty
// line.
QString text(const QJsonArray &lines)
{
  QStringList texts;
  for (const QJsonValue &entry : lines)
    texts.append(entry.toObject().value("message"_L1).toString());
  return texts.join(u'\n');
}

QString randomHex(int bytes)
{
  QByteArray random(bytes, Qt::Uninitialized);
  QRandomGenerator::system()->generate(random.begin(), random.end());
  return QString::fromLatin1(random.toHex());
}

// What a provisioned claw has: an address, a hosted subdomain, a gateway token, readiness.
void finish(UserState &state, const QString &clawId, const Provisioning &run)
{
  QJsonObject &claw = state.claws[state.clawIndex(clawId)];
  if (run.failed) {
    claw.insert(u"status"_s, u"error"_s);
    return;
  }
  // The upper bound is exclusive, so the host number ranges from 1 to 254.
  const quint32 host = QRandomGenerator::global()->bounded(1, 255);
  claw.insert(u"status"_s, u"running"_s);
  claw.insert(u"ip"_s, u"203.0.113.%1"_s.arg(host));
  claw.insert(u"subdomain"_s, u"claw-"_s + clawId.left(8));
  claw.insert(u"gatewayToken"_s, run.settings.gatewayToken.isEmpty() ? randomHex(24) : run.settings.gatewayToken);
  claw.insert(u"gatewayReady"_s, true);
  claw.insert(u"sslReady"_s, true);
  // The mount flag follows whether the create request named a storage remote.
  claw.insert(u"storageMountEnabled"_s, claw.contains("storageConfigId"_L1));
}

} // namespace

void startProvisioning(UserState &state, const QString &clawId)
{
  // The settings are copied in here, so later changes to the server's settings leave a started run
  // as it is. Starting again for the same id replaces the earlier run and restarts its clock.
  state.provisioning.insert(clawId, Provisioning{state.provisioningSettings, QDateTime::currentDateTimeUtc()});
}

void advanceProvisioning(UserState &state, const QString &clawId, bool polled)
{
  auto run = state.provisioning.find(clawId);
  // A finished run is frozen, which makes finish() run only once per run.
  if (run == state.provisioning.end() || run->complete || run->failed)
    return;
  const ProvisioningSettings &settings = run->settings;
  if (settings.stepMs > 0) {
    const qint64 elapsed = run->startedAt.msecsTo(QDateTime::currentDateTimeUtc());
    // In timed mode the step is 1 + elapsed / stepMs, capped at 8. For example, with stepMs 5000
    // and 12 seconds elapsed, this gives 1 + 2 = 3.
    run->order = int(qMin<qint64>(kSteps, 1 + elapsed / settings.stepMs));
  } else if (polled) {
    // In poll mode only progress polls count: the first poll gives step 1, and the listing's
    // unpolled calls leave the step unchanged.
    run->order = qMin(kSteps, ++run->polls);
  }
  // An order that jumped past the failing step in a single read is pulled back to it, so a failed
  // run always stops on failAtStep.
  if (settings.outcome != ProvisioningOutcome::completes && run->order >= settings.failAtStep) {
    run->order = settings.failAtStep;
    run->failed = true;
  } else if (run->order == kSteps) {
    run->complete = true;
  }
  if (run->complete || run->failed)
    finish(state, clawId, *run);
}

QJsonObject provisionReport(const UserState &state, const QString &clawId)
{
  const QJsonArray log = provisionLog(state, clawId);
  const auto run = state.provisioning.constFind(clawId);
  const bool known = run != state.provisioning.cend();
  // A claw the stand-in never provisioned (seeded running, say) reports as provisioned.
  const int order = known ? run->order : kSteps;
  const bool failed = known && run->failed;
  // Only `failsOnFailedStep` reports the step key "failed" with order 0; `failsAtStep` keeps the
  // real step in its report.
  const bool onFailedStep = failed && run->settings.outcome == ProvisioningOutcome::failsOnFailedStep;
  QJsonObject report{{u"clawId"_s, clawId},
                     {u"status"_s, state.claws[state.clawIndex(clawId)].value("status"_L1)},
                     {u"currentStep"_s, onFailedStep ? u"failed"_s : QString::fromLatin1(kStepTable[order - 1].key)},
                     {u"currentStepOrder"_s, onFailedStep ? 0 : order},
                     {u"totalSteps"_s, kSteps},
                     {u"percentComplete"_s, (order * 100 + kSteps / 2) / kSteps},
                     {u"logs"_s, text(log)},
                     {u"isComplete"_s, !known || run->complete},
                     {u"isFailed"_s, failed},
                     {u"logEntries"_s, log},
                     {u"rawLogs"_s, text(log)}};
  if (failed)
    report.insert(u"errorMessage"_s, errorMessage(order));
  return report;
}

QJsonArray provisionLog(const UserState &state, const QString &clawId)
{
  QJsonArray log = state.provisionLogs.value(clawId);
  if (const auto run = state.provisioning.constFind(clawId); run != state.provisioning.cend()) {
    for (const QJsonValue &entry : ownLines(*run))
      log.append(entry);
  }
  return log;
}

} // namespace trelmane::tools

/*
 * Maps each ProvisionStep to its wire key, label key and position through one table, and reads the
 * backend's progress report and log lines with JsonFields, filling defaults for absent members.
 * row() indexes that table by the enum's underlying value, so key(), labelKey(), order() and
 * text() all depend on its rows staying in enum order. allSteps() derives each status from
 * currentStepOrder and isFailed alone and does not consult currentStep.
 */
#include "models/provision_progress.h"

#include "models/json_fields.h"

#include <QDateTime>
#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace trelmane::models {
namespace {

struct StepRow {
  ProvisionStep step;
  QLatin1StringView name;
  QLatin1StringView key;
  int order;
};

// Row i must describe enum value i. The failed row has order 0, so allSteps() leaves it out.
constexpr StepRow kSteps[] = {
    {ProvisionStep::serverCreating, "serverCreating"_L1, "server_creating"_L1, 1},
    {ProvisionStep::serverBooting, "serverBooting"_L1, "server_booting"_L1, 2},
    {ProvisionStep::installingNodejs, "installingNodejs"_L1, "installing_nodejs"_L1, 3},
    {ProvisionStep::installingOpenclaw, "installingOpenclaw"_L1, "installing_openclaw"_L1, 4},
    {ProvisionStep::configuringNginx, "configuringNginx"_L1, "configuring_nginx"_L1, 5},
    {ProvisionStep::configuringFirewall, "configuringFirewall"_L1, "configuring_firewall"_L1, 6},
    {ProvisionStep::startingGateway, "startingGateway"_L1, "starting_gateway"_L1, 7},
    {ProvisionStep::ready, "ready"_L1, "ready"_L1, 8},
    {ProvisionStep::failed, "failed"_L1, "failed"_L1, 0},
};

const StepRow &row(ProvisionStep step)
{
  // ready, value 7, gives kSteps[7] and order 8.
  return kSteps[int(step)];
}

} // namespace

namespace provision_step {

QString key(ProvisionStep step)
{
  return row(step).key;
}

QString labelKey(ProvisionStep step)
{
  // serverBooting gives provision.step.serverBooting.
  return "provision.step."_L1 + row(step).name;
}

int order(ProvisionStep step)
{
  return row(step).order;
}

// Compared exactly against the wire keys: "Server_Creating", an unknown text or an absent member
// gives serverCreating, and "failed" gives failed.
ProvisionStep fromString(const std::optional<QString> &text)
{
  if (text) {
    for (const StepRow &each : kSteps) {
      if (*text == each.key)
        return each.step;
    }
  }
  return ProvisionStep::serverCreating;
}

QString text(ProvisionStep step)
{
  return "ProvisionStep."_L1 + row(step).name;
}

} // namespace provision_step

LogEntry LogEntry::fromJson(const QJsonObject &json)
{
  const JsonFields fields(json, "log entry");
  // Only checked: the step a line belongs to is not kept.
  fields.text("step"_L1);
  LogEntry entry;
  const std::optional<QString> timestamp = fields.text("timestamp"_L1);
  // The fallback uses the same local, zone-less millisecond format as localTimeText.
  entry.timestamp = timestamp ? *timestamp : QDateTime::currentDateTime().toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s);
  // An absent level keeps the member's default, info.
  entry.level = fields.text("level"_L1).value_or(entry.level);
  entry.message = fields.text("message"_L1).value_or(QString());
  return entry;
}

core::OrderedJson LogEntry::toJson() const
{
  return core::OrderedJson::object({{u"timestamp"_s, timestamp}, {u"level"_s, level}, {u"message"_s, message}});
}

ProvisionProgress ProvisionProgress::fromJson(const QJsonObject &json)
{
  const JsonFields fields(json, "provision progress");
  ProvisionProgress progress;
  progress.currentStep = provision_step::fromString(fields.text("currentStep"_L1));
  // The defaults match the struct's own initial values: step order 1 of 8, at 0 percent.
  progress.currentStepOrder = fields.integer("currentStepOrder"_L1).value_or(1);
  progress.totalSteps = fields.integer("totalSteps"_L1).value_or(8);
  progress.percentComplete = fields.integer("percentComplete"_L1).value_or(0);
  progress.logs = fields.text("logs"_L1).value_or(QString());
  progress.isComplete = fields.boolean("isComplete"_L1).value_or(false);
  progress.isFailed = fields.boolean("isFailed"_L1).value_or(false);
  progress.errorMessage = fields.text("errorMessage"_L1);
  if (const std::optional<QJsonArray> entries = fields.list("logEntries"_L1)) {
    progress.logEntries.reserve(entries->size());
    for (const QJsonValue &entry : *entries) {
      // One non-object element fails the whole report, as does any bad member inside an entry.
      if (!entry.isObject())
        fields.fail("logEntries"_L1, "a list of objects");
      progress.logEntries.append(LogEntry::fromJson(entry.toObject()));
    }
  }
  progress.rawLogs = fields.text("rawLogs"_L1).value_or(QString());
  return progress;
}

QList<ProvisionStepStatus> ProvisionProgress::allSteps() const
{
  QList<ProvisionStepStatus> steps;
  for (const StepRow &each : kSteps) {
    if (each.order < 1)
      continue;
    StepStatus status = StepStatus::pending;
    // With currentStepOrder 3, steps 1 and 2 are completed, step 3 is in progress (failed when
    // isFailed), and steps 4 to 8 are pending. An order of 9 or more marks all eight completed.
    if (each.order < currentStepOrder)
      status = StepStatus::completed;
    else if (each.order == currentStepOrder)
      status = isFailed ? StepStatus::failed : StepStatus::inProgress;
    steps.append({each.step, status});
  }
  return steps;
}

QString ProvisionProgress::toString() const
{
  return u"ProvisionProgress(step: %1, %2%, complete: %3, logs: %4)"_s.arg(
      provision_step::labelKey(currentStep), QString::number(percentComplete), isComplete ? u"true"_s : u"false"_s,
      QString::number(logEntries.size()));
}

QDebug operator<<(QDebug debug, const ProvisionProgress &progress)
{
  // The saver restores the stream's quoting after noquote, so later output to the same stream is
  // unaffected.
  const QDebugStateSaver saver(debug);
  debug.noquote() << progress.toString();
  return debug;
}

} // namespace trelmane::models

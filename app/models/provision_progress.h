// A claw's provisioning as the backend reports it: eight steps, a percentage and a log.
#pragma once

#include "core/ordered_json.h"

#include <QDebug>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace trelmane::models {

// In the backend's order; `failed` (order 0) is the report of a provisioning that broke.
enum class ProvisionStep {
  serverCreating,
  serverBooting,
  installingNodejs,
  installingOpenclaw,
  configuringNginx,
  configuringFirewall,
  startingGateway,
  ready,
  failed,
};

namespace provision_step {
// The wire text ("server_creating"), the label's localisation key and the place in the order.
QString key(ProvisionStep step);
QString labelKey(ProvisionStep step);
int order(ProvisionStep step);
// The step whose key is exactly the text; serverCreating for anything else.
ProvisionStep fromString(const std::optional<QString> &text);
// "ProvisionStep.serverCreating", for log lines.
QString text(ProvisionStep step);
} // namespace provision_step

enum class StepStatus { pending, inProgress, completed, failed };

struct ProvisionStepStatus {
  ProvisionStep step;
  StepStatus status;
  friend bool operator==(const ProvisionStepStatus &, const ProvisionStepStatus &) = default;
};

struct LogEntry {
  QString timestamp; // as received
  QString level = QStringLiteral("info");
  QString message;

  // A missing timestamp is the reading time (local, without zone). Throws RecordError.
  static LogEntry fromJson(const QJsonObject &json);
  // "timestamp", "level", "message", in this order.
  core::OrderedJson toJson() const;
  friend bool operator==(const LogEntry &, const LogEntry &) = default;
};

struct ProvisionProgress {
  ProvisionStep currentStep = ProvisionStep::serverCreating;
  qint64 currentStepOrder = 1;
  qint64 totalSteps = 8;
  qint64 percentComplete = 0;
  QString logs;
  bool isComplete = false;
  bool isFailed = false;
  std::optional<QString> errorMessage;
  QList<LogEntry> logEntries;
  QString rawLogs;

  // Throws RecordError for a member of the wrong type.
  static ProvisionProgress fromJson(const QJsonObject &json);
  // The eight real steps with their status against currentStepOrder.
  QList<ProvisionStepStatus> allSteps() const;
  bool isFinished() const { return isComplete || isFailed; }
  // "ProvisionProgress(step: …, 40%, complete: false, logs: 3)"; holds no log text.
  QString toString() const;
};

QDebug operator<<(QDebug debug, const ProvisionProgress &progress);

} // namespace trelmane::models

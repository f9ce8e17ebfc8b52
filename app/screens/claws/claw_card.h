// What one claw card shows, worked out from the claw, its provisioning progress, the AI
// configuration and the mounting flag: every text, colour, flag and row the card's QML binds.
// A value: the list model compares the old and new card to report only cards that changed.
#pragma once

#include "models/claw.h"
#include "models/provision_progress.h"
#include "providers/ai_model_provider.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace trelmane::screens {

struct ClawCard {
  Q_GADGET
  Q_PROPERTY(QString clawId MEMBER clawId CONSTANT)
  Q_PROPERTY(QString name MEMBER name CONSTANT)
  Q_PROPERTY(QString plan MEMBER plan CONSTANT)
  Q_PROPERTY(QString status MEMBER status CONSTANT)
  Q_PROPERTY(QColor providerColor MEMBER providerColor CONSTANT)
  Q_PROPERTY(QString providerLogo MEMBER providerLogo CONSTANT)
  Q_PROPERTY(bool provisioning MEMBER provisioning CONSTANT)
  Q_PROPERTY(QString cpuText MEMBER cpuText CONSTANT)
  Q_PROPERTY(QString memoryText MEMBER memoryText CONSTANT)
  Q_PROPERTY(QString storageText MEMBER storageText CONSTANT)
  Q_PROPERTY(bool modelConfigured MEMBER modelConfigured CONSTANT)
  Q_PROPERTY(QString modelText MEMBER modelText CONSTANT)
  Q_PROPERTY(QColor modelColor MEMBER modelColor CONSTANT)
  Q_PROPERTY(bool customModel MEMBER customModel CONSTANT)
  Q_PROPERTY(bool showApply MEMBER showApply CONSTANT)
  Q_PROPERTY(bool syncing MEMBER syncing CONSTANT)
  Q_PROPERTY(QString applyText MEMBER applyText CONSTANT)
  Q_PROPERTY(QVariantList addresses MEMBER addresses CONSTANT)
  Q_PROPERTY(bool showStorage MEMBER showStorage CONSTANT)
  Q_PROPERTY(bool mounted MEMBER mounted CONSTANT)
  Q_PROPERTY(bool mounting MEMBER mounting CONSTANT)
  Q_PROPERTY(bool canStart MEMBER canStart CONSTANT)
  Q_PROPERTY(bool canStop MEMBER canStop CONSTANT)
  Q_PROPERTY(bool starting MEMBER starting CONSTANT)
  Q_PROPERTY(bool stopping MEMBER stopping CONSTANT)
  Q_PROPERTY(QString startText MEMBER startText CONSTANT)
  Q_PROPERTY(QString stopText MEMBER stopText CONSTANT)
  Q_PROPERTY(bool deployFailed MEMBER deployFailed CONSTANT)
  Q_PROPERTY(QString failureReason MEMBER failureReason CONSTANT)
  Q_PROPERTY(bool hasProgress MEMBER hasProgress CONSTANT)
  Q_PROPERTY(int percent MEMBER percent CONSTANT)
  Q_PROPERTY(QString percentText MEMBER percentText CONSTANT)
  Q_PROPERTY(QString stepText MEMBER stepText CONSTANT)
  Q_PROPERTY(bool failed MEMBER failed CONSTANT)
  Q_PROPERTY(QStringList segments MEMBER segments CONSTANT)
  Q_PROPERTY(QString deployTime MEMBER deployTime CONSTANT)
  Q_PROPERTY(QStringList logLines MEMBER logLines CONSTANT)
  Q_PROPERTY(bool cancelling MEMBER cancelling CONSTANT)
  Q_PROPERTY(QString cancelText MEMBER cancelText CONSTANT)
  QML_VALUE_TYPE(clawCard)
public:
  QString clawId;
  QString name;
  QString plan;
  QString status;
  QColor providerColor;
  QString providerLogo; // its id in the logo set
  bool provisioning = false;
  // Normal body. A size nothing states is empty, and not shown.
  QString cpuText;
  QString memoryText;
  QString storageText;
  bool modelConfigured = false;
  QString modelText;
  QColor modelColor;
  bool customModel = false;
  bool showApply = false;
  bool syncing = false;
  QString applyText; // "Syncing..." while syncing
  // Each {label, text, highlighted}; acted on by row number.
  QVariantList addresses;
  bool showStorage = false;
  bool mounted = false;
  bool mounting = false;
  // Delete is offered by every normal body; Gateway beside Stop.
  bool canStart = false;
  bool canStop = false;
  // Its start or stop request is under way: the button shows it and takes no taps.
  bool starting = false;
  bool stopping = false;
  QString startText; // "Starting..." while starting
  QString stopText;
  // The deployment failed: the reason (empty when none is known) and, in logLines, the end of
  // its log stay on the card.
  bool deployFailed = false;
  QString failureReason;
  // Provisioning view.
  bool hasProgress = false;
  int percent = 0;
  QString percentText; // "50%"
  QString stepText;
  bool failed = false;
  // One per step: "done", "active" or "pending".
  QStringList segments;
  QString deployTime;   // empty without a creation time
  QStringList logLines; // the last five, marked; empty: "Collecting logs..."
  // The deletion that cancels the deployment is under way.
  bool cancelling = false;
  QString cancelText;

  friend bool operator==(const ClawCard &, const ClawCard &) = default;
};

struct ProviderLook {
  QColor color;
  QString logo; // the id in the logo set (ProviderLogos)
};

// What the user started on a card that is still under way.
struct CardActivity {
  bool mounting = false;   // a mount or unmount of its storage
  bool cancelling = false; // the deletion that cancels its deployment
  bool starting = false;   // its start request
  bool stopping = false;   // its stop request
};

// The provider's colour and logo; the fallback for an identifier outside the table.
ProviderLook providerLook(const QString &provider);
QColor aiProviderColor(models::AIProvider provider);

// A progress being worked on, or a claw the backend still reports as configuring and whose
// progress has not said it failed.
bool isProvisioning(const models::Claw &claw, const models::ProvisionProgress *progress);
// The status the badge shows: a failed provisioning is an error at once, before the fleet's
// reload brings the backend's word for it.
models::ClawStatus shownStatus(const models::Claw &claw, const models::ProvisionProgress *progress);
// "2 vCPUs", "0.5 vCPUs"; "16GB", "512MB"; "80GB": empty for a size nothing states.
QString cpuText(const models::ServerSize &size);
QString memoryText(const models::ServerSize &size);
QString storageText(const models::ServerSize &size);
// "{m} min {s} sec" or "{s} sec"; a time before `from` (clock skew) counts as none.
QString formatDuration(const QDateTime &from, const QDateTime &now);
// A log line's mark by level ("step", "success", "error", "warning", else the note).
QString logMark(const QString &level);
// The progress's entries (marked) or else its non-empty log lines, oldest first, the last
// `limit` of them (all with a negative limit).
QStringList logLines(const models::ProvisionProgress &progress, int limit);

ClawCard makeCard(const models::Claw &claw, const models::ProvisionProgress *progress,
                  const providers::AIConfigState &ai, CardActivity activity, const QDateTime &now);

} // namespace trelmane::screens

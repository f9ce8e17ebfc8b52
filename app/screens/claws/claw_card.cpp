/*
 * Builds the ClawCard value a card binds, from a claw, its provisioning progress, the AI
 * configuration and the user's actions under way, along with the text helpers the card uses.
 * makeCard chooses one of two bodies. While isProvisioning holds it fills only the progress view
 * and the cancel button, then returns. Otherwise it fills the sizes, a failed deployment's reason
 * and log, the model row, the address rows and the start, stop and storage controls. Texts come
 * from core::translated, with their placeholders replaced.
 */
#include "screens/claws/claw_card.h"

#include "core/app_localizations.h"
#include "screens/claws/claw_addresses.h"

#include <QHash>

#include <algorithm>

namespace trelmane::screens {
namespace {

// A failed step falls through to "pending", so the bar marks it as not reached; the failure itself
// shows through card.failed.
QString segment(models::StepStatus status)
{
  switch (status) {
  case models::StepStatus::completed: return QStringLiteral("done");
  case models::StepStatus::inProgress: return QStringLiteral("active");
  case models::StepStatus::pending:
  case models::StepStatus::failed: break;
  }
  return QStringLiteral("pending");
}

void fillProgress(ClawCard &card, const models::Claw &claw, const models::ProvisionProgress *progress,
                  const QDateTime &now)
{
  // The deploy time is filled even when no progress has arrived yet.
  if (claw.createdAt)
    card.deployTime =
        core::translated("card.deployTime").replace(QLatin1String("{time}"), formatDuration(*claw.createdAt, now));
  if (!progress)
    return;
  card.hasProgress = true;
  // The value is clamped as qint64 before it is narrowed, so a value of 130 shows as 100 and
  // "100%" instead of wrapping.
  card.percent = int(std::clamp<qint64>(progress->percentComplete, 0, 100));
  card.percentText = QString::number(card.percent) + QLatin1Char('%');
  card.failed = progress->isFailed;
  card.stepText = core::AppLocalizationsScope::instance().current()->translate(
      models::provision_step::labelKey(progress->currentStep));
  // One segment per step, in the order allSteps gives them.
  for (const models::ProvisionStepStatus &step : progress->allSteps())
    card.segments.append(segment(step.status));
  card.logLines = logLines(*progress, 5);
}

void fillModel(ClawCard &card, const models::Claw &claw, const providers::AIConfigState &ai)
{
  const models::AIProviderConfig *global = ai.activeConfig();
  card.modelConfigured = global && global->isConfigured();
  card.customModel = ai.getClawModel(claw.id).has_value();
  card.modelColor = aiProviderColor(ai.getEffectiveProvider(claw.id));
  // Without a configured global config, the row prompts the user to pick a model, even when the
  // claw has its own model.
  card.modelText = card.modelConfigured ? ai.getEffectiveModelName(claw.id) : core::translated("aiConfig.tapToSelect");
  const bool running = claw.status == models::ClawStatus::running;
  bool anyKey = false;
  for (const models::AIProviderConfig &config : ai.configs)
    anyKey = anyKey || config.hasApiKey();
  // Apply is offered only on a running claw, and only when at least one config holds an API key.
  card.showApply = running && anyKey;
  // A claw missing from syncingClaws counts as not syncing.
  card.syncing = ai.syncingClaws.value(claw.id, false);
  card.applyText = core::translated(card.syncing ? "aiConfig.syncing" : "aiConfig.applyToServer");
}

} // namespace

ProviderLook providerLook(const QString &provider)
{
  static const QHash<QString, QColor> colors{
      {QStringLiteral("hetzner"), QColor(0xFFDC2626)},
      {QStringLiteral("vultr"), QColor(0xFF0EA5E9)},
      {QStringLiteral("digitalocean"), QColor(0xFF2563EB)},
      {QStringLiteral("linode"), QColor(0xFF059669)},
      {QStringLiteral("ovhcloud"), QColor(0xFF1D4ED8)},
      {QStringLiteral("flyio"), QColor(0xFF7C3AED)},
      {QStringLiteral("railway"), QColor(0xFF9333EA)},
      {QStringLiteral("exedev"), QColor(0xFFD97706)},
      {QStringLiteral("render"), QColor(0xFF0D9488)},
      {QStringLiteral("northflank"), QColor(0xFF4F46E5)},
      {QStringLiteral("vercel-sandbox"), QColor(0xFF27272A)},
      {QStringLiteral("gcp"), QColor(0xFF3B82F6)},
      {QStringLiteral("aws"), QColor(0xFFF97316)},
      {QStringLiteral("azure"), QColor(0xFF2563EB)},
      {QStringLiteral("contabo"), QColor(0xFF1D4ED8)},
      {QStringLiteral("cloudflare-containers"), QColor(0xFFF48120)},
  };
  // The logo set is keyed by provider identifier.
  const auto known = colors.constFind(provider);
  // An identifier outside the table gets a fixed fallback colour and the "hetzner" logo id.
  if (known == colors.cend())
    return {QColor(0xFF6366F1), QStringLiteral("hetzner")};
  return {*known, provider};
}

QColor aiProviderColor(models::AIProvider provider)
{
  switch (provider) {
  case models::AIProvider::claude: return QColor(0xFFD4A574);
  case models::AIProvider::openai: return QColor(0xFF10A37F);
  case models::AIProvider::gemini: return QColor(0xFF4285F4);
  case models::AIProvider::other: break;
  }
  return QColor(0xFFFF6B35);
}

bool isProvisioning(const models::Claw &claw, const models::ProvisionProgress *progress)
{
  // A failed progress never counts, even when the backend still reports the claw as configuring.
  if (progress && progress->isFailed)
    return false;
  // For example, a claw with no progress and a configuring status is provisioning, and so is any
  // claw whose progress has not finished.
  return (progress && !progress->isFinished()) || claw.status == models::ClawStatus::configuring;
}

models::ClawStatus shownStatus(const models::Claw &claw, const models::ProvisionProgress *progress)
{
  if (progress && progress->isFailed && claw.status == models::ClawStatus::configuring)
    return models::ClawStatus::error;
  return claw.status;
}

QString cpuText(const models::ServerSize &size)
{
  // Formatted with at most six significant digits: 2.0 gives "2 vCPUs" and 0.5 gives "0.5 vCPUs".
  return size.cpu ? QString::number(*size.cpu, 'g', 6) + QStringLiteral(" vCPUs") : QString();
}

QString memoryText(const models::ServerSize &size)
{
  if (!size.memoryMb)
    return {};
  const qint64 mb = *size.memoryMb;
  // For example, 512 gives "512MB", 16384 gives "16GB" and 1536 gives "1.5GB".
  if (mb < 1024)
    return QString::number(mb) + QStringLiteral("MB");
  if (mb % 1024 == 0)
    return QString::number(mb / 1024) + QStringLiteral("GB");
  return QString::number(double(mb) / 1024, 'f', 1) + QStringLiteral("GB");
}

QString storageText(const models::ServerSize &size)
{
  return size.storageGb ? QString::number(*size.storageGb) + QStringLiteral("GB") : QString();
}

QString formatDuration(const QDateTime &from, const QDateTime &now)
{
  // A negative gap is clamped to 0, so it shows as zero seconds. For example, 125 seconds fills
  // {m} with 2 and {s} with 5.
  const qint64 seconds = std::max<qint64>(0, from.secsTo(now));
  const QString s = QString::number(seconds % 60);
  if (seconds >= 60)
    return core::translated("card.min")
        .replace(QLatin1String("{m}"), QString::number(seconds / 60))
        .replace(QLatin1String("{s}"), s);
  return core::translated("card.sec").replace(QLatin1String("{s}"), s);
}

QString logMark(const QString &level)
{
  if (level == QLatin1String("step"))
    return QStringLiteral("🚀");
  if (level == QLatin1String("success"))
    return QStringLiteral("✅");
  if (level == QLatin1String("error"))
    return QStringLiteral("❌");
  if (level == QLatin1String("warning"))
    return QStringLiteral("⚠️");
  return QStringLiteral("📝");
}

QStringList logLines(const models::ProvisionProgress &progress, int limit)
{
  QStringList lines;
  // Structured entries win; the raw log text is used only when there are none, with blank lines
  // dropped.
  if (!progress.logEntries.isEmpty()) {
    for (const models::LogEntry &entry : progress.logEntries)
      lines.append(logMark(entry.level) + QLatin1Char(' ') + entry.message);
  } else {
    for (const QString &line : progress.logs.split(QLatin1Char('\n'))) {
      const QString trimmed = line.trimmed();
      if (!trimmed.isEmpty())
        lines.append(trimmed);
    }
  }
  // Keeps the newest lines. For example, 7 lines with a limit of 5 drop the first 2.
  if (limit >= 0 && lines.size() > limit)
    lines = lines.mid(lines.size() - limit);
  return lines;
}

ClawCard makeCard(const models::Claw &claw, const models::ProvisionProgress *progress,
                  const providers::AIConfigState &ai, CardActivity activity, const QDateTime &now)
{
  ClawCard card;
  card.clawId = claw.id;
  card.name = claw.name;
  card.plan = claw.displayPlan();
  card.status = models::clawStatusName(shownStatus(claw, progress));
  const ProviderLook look = providerLook(claw.provider);
  card.providerColor = look.color;
  card.providerLogo = look.logo;
  card.provisioning = isProvisioning(claw, progress);
  // The provisioning body returns early, so sizes, model, addresses and buttons stay at their
  // defaults.
  if (card.provisioning) {
    fillProgress(card, claw, progress, now);
    card.cancelling = activity.cancelling;
    card.cancelText = core::translated(activity.cancelling ? "card.cancelling" : "card.cancelDeploy");
    return card;
  }
  card.cpuText = cpuText(claw.size);
  card.memoryText = memoryText(claw.size);
  card.storageText = storageText(claw.size);
  // A failed deployment is never provisioning, so its reason and log end up on the normal body.
  if (progress && progress->isFailed) {
    card.deployFailed = true;
    card.failureReason = progress->errorMessage.value_or(QString());
    card.logLines = logLines(*progress, 5);
  }
  fillModel(card, claw, ai);
  for (const claws::AddressRow &row : claws::addressRows(claw)) {
    card.addresses.append(QVariantMap{{QStringLiteral("label"), row.label},
                                      {QStringLiteral("text"), row.text},
                                      {QStringLiteral("highlighted"), row.highlighted},
                                      {QStringLiteral("canOpen"), row.url.isValid()}});
  }
  const bool running = claw.status == models::ClawStatus::running;
  card.showStorage = running;
  card.mounted = claw.storageMountEnabled;
  card.mounting = running && activity.mounting;
  card.canStart = claw.status == models::ClawStatus::stopped;
  card.canStop = running;
  // A start or stop under way shows only while that action is offered, so a stale flag from before
  // a status change is ignored.
  card.starting = card.canStart && activity.starting;
  card.stopping = card.canStop && activity.stopping;
  card.startText = core::translated(card.starting ? "card.starting" : "card.start");
  card.stopText = core::translated(card.stopping ? "card.stopping" : "card.stop");
  return card;
}

} // namespace trelmane::screens

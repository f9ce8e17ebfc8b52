#include "providers/provision_progress_provider.h"

#include "core/app_settings.h"
#include "core/fire_and_forget.h"
#include "core/secret_redaction.h"
#include "providers/claw_provider.h"
#include "services/logging.h"

#include <QSet>

namespace trelmane::providers {
namespace {

void printProvision(const QString &line)
{
  qCInfo(lcProvision).noquote() << line;
}

// The backend's lines in their order, then the seeded lines whose message the backend's do not
// already hold, in their order.
QList<models::LogEntry> merged(const QList<models::LogEntry> &reported, const QList<models::LogEntry> &seeded)
{
  if (seeded.isEmpty())
    return reported;
  QSet<QString> messages;
  for (const models::LogEntry &entry : reported)
    messages.insert(entry.message);
  QList<models::LogEntry> entries = reported;
  for (const models::LogEntry &entry : seeded) {
    if (!messages.contains(entry.message))
      entries.append(entry);
  }
  return entries;
}

models::ProvisionProgress seeded(const QList<models::LogEntry> &entries)
{
  models::ProvisionProgress progress;
  progress.percentComplete = 13;
  progress.logEntries = entries;
  return progress;
}

models::ProvisionProgress finishedFrom(const QList<models::LogEntry> &entries)
{
  models::ProvisionProgress progress;
  progress.currentStep = models::ProvisionStep::ready;
  progress.currentStepOrder = 8;
  progress.percentComplete = 100;
  progress.isComplete = true;
  progress.logEntries = entries;
  return progress;
}

// A claw the backend reports failed keeps its log and its reason, the last error its log holds:
// a failed deployment is never filed as a finished one.
models::ProvisionProgress failedFrom(const QList<models::LogEntry> &entries)
{
  models::ProvisionProgress progress;
  progress.currentStep = models::ProvisionStep::failed;
  progress.currentStepOrder = 0;
  progress.isFailed = true;
  progress.logEntries = entries;
  for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) {
    if (entry->level == QLatin1String("error") && !entry->message.isEmpty()) {
      progress.errorMessage = entry->message;
      break;
    }
  }
  return progress;
}

} // namespace

MultiProvisionProgressNotifier::MultiProvisionProgressNotifier(QPointer<services::ApiClient> client,
                                                               QPointer<ClawNotifier> claws, QObject *parent)
    : StateNotifier(ProgressMap(), parent), m_client(std::move(client)), m_claws(std::move(claws))
{
  if (m_claws) {
    connect(m_claws, &ClawNotifier::stateChanged, this, &MultiProvisionProgressNotifier::followFleet);
    connect(m_claws, &ClawNotifier::clawDeleted, this, &MultiProvisionProgressNotifier::stopPolling);
    connect(m_claws, &ClawNotifier::userChanged, this, &MultiProvisionProgressNotifier::forgetAll);
    followFleet();
  }
}

bool MultiProvisionProgressNotifier::isTracking(const QString &clawId) const
{
  const auto polling = m_polling.constFind(clawId);
  return polling != m_polling.cend() && polling->timer;
}

void MultiProvisionProgressNotifier::startTracking(const QString &clawId)
{
  printProvision(QStringLiteral("DEBUG startTracking: Starting tracking for ") + clawId);
  stopPolling(clawId);
  Polling &polling = m_polling[clawId];
  polling = {nullptr, polling.run + 1, 0, 0, false};
  poll(clawId);
  polling.timer = new QTimer(this);
  polling.timer->setInterval(core::appSettings().provisionPollInterval);
  connect(polling.timer, &QTimer::timeout, this, [this, clawId] { poll(clawId); });
  polling.timer->start();
}

void MultiProvisionProgressNotifier::setInitialLogs(const QString &clawId, const QList<models::LogEntry> &entries)
{
  m_seedLogs.insert(clawId, entries);
  ProgressMap next = state();
  auto existing = next.find(clawId);
  if (existing == next.end())
    next.insert(clawId, seeded(entries));
  else
    existing->logEntries += entries;
  setState(std::move(next));
}

std::optional<models::ProvisionProgress> MultiProvisionProgressNotifier::follow(const models::Claw &claw)
{
  // Still being provisioned: its stored logs are not the end of the story.
  if (claw.status == models::ClawStatus::configuring) {
    startTracking(claw.id);
    return std::nullopt;
  }
  if (!claw.provisionLogs || claw.provisionLogs->isEmpty())
    return std::nullopt;
  QList<models::LogEntry> entries;
  try {
    for (const QJsonObject &stored : *claw.provisionLogs)
      entries.append(models::LogEntry::fromJson(stored));
  } catch (const std::exception &error) {
    printProvision(QStringLiteral("Error reading the stored provisioning log of ") + claw.id + QStringLiteral(": ") +
                   QString::fromUtf8(error.what()));
    return std::nullopt;
  }
  return claw.status == models::ClawStatus::error ? failedFrom(entries) : finishedFrom(entries);
}

void MultiProvisionProgressNotifier::followFleet()
{
  const QList<models::Claw> *claws = m_claws ? m_claws->state().valueOrNull() : nullptr;
  if (!claws)
    return;
  // One change for the whole fleet: a first load of many finished claws would otherwise copy the
  // map and notify its watchers once per claw.
  std::optional<ProgressMap> next;
  for (const models::Claw &claw : *claws) {
    if (state().contains(claw.id) || isTracking(claw.id))
      continue;
    std::optional<models::ProvisionProgress> finished = follow(claw);
    if (!finished)
      continue;
    if (!next)
      next = state();
    next->insert(claw.id, std::move(*finished));
  }
  if (next)
    setState(std::move(*next));
}

void MultiProvisionProgressNotifier::poll(const QString &clawId)
{
  Polling &polling = m_polling[clawId];
  core::fireAndForget(_fetchProgress(clawId, polling.run, ++polling.sent));
}

QCoro::Task<> MultiProvisionProgressNotifier::_fetchProgress(QString clawId, quint64 run, quint64 poll)
{
  QPointer<MultiProvisionProgressNotifier> self(this);
  printProvision(QString::fromLatin1("DEBUG _fetchProgress: Fetching progress for ") + clawId);
  try {
    if (!m_client)
      co_return;
    const std::optional<QJsonObject> data = co_await m_client->fetchProvisionProgress(clawId);
    if (!self)
      co_return;
    if (lcProvision().isInfoEnabled())
      printProvision(QString::fromLatin1("DEBUG _fetchProgress: Got data: ") +
                     (data ? core::redactedJson(*data, core::kDumpLimit) : QString::fromLatin1("null")));
    if (!data)
      co_return;
    models::ProvisionProgress reported = models::ProvisionProgress::fromJson(*data);
    printProvision(QString::fromLatin1("DEBUG _fetchProgress: Parsed progress - step: %1, percent: %2%")
                       .arg(models::provision_step::text(reported.currentStep))
                       .arg(reported.percentComplete));
    apply(clawId, run, poll, std::move(reported));
  } catch (const services::ApiError &error) {
    if (!self)
      co_return;
    printProvision(QString::fromLatin1("Error fetching provision progress: ") + error.message());
    // The backend no longer knows the claw (deleted elsewhere): asking again cannot help.
    if (error.status() == 404 && run == m_polling.value(clawId).run)
      stopPolling(clawId);
  } catch (const std::exception &error) {
    if (!self)
      co_return;
    printProvision(QString::fromLatin1("Error fetching provision progress for ") + clawId + QString::fromLatin1(": ") +
                   QString::fromUtf8(error.what()));
  }
}

void MultiProvisionProgressNotifier::apply(const QString &clawId, quint64 run, quint64 poll,
                                           models::ProvisionProgress reported)
{
  Polling &polling = m_polling[clawId];
  // Polls overlap when replies are slow: a reply older than one already shown, of an earlier
  // run, or after the run finished would bring back a stale step.
  if (run != polling.run || poll <= polling.applied || polling.finished)
    return;
  polling.applied = poll;
  reported.logEntries = merged(reported.logEntries, m_seedLogs.value(clawId));
  const bool complete = reported.isComplete;
  const bool finished = reported.isFinished();
  publish(clawId, std::move(reported));
  if (!finished)
    return;
  printProvision(QStringLiteral("DEBUG _fetchProgress: Progress complete/failed, stopping timer"));
  stopPolling(clawId);
  // Either way the claw's record has changed (running with its addresses, or failed).
  if (m_claws) {
    printProvision(complete ? QStringLiteral("DEBUG _fetchProgress: Refreshing claws list after completion")
                            : QStringLiteral("DEBUG _fetchProgress: Refreshing claws list after failure"));
    m_claws->refresh();
  }
}

void MultiProvisionProgressNotifier::stopPolling(const QString &clawId)
{
  auto polling = m_polling.find(clawId);
  if (polling == m_polling.end())
    return;
  // Replies still under way are of no use any more.
  polling->finished = true;
  if (!polling->timer)
    return;
  // Later: this may run inside the timer's own tick.
  polling->timer->stop();
  polling->timer->deleteLater();
  polling->timer = nullptr;
}

void MultiProvisionProgressNotifier::forgetAll()
{
  // Another user's claws: their polls would fail under the new user's token, every period,
  // for as long as the application runs.
  for (auto polling = m_polling.begin(); polling != m_polling.end(); ++polling)
    stopPolling(polling.key());
  m_seedLogs.clear();
  if (!state().isEmpty())
    setState(ProgressMap());
}

void MultiProvisionProgressNotifier::publish(const QString &clawId, models::ProvisionProgress progress)
{
  ProgressMap next = state();
  next.insert(clawId, std::move(progress));
  setState(std::move(next));
}

const state::NotifierProvider<MultiProvisionProgressNotifier> multiProvisionProgressProvider{
    QStringLiteral("multiProvisionProgressProvider"), [](state::Ref ref) {
      const QPointer<services::ApiClient> client = ref.read(apiClientProvider);
      return new MultiProvisionProgressNotifier(client, ref.read(clawNotifierProvider));
    }};

} // namespace trelmane::providers

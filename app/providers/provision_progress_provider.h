// The provisioning of every claw the user can watch: one ProvisionProgress per claw, polled from
// the backend every few seconds while a claw is being provisioned, merged with the log lines the
// deploy action recorded itself. A provisioning that completes or fails reloads the fleet.
#pragma once

#include "models/claw.h"
#include "models/provision_progress.h"
#include "providers/claw_notifier.h"
#include "services/api_client.h"
#include "state/notifier.h"
#include "state/provider.h"

#include <QCoroTask>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include <optional>

namespace trelmane::providers {

// By claw identifier; a fleet's reload looks up every claw in it.
using ProgressMap = QHash<QString, models::ProvisionProgress>;

class MultiProvisionProgressNotifier : public state::StateNotifier<ProgressMap>
{
  Q_OBJECT
public:
  // Follows the fleet: a claw that loads still configuring is polled, one that loads finished
  // with stored logs is shown complete (failed, with its reason, when the backend reports an
  // error), one the holder deletes is no longer polled, and none of
  // a user who is no longer signed in.
  MultiProvisionProgressNotifier(QPointer<services::ApiClient> client, QPointer<ClawNotifier> claws,
                                 QObject *parent = nullptr);

  // Polls the claw now and then every period until the backend reports it complete or failed,
  // the claw is deleted or the backend no longer knows it. Starting again restarts the polling.
  void startTracking(const QString &clawId);
  // The deploy action's own log lines for the claw, shown at once and kept in every merge.
  void setInitialLogs(const QString &clawId, const QList<models::LogEntry> &entries);

  bool isTracking(const QString &clawId) const;

private:
  // One claw's polling. A restart begins a new run; a reply counts only for the current run,
  // only when no newer poll's reply was applied, and only until the run has finished (complete,
  // failed, or stopped because the claw is gone).
  struct Polling {
    QTimer *timer = nullptr;
    quint64 run = 0;
    quint64 sent = 0;
    quint64 applied = 0;
    bool finished = false;
  };

  void poll(const QString &clawId);
  QCoro::Task<> _fetchProgress(QString clawId, quint64 run, quint64 poll);
  void apply(const QString &clawId, quint64 run, quint64 poll, models::ProvisionProgress reported);
  void stopPolling(const QString &clawId);
  // Another user signed in: no claw of the previous one is polled or shown any more.
  void forgetAll();
  // Starts polling a claw still being configured; else the finished progress its stored logs
  // make, if it has any.
  std::optional<models::ProvisionProgress> follow(const models::Claw &claw);
  void followFleet();
  void publish(const QString &clawId, models::ProvisionProgress progress);

  const QPointer<services::ApiClient> m_client;
  const QPointer<ClawNotifier> m_claws;
  QHash<QString, Polling> m_polling;
  QHash<QString, QList<models::LogEntry>> m_seedLogs;
};

// Created on first read with the shared client and the fleet's holder; kept for the life of
// the application.
extern const state::NotifierProvider<MultiProvisionProgressNotifier> multiProvisionProgressProvider;

} // namespace trelmane::providers

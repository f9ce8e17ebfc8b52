// Deploying a claw: the one action that costs the user money. It lives as long as the
// application, not as long as the wizard page that started it: a page closed while it runs takes
// only its own messages and dialog with it, and a deployment the backend accepted is always
// seeded, tracked, uploaded and listed. Each wizard page has its own deployment, one at a time;
// deployments of several pages run side by side.
#pragma once

#include "state/notifier.h"
#include "state/provider.h"

#include <QCoroTask>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

namespace trelmane::models {
struct LogEntry;
}

namespace trelmane::screens {

// Every choice of the wizard, taken whole when Deploy is pressed: nothing the user changes
// afterwards reaches the request.
struct DeployOrder {
  QString name; // as typed; the action trims it
  QString provider;
  QString planId;
  QString regionId;
  QString method;
  QStringList appTypes; // in the order they were chosen
  std::optional<QString> storageConfigId;
  friend bool operator==(const DeployOrder &, const DeployOrder &) = default;
};

// One wizard page's deployment.
struct DeployRun {
  bool isDeploying = false;
  // The step line of the progress box.
  QString status;
  // The failure of the page's last run.
  std::optional<QString> error;
  friend bool operator==(const DeployRun &, const DeployRun &) = default;
};

// The deployments by the navigator route of the wizard page they report to. A page that has
// none is idle; a page's entry goes once the page is closed and its run has ended.
struct DeployState {
  QHash<int, DeployRun> runs;
  DeployRun of(int routeId) const { return runs.value(routeId); }
  bool operator==(const DeployState &) const = default;
};

class DeployAction : public state::StateNotifier<DeployState>
{
  Q_OBJECT
public:
  explicit DeployAction(state::ProviderContainer &container, QObject *parent = nullptr);

  // Starts deploying the order for the wizard page `routeId`. False, and nothing happens, while
  // that page's deployment is under way. A name of only white space fails at once, sending
  // nothing.
  bool deploy(DeployOrder order, int routeId);

  // The monthly price sent for a plan of a provider: its row's price text read as a number.
  static double priceFor(const QString &provider, const QString &planId);
  // The seed log of an accepted deployment, every entry with the one timestamp.
  static QList<models::LogEntry> seedLog(const QJsonObject &data, const QString &timestamp);
  // The deploy request's members as the backend reads them back as text (a number id 42 is "42").
  static QString textForm(const QJsonValue &value);

signals:
  // The run of the page `routeId` ended, however it ended.
  void finished(int routeId);

private:
  QCoro::Task<> run(DeployOrder order, int routeId);
  // What the user is told of a failure: in the page's error box while it is shown, else in a
  // snack bar, since the user pressed Deploy and must not be left believing it is deploying.
  void fail(int routeId, const QString &error, bool clearStatus);
  void setStatus(int routeId, const QString &status);
  void setRun(int routeId, DeployRun run);
  // Ends the page's run; its entry goes with a page already closed.
  void end(int routeId);
  bool pageShown(int routeId) const;

  QPointer<state::ProviderContainer> m_container;
};

extern const state::NotifierProvider<DeployAction> deployActionProvider;

} // namespace trelmane::screens

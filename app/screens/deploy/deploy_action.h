// Deploying a claw: the one action that costs the user money. It lives as long as the
// application, not as long as the wizard page that started it. A page closed before the request
// leaves stops its deployment there: nothing is sent. Once the request has gone the deployment
// goes on whatever becomes of the page: one the backend accepted is seeded, tracked, uploaded,
// listed and announced. An answer that cannot be read, or none at all, may still mean a server
// was ordered: the fleet is reloaded and the user told what it shows before anything invites a
// second deployment. Each wizard page has its own deployment, one at a time; deployments of
// several pages run side by side.
#pragma once

#include "state/notifier.h"
#include "state/provider.h"

#include <QCoroTask>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QSet>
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
  // What the page's last run ended with, when it was not plainly a success: a failure in the
  // user's words, or what is known of a deployment whose answer was unclear.
  std::optional<QString> error;
  // What the client said of it (the request and its status, the socket's words), for the small
  // line below; empty when there is nothing more.
  QString errorDetail;
  // The backend took the deployment although its answer did not say which claw it made: the
  // page offers no second deployment of it.
  bool accepted = false;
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
  // that page's deployment is under way or after the backend accepted it. A name of only white
  // space fails at once, sending nothing.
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
  // The page went before the request left: the deployment stops, quietly.
  bool abandoned(int routeId) const;
  // The backend may have ordered a server without saying which (an answer that cannot be read,
  // or no answer): the fleet is reloaded and the page told whether a new claw of the name shows.
  // `known` holds the claws listed before the request; `certain` says the backend did accept.
  QCoro::Task<> settleUnclear(int routeId, QString name, QSet<QString> known, bool certain, QString what,
                              QString detail);
  void settle(int routeId, const QString &text, const QString &detail, bool accepted);
  // What the user is told of a failure: in the page's error box while it is shown, else in a
  // snack bar, since the user pressed Deploy and must not be left believing it is deploying.
  void fail(int routeId, const QString &error, bool clearStatus, const QString &detail = {});
  void setStatus(int routeId, const QString &status);
  void setRun(int routeId, DeployRun run);
  // Ends the page's run; its entry goes with a page already closed.
  void end(int routeId);
  bool pageShown(int routeId) const;

  QPointer<state::ProviderContainer> m_container;
  // The pages whose run has not ended (also while it waits for the token dialog).
  QSet<int> m_running;
};

extern const state::NotifierProvider<DeployAction> deployActionProvider;

} // namespace trelmane::screens

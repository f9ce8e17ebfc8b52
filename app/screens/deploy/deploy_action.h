// Deploying a claw: the one action that costs the user money. It lives as long as the
// application, not as long as the wizard page that started it: a page closed while it runs takes
// only its own messages and dialog with it, and a deployment the backend accepted is always
// seeded, tracked, uploaded and listed. One deployment runs at a time.
#pragma once

#include "state/notifier.h"
#include "state/provider.h"

#include <QCoroTask>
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

struct DeployState {
  bool isDeploying = false;
  // The step line of the progress box.
  QString status;
  // The failure of the last run, for the page it belongs to.
  std::optional<QString> error;
  // The wizard page the current or last run reports to (its navigator route).
  int routeId = 0;
  friend bool operator==(const DeployState &, const DeployState &) = default;
};

class DeployAction : public state::StateNotifier<DeployState>
{
  Q_OBJECT
public:
  explicit DeployAction(state::ProviderContainer &container, QObject *parent = nullptr);

  // Starts deploying the order for the wizard page `routeId`. False, and nothing happens, while
  // a deployment is under way. A name of only white space fails at once, sending nothing.
  bool deploy(DeployOrder order, int routeId);

  // The monthly price sent for a plan of a provider: its row's price text read as a number.
  static double priceFor(const QString &provider, const QString &planId);
  // The seed log of an accepted deployment, every entry with the one timestamp.
  static QList<models::LogEntry> seedLog(const QJsonObject &data, const QString &timestamp);
  // The deploy request's members as the backend reads them back as text (a number id 42 is "42").
  static QString textForm(const QJsonValue &value);

signals:
  // A run ended, however it ended.
  void finished();

private:
  QCoro::Task<> run(DeployOrder order, int routeId);
  // What the user is told of a failure: in the page's error box while it is shown, else in a
  // snack bar, since the user pressed Deploy and must not be left believing it is deploying.
  void fail(int routeId, const QString &error, bool clearStatus);
  void setStatus(const QString &status);
  bool pageShown(int routeId) const;

  QPointer<state::ProviderContainer> m_container;
};

extern const state::NotifierProvider<DeployAction> deployActionProvider;

} // namespace trelmane::screens

// The claws tab: which body shows (loading, error with Retry, empty, list), the AI and storage
// entry cards, the cards of the fleet, and every action a card or the app bar offers. The
// provisioning tracker follows the fleet itself (a claw that loads configuring is polled, one
// with stored logs shown complete), so this screen starts no polling of its own.
#pragma once

#include "screens/claws/claw_list_model.h"
#include "screens/screen_controller.h"

#include <QColor>
#include <QCoroTask>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace trelmane::screens {

class ClawsScreenController : public trelmane::screens::ScreenController
{
  Q_OBJECT
  Q_PROPERTY(Body body READ body NOTIFY bodyChanged)
  // Why the fleet could not be loaded, as a sentence, and what the client said, for the small
  // line below it.
  Q_PROPERTY(QString errorText READ errorText NOTIFY bodyChanged)
  Q_PROPERTY(QString errorDetail READ errorDetail NOTIFY bodyChanged)
  // The fleet has answered at least once (reloads later do not clear it).
  Q_PROPERTY(bool settled READ settled NOTIFY bodyChanged)
  Q_PROPERTY(trelmane::screens::ClawListModel *claws READ claws CONSTANT)
  Q_PROPERTY(bool aiConfigured READ aiConfigured NOTIFY aiCardChanged)
  Q_PROPERTY(QString aiSubtitle READ aiSubtitle NOTIFY aiCardChanged)
  Q_PROPERTY(QColor aiColor READ aiColor NOTIFY aiCardChanged)
  Q_PROPERTY(bool storageConfigured READ storageConfigured NOTIFY storageCardChanged)
  Q_PROPERTY(QString storageSubtitle READ storageSubtitle NOTIFY storageCardChanged)
  QML_ELEMENT
public:
  enum Body { Loading, Failed, Empty, List };
  Q_ENUM(Body)

  explicit ClawsScreenController(QObject *parent = nullptr);

  Body body() const { return m_body; }
  QString errorText() const { return m_errorText; }
  QString errorDetail() const { return m_errorDetail; }
  bool settled() const { return m_settled; }
  ClawListModel *claws() { return &m_cards; }
  bool aiConfigured() const { return m_aiConfigured; }
  QString aiSubtitle() const { return m_aiSubtitle; }
  QColor aiColor() const { return m_aiColor; }
  bool storageConfigured() const { return m_storageConfigured; }
  QString storageSubtitle() const { return m_storageSubtitle; }

  // App bar, Retry and pull to refresh.
  Q_INVOKABLE void refresh();
  Q_INVOKABLE void openDeploy();
  Q_INVOKABLE void openAIConfig();
  // For the first running claw, else for none.
  Q_INVOKABLE void openCloudStorage();

  // A card's actions, by claw identifier.
  Q_INVOKABLE void startClaw(const QString &clawId);
  Q_INVOKABLE void stopClaw(const QString &clawId);
  Q_INVOKABLE void deleteClaw(const QString &clawId);
  // Its own confirmation, then the delete's.
  Q_INVOKABLE void cancelDeployment(const QString &clawId);
  Q_INVOKABLE void openGateway(const QString &clawId);
  Q_INVOKABLE void mountStorage(const QString &clawId);
  Q_INVOKABLE void unmountStorage(const QString &clawId);
  Q_INVOKABLE void copyAddress(const QString &clawId, int row);
  // The globe: the gateway's page at the row's address, with the gateway token, titled with
  // what the row shows.
  Q_INVOKABLE void openAddress(const QString &clawId, int row);
  Q_INVOKABLE void applyConfig(const QString &clawId);
  Q_INVOKABLE void openModelPicker(const QString &clawId);
  Q_INVOKABLE void openLogs(const QString &clawId);

signals:
  void bodyChanged();
  void aiCardChanged();
  void storageCardChanged();

private:
  void attached() override;
  void update();
  void updateBody();
  void updateAICard();
  void updateStorageCard();
  void updateCards();
  const models::Claw *claw(const QString &clawId) const;

  QCoro::Task<> runLifecycle(QString clawId, bool start);
  // From a cancelled deployment: the card shows "Cancelling..." while the deletion runs.
  QCoro::Task<> runDelete(QString clawId, bool cancelling = false);
  QCoro::Task<> runCancel(QString clawId);
  QCoro::Task<> runSync(QString clawId);

  Body m_body = Loading;
  bool m_settled = false;
  QString m_errorText;
  QString m_errorDetail;
  ClawListModel m_cards;
  bool m_aiConfigured = false;
  QString m_aiSubtitle;
  QColor m_aiColor;
  bool m_storageConfigured = false;
  QString m_storageSubtitle;
  // Claws whose deployment's cancel is deleting them.
  QSet<QString> m_cancelling;
  // Whose storage mount or unmount the cards were last made with.
  QSet<QString> m_mountingClawIds;
  // Claws whose deletion this screen runs: a start or stop failing meanwhile failed because the
  // claw went, which is no news.
  QSet<QString> m_deleting;
};

} // namespace trelmane::screens

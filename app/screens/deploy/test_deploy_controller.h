// The deploy wizard page: app, method, name, provider, plan, region and storage as the user
// chooses them, and the deploy button, whose action outlives the page (DeployAction). The page
// shows its own deployment only; while it runs the form is locked: what was pressed is what is
// sent.
#pragma once

#include "screens/deploy/deploy_action.h"
#include "screens/deploy/deploy_choice_model.h"
#include "screens/screen_controller.h"

#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

class TestDeployController : public trelmane::screens::ScreenController
{
  Q_OBJECT
  Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
  Q_PROPERTY(trelmane::screens::DeployChoiceModel *appTypes READ appTypes CONSTANT)
  Q_PROPERTY(trelmane::screens::DeployChoiceModel *methods READ methods CONSTANT)
  Q_PROPERTY(trelmane::screens::DeployChoiceModel *providers READ providers CONSTANT)
  Q_PROPERTY(trelmane::screens::DeployChoiceModel *plans READ plans CONSTANT)
  Q_PROPERTY(trelmane::screens::DeployChoiceModel *regions READ regions CONSTANT)
  Q_PROPERTY(trelmane::screens::DeployChoiceModel *storageChoices READ storageChoices CONSTANT)
  Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
  Q_PROPERTY(QString selectedProvider READ selectedProvider NOTIFY selectionChanged)
  Q_PROPERTY(QString selectedPlan READ selectedPlan NOTIFY selectionChanged)
  Q_PROPERTY(QString selectedRegion READ selectedRegion NOTIFY selectionChanged)
  Q_PROPERTY(QString deploymentMethod READ deploymentMethod NOTIFY selectionChanged)
  Q_PROPERTY(int regionIndex READ regionIndex NOTIFY selectionChanged)
  // 0 is "No persistent storage", then one row per enabled remote.
  Q_PROPERTY(int storageIndex READ storageIndex NOTIFY selectionChanged)
  Q_PROPERTY(bool hasStorageChoices READ hasStorageChoices NOTIFY storageChanged)
  Q_PROPERTY(bool storageChosen READ storageChosen NOTIFY selectionChanged)
  Q_PROPERTY(bool isDeploying READ isDeploying NOTIFY deployChanged)
  Q_PROPERTY(QString deployStatus READ deployStatus NOTIFY deployChanged)
  Q_PROPERTY(QString deployLabel READ deployLabel NOTIFY deployChanged)
  Q_PROPERTY(QString error READ error NOTIFY deployChanged)
  // What the client said of it, in small letters below.
  Q_PROPERTY(QString errorDetail READ errorDetail NOTIFY deployChanged)
  Q_PROPERTY(bool hasError READ hasError NOTIFY deployChanged)
  // The backend took the deployment, though its answer was unclear: the box says what is known,
  // and the button leads to the claws list instead of deploying again.
  Q_PROPERTY(bool accepted READ accepted NOTIFY deployChanged)
  QML_ELEMENT
public:
  explicit TestDeployController(QObject *parent = nullptr);

  bool signedIn() const { return m_signedIn; }
  DeployChoiceModel *appTypes() { return &m_appTypes; }
  DeployChoiceModel *methods() { return &m_methods; }
  DeployChoiceModel *providers() { return &m_providers; }
  DeployChoiceModel *plans() { return &m_plans; }
  DeployChoiceModel *regions() { return &m_regions; }
  DeployChoiceModel *storageChoices() { return &m_storage; }
  QString name() const { return m_name; }
  void setName(const QString &name);
  QString selectedProvider() const { return m_order.provider; }
  QString selectedPlan() const { return m_order.planId; }
  QString selectedRegion() const { return m_order.regionId; }
  QString deploymentMethod() const { return m_order.method; }
  int regionIndex() const { return m_regions.indexOf(m_order.regionId); }
  int storageIndex() const;
  bool hasStorageChoices() const { return m_storage.rowCount() > 1; }
  bool storageChosen() const { return m_order.storageConfigId.has_value(); }
  bool isDeploying() const { return m_deploy.isDeploying; }
  QString deployStatus() const { return m_deploy.isDeploying ? m_deploy.status : QString(); }
  QString deployLabel() const;
  QString error() const { return m_deploy.error.value_or(QString()); }
  QString errorDetail() const { return m_deploy.errorDetail; }
  bool hasError() const { return m_deploy.error.has_value(); }
  bool accepted() const { return m_deploy.accepted; }

  // What Deploy would send now.
  DeployOrder order() const;

  // Each does nothing while the form is locked or for a choice that is not available.
  Q_INVOKABLE void toggleAppType(const QString &id);
  Q_INVOKABLE void chooseMethod(const QString &id);
  // Also for the chosen provider: its method, plan and region go back to its defaults.
  Q_INVOKABLE void chooseProvider(const QString &id);
  Q_INVOKABLE void choosePlan(const QString &id);
  Q_INVOKABLE void chooseRegion(int index);
  Q_INVOKABLE void chooseStorage(int index);

  Q_INVOKABLE void openStorageScreen();
  Q_INVOKABLE void copyError();
  // Takes every choice as it stands and starts the deployment; nothing while one runs. Once the
  // backend accepted the page's deployment, it closes the page: the claw is in the claws list.
  Q_INVOKABLE void deploy();
  Q_INVOKABLE void close();

signals:
  void signedInChanged();
  void nameChanged();
  void selectionChanged();
  void storageChanged();
  void deployChanged();

private:
  void attached() override;
  bool locked() const { return m_deploy.isDeploying || m_deploy.accepted; }
  void updateSignedIn();
  void updateStorage();
  void updateDeploy();
  // Rebuilds the rows that show the selection.
  void showSelection();

  bool m_signedIn = false;
  QString m_name;
  DeployOrder m_order;
  DeployRun m_deploy;
  DeployChoiceModel m_appTypes;
  DeployChoiceModel m_methods;
  DeployChoiceModel m_providers;
  DeployChoiceModel m_plans;
  DeployChoiceModel m_regions;
  DeployChoiceModel m_storage;
  QPointer<DeployAction> m_action;
};

} // namespace trelmane::screens

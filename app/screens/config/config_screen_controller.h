// The credentials screen, as the settings tab and as the page the deploy wizard opens: both
// bind the application's one form and its actions; what is the screen's own is which fields
// are shown in clear. Closing the screen saves an edit the autosave has not saved yet.
#pragma once

#include "screens/config/config_actions.h"
#include "screens/config/config_form.h"
#include "screens/config/provider_card_model.h"
#include "screens/screen_controller.h"

#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

class ConfigScreenController : public trelmane::screens::ScreenController
{
  Q_OBJECT
  Q_PROPERTY(bool loading READ loading NOTIFY formChanged)
  Q_PROPERTY(bool saving READ saving NOTIFY formChanged)
  Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY formChanged)
  // The stored credentials could not be read: the localisation key of why (locked keyring, or
  // another failure), empty once they are read.
  Q_PROPERTY(QString storeErrorKey READ storeErrorKey NOTIFY readChanged)
  // The banner's icon: a lock for a locked keyring, a warning otherwise.
  Q_PROPERTY(int storeErrorIcon READ storeErrorIcon NOTIFY readChanged)
  // Try again is reading them.
  Q_PROPERTY(bool retrying READ retrying NOTIFY readChanged)
  // Stored key to the text its field shows.
  Q_PROPERTY(QVariantMap values READ values NOTIFY valuesChanged)
  Q_PROPERTY(trelmane::screens::config::ProviderCardModel *cards READ cards CONSTANT)
  Q_PROPERTY(QStringList ovhEndpointLabels READ ovhEndpointLabels CONSTANT)
  Q_PROPERTY(int ovhEndpointIndex READ ovhEndpointIndex NOTIFY valuesChanged)
  Q_PROPERTY(QStringList awsRegionLabels READ awsRegionLabels CONSTANT)
  Q_PROPERTY(int awsRegionIndex READ awsRegionIndex NOTIFY valuesChanged)
  Q_PROPERTY(bool cloudSyncing READ cloudSyncing NOTIFY busyChanged)
  Q_PROPERTY(bool cloudLoading READ cloudLoading NOTIFY busyChanged)
  // The two cloud buttons' labels: "Syncing..." and "Loading..." while they run.
  Q_PROPERTY(QString syncToCloudText READ syncToCloudText NOTIFY busyChanged)
  Q_PROPERTY(QString loadFromCloudText READ loadFromCloudText NOTIFY busyChanged)
  // Loading waits while a sync or a load runs.
  Q_PROPERTY(bool loadFromCloudEnabled READ loadFromCloudEnabled NOTIFY busyChanged)
  Q_PROPERTY(bool deleteAllEnabled READ deleteAllEnabled NOTIFY busyChanged)
  Q_PROPERTY(bool azureLoading READ azureLoading NOTIFY busyChanged)
  Q_PROPERTY(bool gcpLoading READ gcpLoading NOTIFY busyChanged)
  // The sign-in buttons' labels: "Loading..." while their sign-in runs.
  Q_PROPERTY(QString azureLoginText READ azureLoginText NOTIFY busyChanged)
  Q_PROPERTY(QString gcpLoginText READ gcpLoginText NOTIFY busyChanged)
  Q_PROPERTY(bool aiConfigured READ aiConfigured NOTIFY aiChanged)
  // "Claude · claude-sonnet-4-5" when configured; empty otherwise.
  Q_PROPERTY(QString aiSummary READ aiSummary NOTIFY aiChanged)
  QML_ELEMENT
public:
  explicit ConfigScreenController(QObject *parent = nullptr);
  ~ConfigScreenController() override;

  bool loading() const { return !m_form || m_form->isLoading(); }
  bool saving() const { return m_form && m_form->isSaving(); }
  bool hasChanges() const { return m_form && m_form->hasChanges(); }
  QString storeErrorKey() const;
  int storeErrorIcon() const;
  bool retrying() const { return m_form && m_form->isRereading(); }
  QVariantMap values() const;
  config::ProviderCardModel *cards() { return &m_cards; }
  QStringList ovhEndpointLabels() const;
  int ovhEndpointIndex() const;
  QStringList awsRegionLabels() const;
  int awsRegionIndex() const;
  bool cloudSyncing() const;
  bool cloudLoading() const;
  QString syncToCloudText() const;
  QString loadFromCloudText() const;
  bool loadFromCloudEnabled() const { return !cloudSyncing() && !cloudLoading(); }
  bool deleteAllEnabled() const;
  bool azureLoading() const { return m_actions && m_actions->isAzureSigningIn(); }
  bool gcpLoading() const { return m_actions && m_actions->isGcpSigningIn(); }
  QString azureLoginText() const;
  QString gcpLoginText() const;
  bool aiConfigured() const { return !m_aiSummary.isEmpty(); }
  QString aiSummary() const { return m_aiSummary; }

  Q_INVOKABLE void setValue(const QString &key, const QString &text);
  Q_INVOKABLE void chooseOvhEndpoint(int index);
  Q_INVOKABLE void chooseAwsRegion(int index);
  // The app bar's Save: at once; ignored while a save runs.
  Q_INVOKABLE void save();
  // Reads the stored credentials again (the keyring's own prompt may ask to unlock it).
  Q_INVOKABLE void retryRead();
  Q_INVOKABLE void clear(const QString &provider);
  Q_INVOKABLE void sync(const QString &provider);
  Q_INVOKABLE void deleteFromCloud(const QString &provider);
  Q_INVOKABLE void toggleReveal(const QString &provider);
  Q_INVOKABLE void copyValue(const QString &key);
  Q_INVOKABLE void openTokenPage(const QString &provider);
  Q_INVOKABLE void openAzureSubscriptions();
  Q_INVOKABLE void openAzureTenant();
  Q_INVOKABLE void syncToCloud();
  Q_INVOKABLE void loadFromCloud();
  Q_INVOKABLE void deleteAllCloudTokens();
  Q_INVOKABLE void loginWithMicrosoft();
  Q_INVOKABLE void loginWithGoogle();
  Q_INVOKABLE void openAiConfig();

signals:
  void formChanged();
  void readChanged();
  void valuesChanged();
  void busyChanged();
  void aiChanged();

private:
  void attached() override;
  void updateAi();
  void run(QCoro::Task<> action);

  QPointer<config::ConfigForm> m_form;
  QPointer<config::ConfigActions> m_actions;
  config::ProviderCardModel m_cards;
  QString m_aiSummary;
};

} // namespace trelmane::screens

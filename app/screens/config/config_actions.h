// What the credentials screen's buttons do beyond editing: each card's Sync and Delete Cloud,
// the Cloud Sync section's three actions, the Microsoft and Google sign-ins that fill in Azure
// and Google Cloud identifiers, opening token pages and copying. Application-lifetime like the
// form, so an action outlives the page that started it and both screens show it running.
//
// Every cloud action makes its own backend client with a freshly forced ID token, and reports
// what really happened: no connection, a refused sign-in, nothing there, or the backend failing.
#pragma once

#include "screens/config/config_form.h"
#include "screens/config/gcp_project_list_model.h"
#include "services/api_client.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>
#include <QUrl>

#include <memory>

namespace trelmane::screens::config {

class ConfigActions : public QObject
{
  Q_OBJECT
public:
  ConfigActions(state::ProviderContainer &container, ConfigForm *form, QObject *parent = nullptr);

  bool isSyncing(const QString &provider) const { return m_syncing.contains(provider); }
  bool isDeleting(const QString &provider) const { return m_deleting.contains(provider); }
  bool isAzureSigningIn() const { return m_azure; }
  bool isGcpSigningIn() const { return m_gcp; }
  // From the first step to the message, the save and local reload before the upload included.
  bool isSyncingAll() const { return m_syncingAll; }
  bool isLoadingFromCloud() const { return m_loadingFromCloud; }
  bool isDeletingAll() const { return m_deletingAll; }

  // A card's Sync: the card's variables, trimmed as saved. Ignored while it runs.
  QCoro::Task<> syncCard(QString provider);
  // A card's Delete Cloud, after the user confirmed. Local values stay.
  QCoro::Task<> deleteCard(QString provider);
  // Saves what is unsaved, reloads the store from the secure store and uploads every provider.
  QCoro::Task<> syncAll();
  // Saves what is unsaved, merges the backend's copies into the store and reloads the fields;
  // an edit typed meanwhile stays over what came and is saved afterwards. A reply it cannot
  // wholly read changes nothing and is said so.
  QCoro::Task<> loadFromCloud();
  // Asks, then deletes every provider's copy in the backend.
  QCoro::Task<> deleteAll();
  QCoro::Task<> signInAzure();
  QCoro::Task<> signInGcp();

  // In the browser; on the clipboard, with a message, when it cannot be opened.
  void openUrl(const QUrl &address);
  void copyToken(const QString &text);

signals:
  void busyChanged();

private:
  // A client carrying a freshly refreshed ID token; none without a signed-in user, then with
  // why nobody could be signed in when it is not that the user should sign in (the account
  // service away, the keyring locked).
  struct FreshClient {
    std::unique_ptr<services::ApiClient> client;
    std::optional<QString> signInFailure;
  };
  QCoro::Task<FreshClient> freshClient();
  QCoro::Task<std::optional<services::GcpProject>> pickProject(QList<services::GcpProject> projects);
  void setBusy(bool &flag, bool busy);
  void setBusy(QSet<QString> &set, const QString &provider, bool busy);

  state::ProviderContainer &m_container;
  QPointer<ConfigForm> m_form;
  QSet<QString> m_syncing;
  QSet<QString> m_deleting;
  bool m_azure = false;
  bool m_gcp = false;
  bool m_syncingAll = false;
  bool m_loadingFromCloud = false;
  bool m_deletingAll = false;
};

extern const state::Provider<ConfigActions *> configActionsProvider;

} // namespace trelmane::screens::config

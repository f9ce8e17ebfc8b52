/*
 * Runs the config screen's cloud and sign-in actions as coroutines that report to a ConfigForm.
 * The actions sync or delete one provider's tokens, sync all, load from the cloud, delete all,
 * fill Azure or GCP fields from a sign-in, and open links or copy tokens. Each action refuses to
 * run twice through a busy flag or a per-provider set, raised by setBusy, which emits busyChanged
 * only on a real change. Cloud actions get an authenticated ApiClient from freshClient and end by
 * clearing their flag and showing one snack bar. Every await is followed by a QPointer check,
 * since the object may be gone when the coroutine resumes.
 */
#include "screens/config/config_actions.h"

#include "core/app_theme.h"
#include "providers/auth_provider.h"
#include "providers/config_provider.h"
#include "screens/dialogs.h"
#include "screens/keyring_texts.h"
#include "screens/screen_controller.h"
#include "services/azure_auth_service.h"
#include "services/gcp_auth_service.h"
#include "services/logging.h"

#include <trelmane/platform/services.h>

#include <QPointer>

namespace trelmane::screens::config {
namespace {

// The provider text goes into the title exactly as passed in.
Confirmation deleteCardQuestion(const QString &provider)
{
  return {QStringLiteral("Delete %1 from cloud?").arg(provider),
          QStringLiteral("This will remove the token from cloud storage. Your local token will not be affected."),
          QStringLiteral("Delete"),
          QStringLiteral("Cancel"),
          QColor::fromRgba(core::AppColors::warning),
          true};
}

Confirmation deleteAllQuestion()
{
  return {QStringLiteral("Delete All Cloud Tokens"),
          QStringLiteral("This will permanently delete all your tokens stored in the cloud. Local tokens will not be "
                         "affected.\n\nAre you sure you want to continue?"),
          QStringLiteral("Delete All"),
          QStringLiteral("Cancel"),
          QColor::fromRgba(core::AppColors::error),
          true};
}

// The model goes to QML as a QObject pointer. It lives on pickProject's coroutine frame until the
// sheet returns its result.
QVariantMap pickerProperties(GcpProjectListModel *model)
{
  return {{QStringLiteral("projects"), QVariant::fromValue<QObject *>(model)}};
}

QUrl pickerUrl()
{
  return ScreenController::screenUrl(QStringLiteral("config/GcpProjectSheet.qml"));
}

// The sync failure as the user reads it: the store's text naming the provider, and why.
QString syncFailure(const providers::ProviderSyncError &error)
{
  // The status is wrapped in an ApiError with empty text, so failureReason words it like any other
  // API failure.
  return QStringLiteral("%1: %2").arg(QString::fromUtf8(error.what()),
                                      failureReason(services::ApiError(QString(), error.status())));
}

// Why nobody could be signed in for a cloud action, when signing in is not what the user should
// do about it: none after a sign-out, where the action's "Please sign in" says it.
std::optional<QString> signInFailure(const services::NotSignedIn &why)
{
  using Reason = services::NotSignedIn::Reason;
  // Each reason is mapped to text that completes a failure message. An unlisted reason, as after a
  // sign-out, gives nullopt, and the caller then shows its own sign-in prompt instead.
  if (why.reason == Reason::accountService)
    return QStringLiteral("you could not be signed in: ") + why.describe();
  if (why.reason == Reason::keyring)
    return QStringLiteral("your sign-in could not be read: ") + keyringReason(why.keyringLocked);
  if (why.reason == Reason::refused)
    return QStringLiteral("the account service no longer accepts your sign-in; sign in with Google again on the "
                          "Account tab");
  return std::nullopt;
}

} // namespace

ConfigActions::ConfigActions(state::ProviderContainer &container, ConfigForm *form, QObject *parent)
    : QObject(parent), m_container(container), m_form(form)
{
}

void ConfigActions::setBusy(bool &flag, bool busy)
{
  // Returns early when the flag already has the wanted value, so QML is not told about a change
  // that did not happen.
  if (flag == busy)
    return;
  flag = busy;
  emit busyChanged();
}

void ConfigActions::setBusy(QSet<QString> &set, const QString &provider, bool busy)
{
  // Membership is the busy state. Inserting an existing provider, or removing an absent one, emits
  // nothing.
  if (set.contains(provider) == busy)
    return;
  if (busy)
    set.insert(provider);
  else
    set.remove(provider);
  emit busyChanged();
}

QCoro::Task<ConfigActions::FreshClient> ConfigActions::freshClient()
{
  const QPointer<services::AuthService> auth = m_container.read(providers::authServiceProvider);
  FreshClient fresh;
  std::optional<QString> token;
  // A guest is signed in as at start-up when that could not be done then; after a sign-out the
  // user's credentials go to no account the user did not choose.
  const services::SignInUse use = services::SignInUse::action;
  const services::IdToken got = co_await auth->idToken(use, true);
  if (const std::optional<services::NotSignedIn> &why = got.notSignedIn) {
    // The reason is logged and also handed back as user text, where signInFailure gives some.
    qCWarning(lcConfig).noquote() << "No ID token for a cloud action:" << why->describe();
    fresh.signInFailure = signInFailure(*why);
    co_return fresh;
  }
  token = got.token;
  // An absent or empty token gives a FreshClient with neither a client nor a failure, which
  // callers show as a request to sign in.
  if (!token || token->isEmpty())
    co_return fresh;
  fresh.client = std::make_unique<services::ApiClient>();
  fresh.client->authToken = std::move(token);
  co_return fresh;
}

QCoro::Task<> ConfigActions::syncCard(QString provider)
{
  QPointer<ConfigActions> self(this);
  if (!m_form || isSyncing(provider))
    co_return;
  const QMap<QString, QString> tokens = m_form->tokenMap(provider);
  bool anything = false;
  // A map whose values are all empty, for example every field cleared, shows nothing-to-sync and
  // makes no request.
  for (const QString &value : tokens)
    anything = anything || !value.isEmpty();
  if (!anything) {
    m_form->show(messages::nothingToSync());
    co_return;
  }
  // The provider is marked busy before the first await, so a second tap during sign-in is refused
  // by isSyncing.
  setBusy(m_syncing, provider, true);
  std::optional<navigation::SnackBar> outcome;
  FreshClient fresh = co_await freshClient();
  if (fresh.client) {
    try {
      co_await fresh.client->putProviderConfig(provider, tokens);
      outcome = messages::cardSynced(provider);
    } catch (const services::ApiError &error) {
      outcome = messages::cardSyncFailed(provider, failureReason(error));
    }
  } else {
    outcome = fresh.signInFailure ? messages::cardSyncFailed(provider, *fresh.signInFailure) : messages::signInToSync();
  }
  // If the object is gone, the coroutine stops here without touching its members.
  if (!self)
    co_return;
  setBusy(m_syncing, provider, false);
  if (m_form)
    m_form->show(*outcome);
}

QCoro::Task<> ConfigActions::deleteCard(QString provider)
{
  QPointer<ConfigActions> self(this);
  if (isDeleting(provider))
    co_return;
  navigation::Navigator *navigator = m_container.read(navigation::navigatorProvider);
  Confirmation question = deleteCardQuestion(provider);
  const bool confirmed = co_await confirm(*navigator, question);
  // The busy check is repeated after the dialog, because another delete of the same provider may
  // have started while it was open.
  if (!self || !confirmed || isDeleting(provider))
    co_return;
  setBusy(m_deleting, provider, true);
  std::optional<navigation::SnackBar> outcome;
  FreshClient fresh = co_await freshClient();
  if (fresh.client) {
    try {
      co_await fresh.client->removeProviderConfig(provider);
      outcome = messages::cardDeleted(provider);
    } catch (const services::ApiError &error) {
      // A 404 means nothing was stored, so it is reported as not in the cloud rather than as a
      // failure.
      outcome = error.status() == 404 ? messages::cardNotInCloud(provider)
                                      : messages::cardDeleteFailed(provider, failureReason(error));
    }
  } else {
    outcome =
        fresh.signInFailure ? messages::cardDeleteFailed(provider, *fresh.signInFailure) : messages::signInToDelete();
  }
  if (!self)
    co_return;
  setBusy(m_deleting, provider, false);
  if (m_form)
    m_form->show(*outcome);
}

QCoro::Task<> ConfigActions::syncAll()
{
  QPointer<ConfigActions> self(this);
  providers::ProviderConfigNotifier *store = m_container.read(providers::providerConfigProvider);
  // Also refused while the store itself is syncing, whoever started it.
  if (!m_form || m_syncingAll || store->state().isSyncing)
    co_return;
  setBusy(m_syncingAll, true);
  std::optional<navigation::SnackBar> outcome;
  try {
    // Unsaved or in-flight edits are saved first so the upload includes them. A save failure ends
    // the action with its text.
    if (m_form->hasChanges() || m_form->isSaving()) {
      if (const std::optional<QString> failure = co_await m_form->save())
        outcome = messages::syncAllFailed(*failure);
    }
    if (!outcome && self) {
      // The store then holds exactly what was just saved.
      co_await store->loadLocal();
      FreshClient fresh = co_await freshClient();
      if (!fresh.client) {
        outcome = fresh.signInFailure ? messages::syncAllFailed(*fresh.signInFailure) : messages::signInToSyncAll();
      } else {
        // The count the store returns goes straight into the success message.
        const int count = co_await store->syncToCloud(fresh.client.get());
        outcome = messages::syncedAll(count);
      }
    }
  } catch (const providers::ProviderSyncError &error) {
    // The more specific store and keyring errors are caught first; std::exception catches anything
    // else, with its raw text.
    outcome = messages::syncAllFailed(syncFailure(error));
  } catch (const platform::SecureStoreError &error) {
    outcome = messages::syncAllFailed(keyringReason(error.keyringLocked()));
  } catch (const std::exception &error) {
    outcome = messages::syncAllFailed(QString::fromUtf8(error.what()));
  }
  if (!self)
    co_return;
  setBusy(m_syncingAll, false);
  if (m_form && outcome)
    m_form->show(*outcome);
}

QCoro::Task<> ConfigActions::loadFromCloud()
{
  QPointer<ConfigActions> self(this);
  providers::ProviderConfigNotifier *store = m_container.read(providers::providerConfigProvider);
  if (!m_form || m_loadingFromCloud || store->state().isSyncing || store->state().isLoading)
    co_return;
  setBusy(m_loadingFromCloud, true);
  std::optional<navigation::SnackBar> outcome;
  // An edit not saved yet would otherwise be lost when the fields reload.
  std::optional<QString> failure;
  // A failed save skips sign-in entirely, and the action reports the save failure.
  if (m_form->hasChanges() || m_form->isSaving())
    failure = co_await m_form->save();
  FreshClient fresh;
  if (!failure)
    fresh = co_await freshClient();
  if (failure) {
    outcome = messages::loadFailed(*failure);
  } else if (std::unique_ptr<services::ApiClient> client = std::move(fresh.client)) {
    // From here on an edit is kept over what the backend sends, and saved once it is stored:
    // a save meanwhile would write the fields' older values over the backend's.
    ConfigForm::SaveHold hold(m_form);
    // Whether the store may hold something the fields do not show yet.
    bool storeChanged = true;
    try {
      co_await store->loadFromCloud(client.get());
    } catch (const services::ApiError &error) {
      // Only an ApiError is taken to leave the store as it was. After a keyring error or any other
      // failure the form still reloads, because the store may already differ from the fields.
      outcome = messages::loadFailed(failureReason(error));
      storeChanged = false;
    } catch (const platform::SecureStoreError &error) {
      outcome = messages::loadFailed(keyringReason(error.keyringLocked()));
    } catch (const std::exception &error) {
      outcome = messages::loadFailed(QString::fromUtf8(error.what()));
    }
    if (self && m_form && storeChanged) {
      co_await m_form->load();
      // A keyring read failure while reloading the fields is reported only if nothing else went
      // wrong first.
      if (!outcome && self && m_form && m_form->readFailure())
        outcome = messages::loadFailed(keyringReason(*m_form->readFailure() == ReadFailure::KeyringLocked));
    }
    if (!outcome)
      outcome = messages::loadedFromCloud();
  } else {
    outcome = fresh.signInFailure ? messages::loadFailed(*fresh.signInFailure) : messages::signInToLoad();
  }
  if (!self)
    co_return;
  setBusy(m_loadingFromCloud, false);
  if (m_form && outcome)
    m_form->show(*outcome);
}

QCoro::Task<> ConfigActions::deleteAll()
{
  QPointer<ConfigActions> self(this);
  if (m_deletingAll)
    co_return;
  navigation::Navigator *navigator = m_container.read(navigation::navigatorProvider);
  Confirmation question = deleteAllQuestion();
  const bool confirmed = co_await confirm(*navigator, question);
  if (!self || !confirmed || m_deletingAll)
    co_return;
  setBusy(m_deletingAll, true);
  std::optional<navigation::SnackBar> outcome;
  FreshClient fresh = co_await freshClient();
  if (std::unique_ptr<services::ApiClient> client = std::move(fresh.client)) {
    int deleted = 0;
    // Deletes provider by provider in providerKeys() order. deleted counts only providers that
    // were actually removed.
    for (const providers::ProviderKeys &row : providers::providerKeys()) {
      try {
        co_await client->removeProviderConfig(row.provider);
        ++deleted;
      } catch (const services::ApiError &error) {
        // Nothing stored for this provider is no failure; anything else would meet the rest too.
        if (error.status() != 404) {
          // The message carries how many were deleted before the failure.
          outcome = messages::deleteAllFailed(deleted, failureReason(error));
          break;
        }
      }
      if (!self)
        co_return;
    }
    // If every provider answered 404, deleted stays 0 and the user is told there was nothing to
    // delete.
    if (!outcome)
      outcome = deleted == 0 ? messages::nothingToDelete() : messages::deletedAll(deleted);
  } else {
    outcome = fresh.signInFailure ? messages::deleteAllFailed(0, *fresh.signInFailure) : messages::signInToDeleteAll();
  }
  if (!self)
    co_return;
  setBusy(m_deletingAll, false);
  if (m_form)
    m_form->show(*outcome);
}

QCoro::Task<> ConfigActions::signInAzure()
{
  QPointer<ConfigActions> self(this);
  if (m_azure)
    co_return;
  setBusy(m_azure, true);
  std::optional<navigation::SnackBar> outcome;
  try {
    const std::optional<services::AzureCredentials> credentials =
        co_await m_container.read(services::azureAuthServiceProvider)->signIn();
    // No credentials, as when the sign-in is cancelled, leaves outcome empty, so no snack bar is
    // shown.
    if (credentials && self && m_form) {
      QHash<QString, QString> filled;
      filled.insert(QString::fromLatin1("config_azure_subscription_id"), credentials->subscriptionId);
      filled.insert(QString::fromLatin1("config_azure_tenant_id"), credentials->tenantId);
      m_form->setValues(filled);
      outcome = messages::azureFilled();
    }
  } catch (const std::exception &error) {
    qCWarning(lcConfig).noquote() << "Microsoft sign-in failed:" << QString::fromUtf8(error.what());
    outcome = messages::azureFailed();
  }
  if (!self)
    co_return;
  setBusy(m_azure, false);
  if (m_form && outcome)
    m_form->show(*outcome);
}

QCoro::Task<> ConfigActions::signInGcp()
{
  QPointer<ConfigActions> self(this);
  if (m_gcp)
    co_return;
  setBusy(m_gcp, true);
  std::optional<navigation::SnackBar> outcome;
  try {
    const QList<services::GcpProject> projects =
        co_await m_container.read(services::gcpAuthServiceProvider)->signInAndGetProjects();
    if (!self)
      co_return;
    // An empty project list is reported rather than showing an empty picker.
    if (projects.isEmpty()) {
      outcome = messages::noGcpProjects();
    } else {
      const std::optional<services::GcpProject> chosen = co_await pickProject(projects);
      if (chosen && self && m_form) {
        m_form->setValue(QString::fromLatin1("config_gcp_project_id"), chosen->projectId);
        outcome = messages::projectChosen(chosen->name);
      }
    }
  } catch (const std::exception &error) {
    outcome = messages::gcpFailed(QString::fromUtf8(error.what()));
  }
  if (!self)
    co_return;
  setBusy(m_gcp, false);
  if (m_form && outcome)
    m_form->show(*outcome);
}

QCoro::Task<std::optional<services::GcpProject>> ConfigActions::pickProject(QList<services::GcpProject> projects)
{
  // The model lives on this coroutine frame, so it stays alive for the whole time the sheet is
  // shown.
  GcpProjectListModel model;
  model.setProjects(projects);
  navigation::Navigator *navigator = m_container.read(navigation::navigatorProvider);
  const QUrl sheet = pickerUrl();
  QVariantMap properties = pickerProperties(&model);
  const navigation::Navigator::Result picked = co_await navigator->show(sheet, properties);
  if (!picked)
    co_return std::nullopt;
  bool isRow = false;
  // The sheet's result is read as a row index. No result, a non-integer, or an index outside the
  // list yields nullopt.
  const int row = picked->toInt(&isRow);
  if (!isRow || row < 0 || row >= projects.size())
    co_return std::nullopt;
  co_return projects.at(row);
}

void ConfigActions::openUrl(const QUrl &address)
{
  platform::UrlLauncher &launcher = platform::urlLauncher();
  const QString text = address.toString();
  std::optional<navigation::SnackBar> failure;
  if (!launcher.canLaunch(address))
    failure = messages::cannotOpen(text);
  else if (!launcher.launch(address))
    failure = messages::openFailed(text);
  if (!failure)
    return;
  // When the link cannot be opened, the address is put on the clipboard before the message is
  // shown.
  platform::clipboard().setText(text);
  if (m_form)
    m_form->show(*failure);
}

void ConfigActions::copyToken(const QString &text)
{
  platform::clipboard().setText(text);
  if (m_form)
    m_form->show(messages::tokenCopied());
}

// Each ConfigActions is built with the container and the form read from configFormProvider.
const state::Provider<ConfigActions *> configActionsProvider{
    QStringLiteral("configActionsProvider"),
    [](state::Ref ref) { return new ConfigActions(ref.container(), ref.read(configFormProvider)); }};

} // namespace trelmane::screens::config

/*
 * Binds the credentials screen's QML to the shared ConfigForm and ConfigActions, which attached()
 * reads from the container. Until then both pointers are null and every getter returns a default:
 * loading is true and the other flags are false or empty. Signals from the form, the actions and
 * two watched providers are folded into five notify signals. The card model refreshes on value and
 * busy changes and asks for each provider's live state through a callback. Invokables check their
 * guards and then delegate; long actions are coroutines handed to run(), and the AI summary is
 * cached and announced only when it changes.
 */
#include "screens/config/config_screen_controller.h"

#include "core/fire_and_forget.h"
#include "models/ai_model_config.h"
#include "providers/ai_model_provider.h"
#include "providers/config_provider.h"
#include "screens/config/config_tables.h"

namespace trelmane::screens {
namespace {

// Labels keep table order, so a label's index is also its index in the choices. ovhEndpointIndex
// and chooseOvhEndpoint depend on this.
QStringList labelsOf(const QList<config::Choice> &choices)
{
  QStringList labels;
  for (const config::Choice &choice : choices)
    labels.append(choice.label);
  return labels;
}

} // namespace

ConfigScreenController::ConfigScreenController(QObject *parent) : ScreenController(parent) {}

// m_form is a QPointer, so a form that is already destroyed is skipped rather than flushed.
ConfigScreenController::~ConfigScreenController()
{
  // An edit typed just before the screen closed is written now, not 800 ms later.
  if (m_form)
    m_form->flush();
}

void ConfigScreenController::attached()
{
  m_form = container().read(config::configFormProvider);
  m_actions = container().read(config::configActionsProvider);
  connect(m_form, &config::ConfigForm::loadingChanged, this, &ConfigScreenController::formChanged);
  connect(m_form, &config::ConfigForm::savingChanged, this, &ConfigScreenController::formChanged);
  connect(m_form, &config::ConfigForm::changesChanged, this, &ConfigScreenController::formChanged);
  connect(m_form, &config::ConfigForm::readChanged, this, &ConfigScreenController::readChanged);
  connect(m_form, &config::ConfigForm::valuesChanged, this, &ConfigScreenController::valuesChanged);
  // The cards refresh on value edits as well, because their configured state comes from the form's
  // values.
  connect(m_form, &config::ConfigForm::valuesChanged, &m_cards, &config::ProviderCardModel::refresh);
  connect(m_actions, &config::ConfigActions::busyChanged, this, &ConfigScreenController::busyChanged);
  // The cards' live state includes per-provider syncing and deleting, which only change with
  // busyChanged.
  connect(m_actions, &config::ConfigActions::busyChanged, &m_cards, &config::ProviderCardModel::refresh);
  // cloudSyncing and cloudLoading also read this provider's isSyncing/isLoading, so its changes
  // must re-announce the busy properties.
  watch(providers::providerConfigProvider, [this] { emit busyChanged(); });
  watch(providers::aiConfigProvider, [this] { updateAi(); });
  // The model calls this for each provider. Each flag is false when its pointer is null, so a card
  // never dereferences a destroyed form or actions object.
  m_cards.setLiveState([this](const QString &provider) {
    return config::ProviderCardModel::Live{m_form && m_form->isConfigured(provider),
                                           m_actions && m_actions->isSyncing(provider),
                                           m_actions && m_actions->isDeleting(provider)};
  });
  // Bindings evaluated before attach saw the null-pointer defaults. Emitting every signal once
  // makes them read the real values.
  updateAi();
  emit formChanged();
  emit readChanged();
  emit valuesChanged();
  emit busyChanged();
}

void ConfigScreenController::updateAi()
{
  const providers::AIConfigState &state = container().read(providers::aiConfigProvider)->state();
  QString summary;
  // The summary stays empty unless there is an active config and it reports itself configured, and
  // an empty summary makes aiConfigured false.
  if (const models::AIProviderConfig *active = state.activeConfig(); active && active->isConfigured())
    summary = models::describe(state.activeProvider).displayName + QStringLiteral(" · ") + active->selectedModel;
  // The watch fires on any change to the AI config. Comparing with the cached text avoids emitting
  // aiChanged when the summary is the same.
  if (summary == m_aiSummary)
    return;
  m_aiSummary = summary;
  emit aiChanged();
}

void ConfigScreenController::run(QCoro::Task<> action)
{
  // The task is started and not awaited, so the invokable returns at once. Progress shows up
  // through the actions' busy flags and busyChanged.
  core::fireAndForget(std::move(action));
}

QVariantMap ConfigScreenController::values() const
{
  QVariantMap values;
  if (!m_form)
    return values;
  // The map holds one entry for each key in saveOrder, including keys with no card. QVariantMap
  // stores them sorted by key, not in list order.
  for (const QString &key : config::saveOrder())
    values.insert(key, m_form->value(key));
  return values;
}

QStringList ConfigScreenController::ovhEndpointLabels() const
{
  return labelsOf(config::ovhEndpoints());
}

int ConfigScreenController::ovhEndpointIndex() const
{
  // A stored endpoint that is not in the table gives -1 from indexOf, which is passed through.
  // Before attach the index is 0.
  return m_form ? config::indexOf(config::ovhEndpoints(), m_form->value(QLatin1String(config::kOvhEndpointKey))) : 0;
}

QStringList ConfigScreenController::awsRegionLabels() const
{
  return labelsOf(config::awsRegions());
}

int ConfigScreenController::awsRegionIndex() const
{
  return m_form ? config::indexOf(config::awsRegions(), m_form->value(QLatin1String(config::kAwsRegionKey))) : 0;
}

bool ConfigScreenController::cloudSyncing() const
{
  // m_actions is dereferenced below without its own null check; this attach test is the guard.
  if (!isAttached())
    return false;
  // Either the screen's own sync-all or the shared provider's sync counts as syncing.
  return m_actions->isSyncingAll() || container().read(providers::providerConfigProvider)->state().isSyncing;
}

bool ConfigScreenController::cloudLoading() const
{
  if (!isAttached())
    return false;
  return m_actions->isLoadingFromCloud() || container().read(providers::providerConfigProvider)->state().isLoading;
}

QString ConfigScreenController::syncToCloudText() const
{
  return cloudSyncing() ? QStringLiteral("Syncing...") : QStringLiteral("Sync to Cloud");
}

QString ConfigScreenController::loadFromCloudText() const
{
  return cloudLoading() ? QStringLiteral("Loading...") : QStringLiteral("Load from Cloud");
}

QString ConfigScreenController::azureLoginText() const
{
  return azureLoading() ? QStringLiteral("Loading...") : QStringLiteral("Login with Microsoft");
}

QString ConfigScreenController::gcpLoginText() const
{
  return gcpLoading() ? QStringLiteral("Loading...") : QStringLiteral("Login with Google");
}

bool ConfigScreenController::deleteAllEnabled() const
{
  // Deleting all is offered only when no sync, no load and no other delete-all is running.
  return isAttached() && loadFromCloudEnabled() && !m_actions->isDeletingAll();
}

void ConfigScreenController::setValue(const QString &key, const QString &text)
{
  // The endpoint and region keys are refused here. They change only through
  // chooseOvhEndpoint/chooseAwsRegion, which store table values.
  if (m_form && config::isTextKey(key))
    m_form->setValue(key, text);
}

QString ConfigScreenController::storeErrorKey() const
{
  if (!m_form || !m_form->readFailure())
    return {};
  // readFailure() is empty once the credentials are read, which gives an empty key. Otherwise the
  // failure kind picks one of two keys.
  return QString::fromLatin1(*m_form->readFailure() == config::ReadFailure::KeyringLocked ? "config.storeLocked"
                                                                                          : "config.storeUnreadable");
}

int ConfigScreenController::storeErrorIcon() const
{
  constexpr int lock = 0xe2fa;
  constexpr int warning = 0xe4e2;
  // When there is no read failure, this comparison is false and the warning icon is returned.
  return m_form && m_form->readFailure() == config::ReadFailure::KeyringLocked ? lock : warning;
}

void ConfigScreenController::retryRead()
{
  // A second tap while a reread is already running is ignored, so only one read is in flight.
  if (m_form && m_form->readFailure() && !m_form->isRereading())
    m_form->retryRead();
}

void ConfigScreenController::chooseOvhEndpoint(int index)
{
  // The bounds check keeps at() away from -1 or stale indices, for example a combo box with no
  // selection.
  if (m_form && index >= 0 && index < config::ovhEndpoints().size())
    m_form->setValue(QString::fromLatin1(config::kOvhEndpointKey), config::ovhEndpoints().at(index).value);
}

void ConfigScreenController::chooseAwsRegion(int index)
{
  if (m_form && index >= 0 && index < config::awsRegions().size())
    m_form->setValue(QString::fromLatin1(config::kAwsRegionKey), config::awsRegions().at(index).value);
}

void ConfigScreenController::save()
{
  if (m_form && !m_form->isSaving())
    m_form->startSave();
}

void ConfigScreenController::clear(const QString &provider)
{
  // Clearing a provider with nothing configured is a no-op.
  if (m_form && m_form->isConfigured(provider))
    m_form->clear(provider);
}

void ConfigScreenController::sync(const QString &provider)
{
  // Providers that have no local value are not synced.
  if (m_form && m_form->isConfigured(provider))
    run(m_actions->syncCard(provider));
}

void ConfigScreenController::deleteFromCloud(const QString &provider)
{
  // This checks only that the provider has a card, not that a local value exists. A provider
  // cleared locally can still be deleted from the cloud.
  if (m_actions && config::cardOf(provider))
    run(m_actions->deleteCard(provider));
}

void ConfigScreenController::toggleReveal(const QString &provider)
{
  m_cards.toggleRevealed(provider);
}

void ConfigScreenController::copyValue(const QString &key)
{
  // Empty values are not copied.
  if (m_actions && m_form && !m_form->value(key).isEmpty())
    m_actions->copyToken(m_form->value(key));
}

void ConfigScreenController::openTokenPage(const QString &provider)
{
  const config::ProviderCard *card = config::cardOf(provider);
  if (!card || !m_actions)
    return;
  // The ovhcloud card's tokenPage is empty, so its page is built from the chosen endpoint instead.
  if (provider == u"ovhcloud")
    m_actions->openUrl(config::ovhTokenPage(m_form->value(QLatin1String(config::kOvhEndpointKey))));
  else
    m_actions->openUrl(card->tokenPage);
}

void ConfigScreenController::openAzureSubscriptions()
{
  if (m_actions)
    m_actions->openUrl(config::azureSubscriptionsPage());
}

void ConfigScreenController::openAzureTenant()
{
  if (m_actions)
    m_actions->openUrl(config::azureTenantPage());
}

void ConfigScreenController::syncToCloud()
{
  // A sync-all is ignored while either kind of sync is running.
  if (m_actions && !cloudSyncing())
    run(m_actions->syncAll());
}

void ConfigScreenController::loadFromCloud()
{
  if (m_actions && loadFromCloudEnabled())
    run(m_actions->loadFromCloud());
}

void ConfigScreenController::deleteAllCloudTokens()
{
  // deleteAllEnabled already requires attachment, so m_actions is usable here without another
  // check.
  if (deleteAllEnabled())
    run(m_actions->deleteAll());
}

void ConfigScreenController::loginWithMicrosoft()
{
  // Taps are ignored while a Microsoft sign-in runs.
  if (m_actions && !m_actions->isAzureSigningIn())
    run(m_actions->signInAzure());
}

void ConfigScreenController::loginWithGoogle()
{
  // Taps are ignored while a Google sign-in runs.
  if (m_actions && !m_actions->isGcpSigningIn())
    run(m_actions->signInGcp());
}

void ConfigScreenController::openAiConfig()
{
  // navigator() is used only once the screen is attached.
  if (isAttached())
    navigator().openPage(screenUrl(QStringLiteral("ai/AIConfigScreen.qml")));
}

} // namespace trelmane::screens

/*
 * Drives the claws tab from provider state. attached registers watchers, so each change recomputes
 * only what it feeds: the body, the AI or storage card, or the card model's sources. Each update
 * method derives its values from current state and emits its change signal only when something
 * differs. Card actions first look up the claw and do nothing for an unknown identifier. Start,
 * stop, delete, cancel and sync run as fire-and-forget coroutines that recheck QPointers after
 * each wait. m_cancelling and m_deleting are shared between those coroutines and the card sources.
 */
#include "screens/claws/claws_screen_controller.h"

#include "core/app_localizations.h"
#include "core/fire_and_forget.h"
#include "navigation/intents.h"
#include "providers/ai_model_provider.h"
#include "providers/claw_provider.h"
#include "providers/cloud_storage_provider.h"
#include "providers/provision_progress_provider.h"
#include "screens/claws/claw_addresses.h"
#include "screens/claws/claws_failure.h"
#include "screens/claws/lifecycle_claws.h"
#include "screens/dialogs.h"
#include "screens/gateway/gateway_address.h"

#include <trelmane/platform/services.h>

#include <QPointer>

// Coroutine bodies build their texts with QString::fromLatin1: GCC 12 rejects QStringLiteral
// inside coroutines.
namespace trelmane::screens {
namespace {

using navigation::SnackBar;

// Translates the key and puts the claw's name in place of each {name} placeholder.
QString withName(const QString &key, const QString &name)
{
  return core::translated(key).replace(QLatin1String("{name}"), name);
}

// Accent colour for the delete and cancel confirmation dialogs.
const QColor kAccent(0xFFEF5350);

} // namespace

ClawsScreenController::ClawsScreenController(QObject *parent) : ScreenController(parent) {}

void ClawsScreenController::attached()
{
  // A fleet change reworks everything the fleet feeds: the body, the storage card and the cards.
  watch(providers::clawNotifierProvider, [this] { update(); });
  watch(providers::multiProvisionProgressProvider, [this] { updateCards(); });
  watch(providers::aiConfigProvider, [this] {
    // AI state feeds both the entry card and every card's sources.
    updateAICard();
    updateCards();
  });
  watch(providers::cloudStorageProvider, [this] {
    updateStorageCard();
    // Only a mount's start or end changes a card.
    if (container().read(providers::cloudStorageProvider)->state().mountingClawIds != m_mountingClawIds)
      updateCards();
  });
  watch(lifecycleClawsProvider, [this] { updateCards(); });
  // A language change rebuilds the translated texts held here. Through update, it also hands the
  // card model new sources, so its made cards are remade and compared.
  connect(&core::AppLocalizationsScope::instance(), &core::AppLocalizationsScope::currentChanged, this, [this] {
    update();
    updateAICard();
  });
  // The first pass fills the properties from current state before any provider changes.
  update();
  updateAICard();
}

void ClawsScreenController::update()
{
  updateBody();
  updateStorageCard();
  updateCards();
}

void ClawsScreenController::updateBody()
{
  const providers::ClawList &list = container().read(providers::clawNotifierProvider)->state();
  // Stays Loading unless the list holds an error or a value, and an error is checked first.
  Body body = Loading;
  QString errorText;
  QString errorDetail;
  if (const state::AsyncError *error = list.errorOrNull()) {
    body = Failed;
    errorText = fleetFailureText(error->exception);
    errorDetail = error->message;
  } else if (const QList<models::Claw> *claws = list.valueOrNull()) {
    body = claws->isEmpty() ? Empty : List;
  }
  if (body == m_body && errorText == m_errorText && errorDetail == m_errorDetail)
    return;
  m_body = body;
  m_errorText = errorText;
  m_errorDetail = errorDetail;
  // Turns true on the first body other than Loading and stays true, even when a reload brings
  // Loading back.
  m_settled = m_settled || body != Loading;
  emit bodyChanged();
}

void ClawsScreenController::updateAICard()
{
  const providers::AIConfigState &ai = container().read(providers::aiConfigProvider)->state();
  const models::AIProviderConfig *active = ai.activeConfig();
  const bool configured = active && active->isConfigured();
  // A configured provider shows its display name, a middle dot, then the selected model. Otherwise
  // the translated not-configured text is shown.
  const QString subtitle =
      configured ? models::describe(ai.activeProvider).displayName + QStringLiteral(" · ") + active->selectedModel
                 : core::translated(QStringLiteral("aiConfig.notConfigured"));
  // An invalid QColor when nothing is configured, so comparing it with the last colour still
  // works.
  const QColor color = configured ? aiProviderColor(ai.activeProvider) : QColor();
  if (configured == m_aiConfigured && subtitle == m_aiSubtitle && color == m_aiColor)
    return;
  m_aiConfigured = configured;
  m_aiSubtitle = subtitle;
  m_aiColor = color;
  emit aiCardChanged();
}

void ClawsScreenController::updateStorageCard()
{
  const providers::CloudStorageState &storage = container().read(providers::cloudStorageProvider)->state();
  const bool configured = !storage.remotes.isEmpty();
  // Configured means at least one remote. With a count of 2 the text is "2 " followed by the
  // translated configured word.
  const QString subtitle = configured ? QString::number(storage.configuredCount()) + QLatin1Char(' ') +
                                            core::translated(QStringLiteral("cloudStorage.configured"))
                                      : core::translated(QStringLiteral("cloudStorage.notConfigured"));
  if (configured == m_storageConfigured && subtitle == m_storageSubtitle)
    return;
  m_storageConfigured = configured;
  m_storageSubtitle = subtitle;
  emit storageCardChanged();
}

void ClawsScreenController::updateCards()
{
  const providers::ClawList &list = container().read(providers::clawNotifierProvider)->state();
  // A reload under way keeps the last fleet's cards (the list does not show meanwhile): its
  // answer mostly brings the same claws, and then only the cards that differ change.
  if (list.isLoading()) {
    m_cards.releaseSources();
    return;
  }
  // With an error instead of a value, the sources stay empty and the model resets to no rows.
  ClawListModel::Sources sources;
  if (const QList<models::Claw> *claws = list.valueOrNull()) {
    sources.claws = *claws;
    sources.progress = container().read(providers::multiProvisionProgressProvider)->state();
    sources.ai = container().read(providers::aiConfigProvider)->state();
    sources.mountingClawIds = container().read(providers::cloudStorageProvider)->state().mountingClawIds;
    sources.cancellingClawIds = m_cancelling;
    sources.lifecycle = container().read(lifecycleClawsProvider)->state();
  }
  // Remembered so the storage watcher can tell a mount starting or ending from other storage
  // changes.
  m_mountingClawIds = sources.mountingClawIds;
  m_cards.setSources(std::move(sources));
}

// Returns a pointer into the provider's current list. Coroutines copy what they need from it
// before they suspend, as runLifecycle and runDelete do.
const models::Claw *ClawsScreenController::claw(const QString &clawId) const
{
  // When not attached there is no claw, which makes every card action do nothing.
  if (!isAttached())
    return nullptr;
  const QList<models::Claw> *claws = container().read(providers::clawNotifierProvider)->state().valueOrNull();
  if (!claws)
    return nullptr;
  for (const models::Claw &each : *claws) {
    if (each.id == clawId)
      return &each;
  }
  return nullptr;
}

void ClawsScreenController::refresh()
{
  if (isAttached())
    container().read(providers::clawNotifierProvider)->retry();
}

void ClawsScreenController::openDeploy()
{
  if (isAttached())
    navigator().openPage(screenUrl(QStringLiteral("deploy/TestDeployScreen.qml")));
}

void ClawsScreenController::openAIConfig()
{
  if (isAttached())
    navigator().openPage(screenUrl(QStringLiteral("ai/AIConfigScreen.qml")));
}

void ClawsScreenController::openCloudStorage()
{
  if (!isAttached())
    return;
  QVariantMap properties;
  // Only the first running claw's identifier and name are passed. With none running, or no fleet
  // loaded, the page opens with no properties.
  if (const QList<models::Claw> *claws = container().read(providers::clawNotifierProvider)->state().valueOrNull()) {
    for (const models::Claw &each : *claws) {
      if (each.status == models::ClawStatus::running) {
        properties = {{QStringLiteral("clawId"), each.id}, {QStringLiteral("clawName"), each.name}};
        break;
      }
    }
  }
  navigator().openPage(screenUrl(QStringLiteral("storage/CloudStorageScreen.qml")), properties);
}

void ClawsScreenController::startClaw(const QString &clawId)
{
  // The request runs only if the lifecycle tracker's begin accepts it, which marks the card.
  // runLifecycle's end clears that mark.
  if (claw(clawId) && container().read(lifecycleClawsProvider)->begin(clawId, LifecycleRequest::start))
    core::fireAndForget(runLifecycle(clawId, true));
}

void ClawsScreenController::stopClaw(const QString &clawId)
{
  if (claw(clawId) && container().read(lifecycleClawsProvider)->begin(clawId, LifecycleRequest::stop))
    core::fireAndForget(runLifecycle(clawId, false));
}

QCoro::Task<> ClawsScreenController::runLifecycle(QString clawId, bool start)
{
  // These become null if their objects are destroyed while the coroutine waits, and each is
  // checked after the await.
  QPointer<ClawsScreenController> self(this);
  QPointer<providers::ClawNotifier> notifier = container().read(providers::clawNotifierProvider);
  QPointer<navigation::Navigator> navigator = &this->navigator();
  // Marked until the answer and the reload after it: the card never offers the old action on
  // a claw whose new status is on its way.
  QPointer<LifecycleClaws> lifecycle = container().read(lifecycleClawsProvider);
  // Copied before the await, because the claw pointer does not survive a fleet change.
  const QString name = claw(clawId)->name;
  // A deletion of the claw that ends meanwhile, from this screen or elsewhere, is why the
  // request failed.
  auto deleted = std::make_shared<bool>(false);
  const QMetaObject::Connection watch =
      connect(notifier, &providers::ClawNotifier::clawDeleted, this,
              [deleted, clawId](const QString &gone) { *deleted = *deleted || gone == clawId; });
  QCoro::Task<bool> request = start ? notifier->startClaw(clawId) : notifier->stopClaw(clawId);
  const bool done = co_await std::move(request);
  // Disconnected once the answer arrives, so later deletions no longer count.
  disconnect(watch);
  // Cleared even when the screen is gone, since the tracker outlives it.
  if (lifecycle)
    lifecycle->end(clawId);
  // The card keeps its status; a failure is worth saying, not silently dropped, unless the claw
  // was deleted meanwhile.
  if (!self || !navigator || done || *deleted || m_deleting.contains(clawId))
    co_return;
  navigator->notify(
      SnackBar::failure(withName(QString::fromLatin1(start ? "claws.startFailed" : "claws.stopFailed"), name)));
}

void ClawsScreenController::deleteClaw(const QString &clawId)
{
  if (claw(clawId))
    core::fireAndForget(runDelete(clawId));
}

QCoro::Task<> ClawsScreenController::runDelete(QString clawId, bool cancelling)
{
  QPointer<ClawsScreenController> self(this);
  // Taken now: the progress dialog is closed through it even if this screen is gone by then.
  QPointer<navigation::Navigator> navigator = &this->navigator();
  QPointer<providers::ClawNotifier> notifier = container().read(providers::clawNotifierProvider);
  // Copied by value, because the fleet may change while the confirmation is waiting.
  const models::Claw target = *claw(clawId);
  // Named first: GCC 12 mishandles temporaries built inside a co_await expression.
  Confirmation question{core::translated(QString::fromLatin1("claws.deleteClaw")),
                        withName(QString::fromLatin1("claws.deleteConfirm"), target.name),
                        core::translated(QString::fromLatin1("claws.delete")),
                        core::translated(QString::fromLatin1("claws.cancel")),
                        kAccent,
                        true};
  const bool confirmed = co_await confirm(*navigator, std::move(question));
  // If any of the three objects is gone or the question is declined, the delete ends without a
  // request being sent.
  if (!self || !navigator || !notifier || !confirmed)
    co_return;
  // A claw whose provider is gcp gets its own note; every other provider gets the generic removal
  // note.
  const QString note = target.provider == QLatin1String("gcp")
                           ? core::translated(QString::fromLatin1("claws.gcpDeleteNote"))
                           : core::translated(QString::fromLatin1("claws.removingResources"));
  const QVariantMap texts{
      {QString::fromLatin1("message"), withName(QString::fromLatin1("claws.deleting"), target.name)},
      {QString::fromLatin1("note"), note}};
  const navigation::Navigator::Route progress =
      navigator->openPopup(screenUrl(QString::fromLatin1("claws/ClawDeletingDialog.qml")), texts);
  // Marked before the request, so the card shows its cancelling state for the whole deletion.
  if (cancelling) {
    m_cancelling.insert(clawId);
    updateCards();
  }
  // Lets runLifecycle stay silent about a start or stop that fails because of this deletion.
  m_deleting.insert(clawId);
  const bool deleted = co_await notifier->deleteClaw(clawId);
  // Screen state is touched only while the screen lives. The dialog and the snack bar below need
  // only the navigator.
  if (self) {
    m_deleting.remove(clawId);
    if (cancelling) {
      m_cancelling.remove(clawId);
      updateCards();
    }
  }
  if (!navigator)
    co_return;
  // Closes the progress dialog opened above, found by its route id.
  navigator->dismiss(progress.id);
  SnackBar bar = deleted ? SnackBar::success(withName(QString::fromLatin1("claws.deletedSuccess"), target.name))
                         : SnackBar::failure(withName(QString::fromLatin1("claws.deleteFailed"), target.name));
  // Two seconds, for success and failure alike.
  bar.durationMs = 2000;
  navigator->notify(bar);
}

void ClawsScreenController::cancelDeployment(const QString &clawId)
{
  // A second cancel for a claw already being cancelled is ignored.
  if (claw(clawId) && !m_cancelling.contains(clawId))
    core::fireAndForget(runCancel(clawId));
}

QCoro::Task<> ClawsScreenController::runCancel(QString clawId)
{
  QPointer<ClawsScreenController> self(this);
  Confirmation question{core::translated(QString::fromLatin1("card.cancelDeployTitle")),
                        core::translated(QString::fromLatin1("card.cancelDeployConfirm")),
                        core::translated(QString::fromLatin1("card.confirmCancel")),
                        core::translated(QString::fromLatin1("card.continueDeploy")),
                        kAccent,
                        true};
  const bool confirmed = co_await confirm(navigator(), std::move(question));
  // Rechecked after the wait, because the screen or the claw may be gone by the time the answer
  // comes.
  if (self && confirmed && claw(clawId))
    co_await runDelete(clawId, true);
}

void ClawsScreenController::openGateway(const QString &clawId)
{
  if (claw(clawId))
    emit container().read(navigation::intentsProvider)->gatewayRequested(clawId);
}

void ClawsScreenController::mountStorage(const QString &clawId)
{
  // No intent is sent while a mount or unmount for this claw is already under way.
  if (claw(clawId) && !container().read(providers::cloudStorageProvider)->state().isMountingClaw(clawId))
    emit container().read(navigation::intentsProvider)->mountRequested(clawId);
}

void ClawsScreenController::unmountStorage(const QString &clawId)
{
  if (claw(clawId) && !container().read(providers::cloudStorageProvider)->state().isMountingClaw(clawId))
    emit container().read(navigation::intentsProvider)->unmountRequested(clawId);
}

void ClawsScreenController::copyAddress(const QString &clawId, int row)
{
  const models::Claw *target = claw(clawId);
  // An unknown claw yields no rows, so the bounds check below rejects any row.
  const QList<claws::AddressRow> rows = target ? claws::addressRows(*target) : QList<claws::AddressRow>();
  if (row < 0 || row >= rows.size())
    return;
  const QString &text = rows.at(row).text;
  platform::clipboard().setText(text);
  navigator().notify(
      SnackBar::notice(core::translated(QStringLiteral("common.copied")).replace(QLatin1String("{url}"), text)));
}

void ClawsScreenController::openAddress(const QString &clawId, int row)
{
  const models::Claw *target = claw(clawId);
  const QList<claws::AddressRow> rows = target ? claws::addressRows(*target) : QList<claws::AddressRow>();
  // A row whose URL is not valid cannot be opened; only its text can be copied.
  if (row < 0 || row >= rows.size() || !rows.at(row).url.isValid())
    return;
  const claws::AddressRow &shown = rows.at(row);
  emit container()
      .read(navigation::intentsProvider)
      ->gatewayPageRequested(gateway::tokenisedAddress(shown.url.toString(QUrl::FullyEncoded), target->gatewayToken),
                             shown.text);
}

void ClawsScreenController::applyConfig(const QString &clawId)
{
  // Skipped while a sync to this claw is running. value defaults to false for a claw with no
  // entry.
  if (!claw(clawId) || container().read(providers::aiConfigProvider)->state().syncingClaws.value(clawId, false))
    return;
  core::fireAndForget(runSync(clawId));
}

QCoro::Task<> ClawsScreenController::runSync(QString clawId)
{
  QPointer<ClawsScreenController> self(this);
  QPointer<navigation::Navigator> navigator = &this->navigator();
  QPointer<providers::AIConfigNotifier> ai = container().read(providers::aiConfigProvider);
  // Read before the await and compared after it.
  const quint64 owner = ai->userChanges();
  const std::optional<QString> failure = co_await ai->syncConfigToClaw(clawId);
  // The previous user's claw: the next one is told nothing about it.
  if (!self || !navigator || !ai || ai->userChanges() != owner)
    co_return;
  // The sync's failure message is shown as it is; no message means success.
  navigator->notify(failure ? SnackBar::failure(*failure)
                            : SnackBar::success(core::translated(QString::fromLatin1("aiConfig.syncSuccess"))));
}

void ClawsScreenController::openModelPicker(const QString &clawId)
{
  const models::Claw *target = claw(clawId);
  if (!target)
    return;
  const providers::AIConfigState &ai = container().read(providers::aiConfigProvider)->state();
  bool offered = false;
  // The picker opens only if at least one configuration has an API key. Otherwise a warning asks
  // the user to configure one first.
  for (const models::AIProviderConfig &config : ai.configs)
    offered = offered || config.hasApiKey();
  if (!offered) {
    navigator().notify(SnackBar::warning(core::translated(QStringLiteral("aiConfig.configureFirst"))));
    return;
  }
  navigator().openPopup(screenUrl(QStringLiteral("claws/ModelPickerSheet.qml")),
                        {{QStringLiteral("clawId"), target->id}, {QStringLiteral("clawName"), target->name}});
}

void ClawsScreenController::openLogs(const QString &clawId)
{
  if (!claw(clawId))
    return;
  navigator().openPopup(screenUrl(QStringLiteral("claws/ClawLogsSheet.qml")), {{QStringLiteral("clawId"), clawId}});
}

} // namespace trelmane::screens

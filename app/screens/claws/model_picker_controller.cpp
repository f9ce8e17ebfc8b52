/*
 * Drives the per-claw model picker from a snapshot of the AI configuration taken in attached().
 * updateModelRows flattens that snapshot into provider headers, each followed by its model tiles.
 * m_tiles records, row for row, which provider and model each tile stands for, so selectModel can
 * turn a row index back into a choice. A tile of a provider with two or more keys fills the
 * pending fields and switches to the key view; other tiles, and confirmKey, go through choose to
 * runChoice. runChoice stores the choice, dismisses the sheet and, for a running claw, pushes the
 * configuration and offers a retry.
 */
#include "screens/claws/model_picker_controller.h"

#include "core/app_localizations.h"
#include "core/fire_and_forget.h"
#include "providers/claw_provider.h"
#include "screens/claws/claw_card.h"
#include "screens/storage/follow_save.h"

#include <QPointer>

namespace trelmane::screens {
namespace {

using navigation::SnackBar;

// Falls back to the raw model id when the provider has no option list, or when no option has that
// id. The key view's subtitle therefore always names something.
QString modelName(models::AIProvider provider, const QString &modelId)
{
  const auto options = models::modelOptionsByProvider().find(provider);
  if (options != models::modelOptionsByProvider().end()) {
    for (const models::AIModelOption &option : options->second) {
      if (option.id == modelId)
        return option.displayName;
    }
  }
  return modelId;
}

} // namespace

ModelPickerController::ModelPickerController(QObject *parent) : ScreenController(parent) {}

QList<models::AIProvider> ModelPickerController::offeredProviders(const providers::AIConfigState &state)
{
  QList<models::AIProvider> offered;
  // Walks models::aiProviders(), so the offered list keeps that order. A provider with no
  // configuration, or with no key, is left out.
  for (models::AIProvider provider : models::aiProviders()) {
    if (const models::AIProviderConfig *config = state.config(provider); config && config->hasApiKey())
      offered.append(provider);
  }
  return offered;
}

void ModelPickerController::attached()
{
  // Read once: changes made elsewhere while the sheet is open do not reach it.
  m_state = container().read(providers::aiConfigProvider)->state();
  // No assignment means the claw follows the global default, which is what usesGlobal reports.
  m_assignment = m_state.getClawModel(m_clawId);
  updateModelRows();
  emit viewChanged();
}

QString ModelPickerController::globalSubtitle() const
{
  const models::AIProviderConfig *active = m_state.activeConfig();
  return models::describe(m_state.activeProvider).displayName + QStringLiteral(" · ") +
         (active ? active->selectedModel : QString());
}

QString ModelPickerController::keyViewSubtitle() const
{
  if (!m_pendingProvider)
    return {};
  return models::describe(*m_pendingProvider).displayName + QStringLiteral(" · ") +
         modelName(*m_pendingProvider, m_pendingModelId);
}

QColor ModelPickerController::keyViewColor() const
{
  return m_pendingProvider ? aiProviderColor(*m_pendingProvider) : QColor();
}

void ModelPickerController::updateModelRows()
{
  QList<PickerModelRow> rows;
  // m_tiles is rebuilt in step with rows, so index i in both lists refers to the same row. A
  // header gets nullopt there, which is how selectModel ignores it.
  m_tiles.clear();
  for (models::AIProvider provider : offeredProviders(m_state)) {
    const models::AIProviderInfo &info = models::describe(provider);
    const QColor color = aiProviderColor(provider);
    // The configuration is non-null here, because offeredProviders returns only providers that
    // have one.
    const int keyCount = int(config(provider)->apiKeys.size());
    const QString providerId = models::aiProviderText(provider);
    // The badge is shown only for more than one key: three keys give "3 keys", a single key gives
    // an empty string.
    rows.append({providerId, QStringLiteral("header"), info.displayName + QStringLiteral(" · ") + info.subtitle,
                 QString(), color, keyCount > 1 ? QStringLiteral("%1 keys").arg(keyCount) : QString(), false});
    m_tiles.append(std::nullopt);
    const auto options = models::modelOptionsByProvider().find(provider);
    if (options == models::modelOptionsByProvider().end())
      continue;
    for (const models::AIModelOption &option : options->second) {
      // A tile is marked only when both the provider and the model id match the claw's stored
      // assignment. With the global default in use, no tile is marked.
      const bool selected = m_assignment && m_assignment->provider == provider && m_assignment->modelId == option.id;
      // A tile's id is the provider's text and the model id joined by a slash, which keeps tiles
      // of different providers apart when they share a model id.
      rows.append({providerId + QLatin1Char('/') + option.id, QStringLiteral("model"), option.displayName,
                   option.description, color, QString(), selected});
      m_tiles.append(std::pair(provider, option.id));
    }
  }
  m_modelRows.setRows(std::move(rows));
}

void ModelPickerController::updateKeyRows()
{
  QList<PickerKeyRow> rows;
  // With no pending provider the key list is emptied; back() relies on this to clear the key view.
  if (const models::AIProviderConfig *pending = m_pendingProvider ? config(*m_pendingProvider) : nullptr) {
    for (const models::ApiKeyEntry &key : pending->apiKeys)
      rows.append({key.id, key.name, key.maskedKey(), pending->defaultApiKeyId == key.id, m_selectedKeyId == key.id});
  }
  m_keyRows.setRows(std::move(rows));
}

void ModelPickerController::useGlobal()
{
  // nullopt tells runChoice to remove the claw's own model, returning the claw to the global
  // default.
  if (isAttached())
    core::fireAndForget(runChoice(std::nullopt));
}

void ModelPickerController::selectModel(int row)
{
  // Rejects negative or out-of-range rows and header rows, whose m_tiles entry is empty.
  if (row < 0 || row >= m_tiles.size() || !m_tiles.at(row))
    return;
  const auto [provider, modelId] = *m_tiles.at(row);
  const models::AIProviderConfig *chosen = config(provider);
  // With two or more keys the user must pick one. The key view opens with the provider's default
  // key preselected, and nothing is stored until confirmKey.
  if (chosen->apiKeys.size() >= 2) {
    m_pendingProvider = provider;
    m_pendingModelId = modelId;
    m_selectedKeyId = chosen->defaultApiKeyId;
    updateKeyRows();
    emit viewChanged();
    return;
  }
  // A provider with exactly one key is stored with that key's id. A provider with no key is stored
  // without a key id.
  choose(provider, modelId, chosen->apiKeys.isEmpty() ? std::nullopt : std::optional(chosen->apiKeys.first().id));
}

void ModelPickerController::selectKey(int row)
{
  if (row < 0 || row >= m_keyRows.rows().size())
    return;
  // The id is taken from the displayed key rows. The rows are then rebuilt so that the selected
  // flag moves to this key.
  m_selectedKeyId = m_keyRows.rows().at(row).id;
  updateKeyRows();
  emit viewChanged();
}

void ModelPickerController::confirmKey()
{
  // Stores only when a provider and model are pending and a key is selected, the same state that
  // canConfirm shows.
  if (m_pendingProvider && !m_pendingModelId.isEmpty() && m_selectedKeyId)
    choose(*m_pendingProvider, m_pendingModelId, m_selectedKeyId);
}

void ModelPickerController::back()
{
  // Clears every pending field. showKeySelection then turns false and the model view returns.
  m_pendingProvider.reset();
  m_pendingModelId.clear();
  m_selectedKeyId.reset();
  updateKeyRows();
  emit viewChanged();
}

void ModelPickerController::choose(models::AIProvider provider, QString modelId, std::optional<QString> keyId)
{
  // Does nothing unless the controller is attached, because runChoice reads the container and the
  // navigator.
  if (isAttached())
    core::fireAndForget(runChoice(models::ClawModelAssignment{provider, std::move(modelId), std::move(keyId)}));
}

QCoro::Task<> ModelPickerController::runChoice(std::optional<models::ClawModelAssignment> choice)
{
  // Everything needed after an await is captured here, as QPointers or copies. The controller, the
  // navigator or the notifiers may be destroyed while the coroutine is suspended.
  QPointer<ModelPickerController> self(this);
  QPointer<navigation::Navigator> navigator = &this->navigator();
  QPointer<providers::AIConfigNotifier> ai = container().read(providers::aiConfigProvider);
  QPointer<providers::ClawNotifier> fleet = container().read(providers::clawNotifierProvider);
  const QString clawId = m_clawId;
  const QString clawName = m_clawName;
  const int route = routeId();
  try {
    if (choice)
      co_await ai->setClawModel(clawId, choice->provider, choice->modelId, choice->apiKeyId);
    else
      co_await ai->removeClawModel(clawId);
  } catch (const std::exception &error) {
    // On a failed save the sheet stays open, and only an error snack bar is shown.
    if (navigator)
      navigator->notify(SnackBar::failure(notSavedText(error)));
    co_return;
  }
  // The sheet is dismissed by the route id captured before the await, not by reading routeId()
  // again.
  if (!navigator || !ai)
    co_return;
  navigator->dismiss(route);
  if (self)
    emit self->chosen();
  // The claw's status as the fleet has it now, not as it was when the sheet opened.
  bool running = false;
  // If the fleet is gone or holds no list, the claw counts as not running and nothing is pushed.
  if (const QList<models::Claw> *claws = fleet ? fleet->state().valueOrNull() : nullptr) {
    for (const models::Claw &each : *claws)
      running = running || (each.id == clawId && each.status == models::ClawStatus::running);
  }
  if (!running)
    co_return;
  // The choice is stored either way; a running claw that refused it runs the model it had, and
  // the user is told so, with the push one tap away for as long as the message stays. A push
  // that ends under another user than it began with is no news to them.
  const quint64 owner = ai->userChanges();
  for (;;) {
    const std::optional<QString> failure = co_await ai->syncConfigToClaw(clawId);
    // Checked after every suspension, because the navigator, the notifier or the user may have
    // changed meanwhile.
    if (!navigator || !ai || ai->userChanges() != owner)
      co_return;
    if (!failure) {
      navigator->notify(SnackBar::success(core::translated(QString::fromLatin1("aiConfig.syncSuccess"))));
      co_return;
    }
    const SnackBar refused =
        SnackBar::failure(
            core::translated(QString::fromLatin1("aiConfig.modelNotTaken")).replace(QLatin1String("{name}"), clawName))
            .withAction(core::translated(QString::fromLatin1("common.tryAgain")));
    // Resolves to true when the user taps the try-again action; the loop then pushes once more.
    // Any other outcome ends the coroutine.
    const bool again = co_await navigator->showSnackBar(refused);
    if (!again || !navigator || !ai || ai->userChanges() != owner)
      co_return;
  }
}

} // namespace trelmane::screens

/*
 * The AI configuration screen's controller reads the AI config holder from the container, and on
 * every change of the holder it rebuilds each vendor's row, key list and model chips in the vendor
 * model. QML names a vendor by its row; vendorAt maps the row to an AIProvider and rejects rows
 * out of range, so such calls do nothing. Each action hands the holder's save task to followSave
 * together with the navigator. Deleting a key asks for confirmation first, in a coroutine that
 * checks the controller still exists before saving.
 */
#include "screens/ai/ai_config_controller.h"

#include "screens/dialogs.h"
#include "screens/storage/follow_save.h"
#include "screens/storage/storage_texts.h"

#include <QPointer>

namespace trelmane::screens {
namespace {

using models::AIProvider;
using models::AIProviderConfig;

QString localized(const char *key)
{
  return storageText(key);
}

Confirmation deleteConfirmation(const QString &name)
{
  Confirmation confirmation;
  confirmation.title = localized("aiConfig.deleteKey");
  confirmation.message = localized("aiConfig.deleteKeyConfirm").replace(QStringLiteral("{name}"), name);
  confirmation.confirmText = localized("common.delete");
  confirmation.cancelText = localized("common.cancel");
  return confirmation;
}

std::optional<AIProvider> vendorAt(int row)
{
  // A row QML gets wrong, such as -1, gives nullopt, so every action that uses it does nothing.
  if (row < 0 || row >= int(models::aiProviders().size()))
    return std::nullopt;
  return models::aiProviders().at(row);
}

} // namespace

AIConfigController::AIConfigController(QObject *parent) : ScreenController(parent), m_vendors(this) {}

providers::AIConfigNotifier &AIConfigController::holder() const
{
  // The holder is read from the container on every call rather than kept.
  return *container().read(providers::aiConfigProvider);
}

void AIConfigController::attached()
{
  watch(providers::aiConfigProvider, [this] { update(); });
  update();
}

void AIConfigController::update()
{
  const providers::AIConfigState &state = holder().state();
  // The model's row doubles as the index into aiProviders, so both must keep the same vendor
  // order.
  for (int row = 0; row < m_vendors.rowCount(); ++row) {
    const AIProvider provider = models::aiProviders().at(row);
    const AIProviderConfig *stored = state.config(provider);
    // A vendor with nothing stored shows as an empty configuration.
    const AIProviderConfig config = stored ? *stored : AIProviderConfig::empty(provider);

    QList<ApiKeyRow> keys;
    for (const models::ApiKeyEntry &entry : config.apiKeys)
      keys.append({entry.id, entry.name, entry.maskedKey(), config.defaultApiKeyId == entry.id});
    m_vendors.keys(row)->setRows(std::move(keys));
    m_vendors.chips(row)->setSelected(config.selectedModel);

    VendorRow vendor;
    vendor.active = state.activeProvider == provider;
    vendor.configured = config.isConfigured();
    // Set-default is offered only for a configured vendor that is not already the active one.
    vendor.offersSetDefault = vendor.configured && !vendor.active;
    vendor.hasKeys = config.hasApiKey();
    // While the store could not be read, keys may exist unseen, so the "no keys" line is held
    // back.
    vendor.saysNoKeys = !vendor.hasKeys && !state.storeError;
    m_vendors.setRow(row, vendor);
  }
  // The vendor rows notify through their own models; changed is emitted only when loading or the
  // store failure flips.
  if (state.isLoading != m_loading || state.storeError.has_value() != m_storeFailed) {
    m_loading = state.isLoading;
    m_storeFailed = state.storeError.has_value();
    emit changed();
  }
}

QString AIConfigController::storeErrorText() const
{
  return m_storeFailed ? localized("aiConfig.storeUnreadable") : QString();
}

void AIConfigController::retryLoad()
{
  // Starts the reload with the holder as context and ignores its result; the new state arrives
  // through the watch.
  QCoro::connect(holder().reload(), &holder(), [] {});
}

void AIConfigController::setActiveProvider(int vendor)
{
  if (const std::optional<AIProvider> provider = vendorAt(vendor))
    followSave(navigator(), &holder(), holder().setActiveProvider(*provider));
}

void AIConfigController::selectModel(int vendor, const QString &modelId)
{
  if (const std::optional<AIProvider> provider = vendorAt(vendor))
    followSave(navigator(), &holder(), holder().setSelectedModel(*provider, modelId));
}

void AIConfigController::setDefaultKey(int vendor, const QString &keyId)
{
  if (const std::optional<AIProvider> provider = vendorAt(vendor))
    followSave(navigator(), &holder(), holder().setDefaultApiKey(*provider, keyId));
}

void AIConfigController::openAddKey(int vendor)
{
  if (const std::optional<AIProvider> provider = vendorAt(vendor))
    navigator().openPopup(screenUrl(QStringLiteral("ai/ApiKeyDialog.qml")),
                          {{QStringLiteral("vendorId"), models::describe(*provider).id}});
}

void AIConfigController::openEditKey(int vendor, const QString &keyId)
{
  if (const std::optional<AIProvider> provider = vendorAt(vendor))
    navigator().openPopup(
        screenUrl(QStringLiteral("ai/ApiKeyDialog.qml")),
        {{QStringLiteral("vendorId"), models::describe(*provider).id}, {QStringLiteral("keyId"), keyId}});
}

void AIConfigController::deleteKey(int vendor, const QString &keyId)
{
  // The entry is looked up to name it in the question; an unknown vendor or key id asks nothing.
  const std::optional<AIProvider> provider = vendorAt(vendor);
  const AIProviderConfig *config = provider ? holder().state().config(*provider) : nullptr;
  const std::optional<models::ApiKeyEntry> entry = config ? config->getApiKeyById(keyId) : std::nullopt;
  if (entry)
    QCoro::connect(confirmDelete(*provider, keyId, entry->name), this, [] {});
}

QCoro::Task<> AIConfigController::confirmDelete(AIProvider provider, QString keyId, QString name)
{
  QPointer<AIConfigController> self(this);
  const bool confirmed = co_await confirm(navigator(), deleteConfirmation(name));
  // Saves only if the controller still exists after the dialog and the user confirmed.
  if (self && confirmed)
    followSave(navigator(), &holder(), holder().removeApiKey(provider, keyId));
}

} // namespace trelmane::screens

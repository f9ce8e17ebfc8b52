#include "screens/ai/ai_config_controller.h"

#include "core/app_localizations.h"
#include "core/fire_and_forget.h"
#include "screens/dialogs.h"
#include "screens/storage/follow_save.h"

#include <QPointer>

namespace trelmane::screens {
namespace {

using models::AIProvider;
using models::AIProviderConfig;

QString localized(const char *key)
{
  return core::translated(key);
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
  if (row < 0 || row >= int(models::aiProviders().size()))
    return std::nullopt;
  return models::aiProviders().at(row);
}

} // namespace

AIConfigController::AIConfigController(QObject *parent) : ScreenController(parent), m_vendors(this) {}

providers::AIConfigNotifier &AIConfigController::holder() const
{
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
  for (int row = 0; row < m_vendors.rowCount(); ++row) {
    const AIProvider provider = models::aiProviders().at(row);
    const AIProviderConfig *stored = state.config(provider);
    const AIProviderConfig config = stored ? *stored : AIProviderConfig::empty(provider);

    QList<ApiKeyRow> keys;
    for (const models::ApiKeyEntry &entry : config.apiKeys)
      keys.append({entry.id, entry.name, entry.maskedKey(), config.defaultApiKeyId == entry.id});
    m_vendors.keys(row)->setRows(std::move(keys));
    m_vendors.chips(row)->setSelected(config.selectedModel);

    VendorRow vendor;
    vendor.active = state.activeProvider == provider;
    vendor.configured = config.isConfigured();
    vendor.offersSetDefault = vendor.configured && !vendor.active;
    vendor.hasKeys = config.hasApiKey();
    vendor.saysNoKeys = !vendor.hasKeys && !state.storeError;
    m_vendors.setRow(row, vendor);
  }
  const std::optional<bool> storeLocked =
      state.storeError ? std::optional(state.storeError->keyringLocked) : std::nullopt;
  if (state.isLoading != m_loading || storeLocked != m_storeLocked) {
    m_loading = state.isLoading;
    m_storeLocked = storeLocked;
    emit changed();
  }
}

QString AIConfigController::storeErrorText() const
{
  if (!m_storeLocked)
    return {};
  return localized(*m_storeLocked ? "aiConfig.storeLocked" : "aiConfig.storeUnreadable");
}

void AIConfigController::retryLoad()
{
  core::fireAndForget(holder().reload());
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
  const std::optional<AIProvider> provider = vendorAt(vendor);
  const AIProviderConfig *config = provider ? holder().state().config(*provider) : nullptr;
  const std::optional<models::ApiKeyEntry> entry = config ? config->getApiKeyById(keyId) : std::nullopt;
  if (entry)
    core::fireAndForget(confirmDelete(*provider, keyId, entry->name));
}

QCoro::Task<> AIConfigController::confirmDelete(AIProvider provider, QString keyId, QString name)
{
  QPointer<AIConfigController> self(this);
  const bool confirmed = co_await confirm(navigator(), deleteConfirmation(name));
  if (self && confirmed)
    followSave(navigator(), &holder(), holder().removeApiKey(provider, keyId));
}

} // namespace trelmane::screens

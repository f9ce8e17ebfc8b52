#include "screens/ai/api_key_form_controller.h"

#include "providers/ai_model_provider.h"
#include "screens/ai/vendor_presentation.h"
#include "screens/storage/follow_save.h"

#include <QPointer>

namespace trelmane::screens {
namespace {

// Both changes start at once, so the second's save holds the first; a failure of either is told.
QCoro::Task<> inTurn(QCoro::Task<> first, QCoro::Task<> second)
{
  co_await first;
  co_await second;
}

QCoro::Task<> nothing()
{
  co_return;
}

} // namespace

ApiKeyFormController::ApiKeyFormController(QObject *parent) : ScreenController(parent) {}

void ApiKeyFormController::attached()
{
  const providers::AIConfigState &state = container().read(providers::aiConfigProvider)->state();
  const models::AIProviderConfig *config = state.config(provider());
  if (!editing()) {
    setName(QStringLiteral("Key %1").arg((config ? config->apiKeys.size() : 0) + 1));
    return;
  }
  if (const std::optional<models::ApiKeyEntry> entry = config ? config->getApiKeyById(m_keyId) : std::nullopt) {
    m_storedName = entry->name;
    m_storedKey = entry->key;
    m_name = entry->name;
    m_key = entry->key;
    emit formChanged();
  }
}

void ApiKeyFormController::setName(const QString &name)
{
  if (name == m_name)
    return;
  m_name = name;
  emit formChanged();
}

void ApiKeyFormController::setKey(const QString &key)
{
  if (key == m_key)
    return;
  m_key = key;
  emit formChanged();
}

QString ApiKeyFormController::keyHint() const
{
  return present(provider()).keyHint;
}

bool ApiKeyFormController::save()
{
  if (!canSave() || !isAttached())
    return false;
  QCoro::connect(runSave(m_name.trimmed(), m_key.trimmed()), this, [] {});
  return true;
}

void ApiKeyFormController::setSaving(bool saving, const QString &errorText)
{
  if (saving == m_saving && errorText == m_errorText)
    return;
  m_saving = saving;
  m_errorText = errorText;
  emit formChanged();
}

QCoro::Task<> ApiKeyFormController::runSave(QString name, QString key)
{
  QPointer<ApiKeyFormController> self(this);
  QPointer<providers::AIConfigNotifier> holder = container().read(providers::aiConfigProvider);
  const models::AIProvider vendor = provider();
  const QString keyId = m_keyId;
  setSaving(true);
  co_await readStoresFirst(holder);
  if (!self || !holder)
    co_return;

  QCoro::Task<> change = nothing();
  if (!editing()) {
    change = holder->addApiKey(vendor, name, key);
  } else {
    // Compared with the key as it is now, which another change may have touched meanwhile.
    const models::AIProviderConfig *config = holder->state().config(vendor);
    const std::optional<models::ApiKeyEntry> entry = config ? config->getApiKeyById(keyId) : std::nullopt;
    const QString currentName = entry ? entry->name : m_storedName;
    const QString currentKey = entry ? entry->key : m_storedKey;
    QCoro::Task<> renamed = name != currentName ? holder->renameApiKey(vendor, keyId, name) : nothing();
    QCoro::Task<> replaced = key != currentKey ? holder->updateApiKeyValue(vendor, keyId, key) : nothing();
    change = inTurn(std::move(renamed), std::move(replaced));
  }
  const std::optional<QString> failure = co_await saveOrReload<providers::AIConfigNotifier>(holder, std::move(change));
  if (!self)
    co_return;
  if (failure) {
    setSaving(false, *failure);
    co_return;
  }
  navigator().finish(m_routeId, true);
}

} // namespace trelmane::screens

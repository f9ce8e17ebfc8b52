#include "screens/ai/api_key_form_controller.h"

#include "providers/ai_model_provider.h"
#include "screens/ai/vendor_presentation.h"
#include "screens/storage/follow_save.h"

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
  const QString name = m_name.trimmed();
  const QString key = m_key.trimmed();
  providers::AIConfigNotifier *holder = container().read(providers::aiConfigProvider);
  if (!editing()) {
    followSave(navigator(), holder, holder->addApiKey(provider(), name, key));
  } else {
    // Compared with the key as it is now, which another change may have touched meanwhile.
    const models::AIProviderConfig *config = holder->state().config(provider());
    const std::optional<models::ApiKeyEntry> entry = config ? config->getApiKeyById(m_keyId) : std::nullopt;
    const QString currentName = entry ? entry->name : m_storedName;
    const QString currentKey = entry ? entry->key : m_storedKey;
    QCoro::Task<> renamed = name != currentName ? holder->renameApiKey(provider(), m_keyId, name) : nothing();
    QCoro::Task<> replaced = key != currentKey ? holder->updateApiKeyValue(provider(), m_keyId, key) : nothing();
    followSave(navigator(), holder, inTurn(std::move(renamed), std::move(replaced)));
  }
  navigator().finish(m_routeId, true);
  return true;
}

} // namespace trelmane::screens

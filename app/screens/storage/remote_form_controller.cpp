#include "screens/storage/remote_form_controller.h"

#include "providers/cloud_storage_provider.h"
#include "screens/storage/follow_save.h"
#include "screens/storage/storage_kinds.h"

#include <trelmane/platform/services.h>

namespace trelmane::screens {

RemoteFormController::RemoteFormController(QObject *parent) : ScreenController(parent), m_kinds(this), m_fields(this)
{
  m_fields.reset(m_kind);
}

void RemoteFormController::attached()
{
  if (!editing())
    return;
  const providers::CloudStorageState &state = container().read(providers::cloudStorageProvider)->state();
  if (const models::CloudStorageRemote *remote = state.remote(m_remoteId)) {
    m_kind = remote->type;
    m_kinds.setSelected(m_kind);
    m_fields.reset(m_kind, remote->config);
    setName(remote->name);
    emit kindChanged();
  }
}

QString RemoteFormController::kindName() const
{
  return models::describe(m_kind).displayName;
}

QColor RemoteFormController::kindColor() const
{
  return screens::kindColor(m_kind);
}

int RemoteFormController::kindGlyph() const
{
  return screens::kindGlyph(m_kind);
}

void RemoteFormController::setName(const QString &name)
{
  if (name == m_name)
    return;
  m_name = name;
  emit nameChanged();
}

QString RemoteFormController::nameHint() const
{
  if (editing())
    return {};
  return QStringLiteral("my-") + models::describe(m_kind).id + QStringLiteral("-backup");
}

void RemoteFormController::selectKind(int row)
{
  if (editing() || row < 0 || row >= m_kinds.rowCount())
    return;
  m_kind = m_kinds.kindAt(row);
  m_kinds.setSelected(m_kind);
  m_fields.reset(m_kind);
  emit kindChanged();
}

void RemoteFormController::setFieldValue(int row, const QString &value)
{
  m_fields.setValue(row, value);
}

void RemoteFormController::copyField(int row)
{
  const QString text = m_fields.value(row);
  if (!text.isEmpty())
    platform::clipboard().setText(text);
}

bool RemoteFormController::save()
{
  const QString name = m_name.trimmed();
  if (name.isEmpty() || !isAttached())
    return false;
  providers::CloudStorageNotifier *holder = container().read(providers::cloudStorageProvider);
  if (editing())
    followSave(navigator(), holder, holder->updateRemote(m_remoteId, name, m_fields.config()));
  else
    followSave(navigator(), holder, holder->addRemote(m_fields.config(), name, m_kind));
  navigator().finish(m_routeId, true);
  return true;
}

} // namespace trelmane::screens

/*
 * Drives the add and edit sheets of a remote. The constructor fills the inputs for the default
 * kind, and attached() reloads the kind, inputs and name from the stored remote when a remote id
 * is set. While adding, selectKind replaces the inputs. save() checks the trimmed name and starts
 * runSave, which asks the holder to store the remote. On success it hands the stored id on to be
 * sent and closes the route; on a thrown failure it reloads the holder and leaves the sheet open
 * with the text.
 */
#include "screens/storage/remote_form_controller.h"

#include "providers/cloud_storage_provider.h"
#include "screens/storage/follow_save.h"
#include "screens/storage/storage_kinds.h"

#include <trelmane/platform/services.h>

#include <QPointer>

namespace trelmane::screens {

RemoteFormController::RemoteFormController(QObject *parent) : ScreenController(parent), m_kinds(this), m_fields(this)
{
  // m_kind still holds its declared default here, so a new sheet shows that kind's inputs before
  // anything is chosen.
  m_fields.reset(m_kind);
}

void RemoteFormController::attached()
{
  // Adding keeps the constructor's empty inputs; only an edited remote has stored values to load.
  if (!editing())
    return;
  const providers::CloudStorageState &state = container().read(providers::cloudStorageProvider)->state();
  // An id the holder does not know leaves the sheet as constructed, with the default kind and no
  // name.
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
  // An edited remote's kind cannot change, and a row outside the offered kinds is ignored.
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
  // m_saving stays true from runSave's start until a failure clears it, so a second tap cannot
  // start a parallel save.
  if (name.isEmpty() || !isAttached() || m_saving)
    return false;
  // The task is detached through an empty continuation; its outcome reaches the sheet only through
  // setSaving and the navigator.
  QCoro::connect(runSave(name, m_fields.config()), this, [] {});
  return true;
}

void RemoteFormController::setSaving(bool saving, const QString &errorText)
{
  if (saving == m_saving && errorText == m_errorText)
    return;
  m_saving = saving;
  m_errorText = errorText;
  emit savingChanged();
}

QCoro::Task<> RemoteFormController::runSave(QString name, QMap<QString, QString> config)
{
  // Everything runSave needs from this object is copied before the first suspension, because the
  // sheet may be destroyed meanwhile; self tells afterwards whether it still exists.
  QPointer<RemoteFormController> self(this);
  QPointer<providers::CloudStorageNotifier> holder = container().read(providers::cloudStorageProvider);
  const bool edit = editing();
  const QString editedId = m_remoteId;
  const models::CloudStorageType kind = m_kind;
  setSaving(true);
  co_await readStoresFirst(holder);

  std::optional<QString> failure;
  std::optional<QString> storedId;
  try {
    if (!holder)
      co_return;
    if (edit) {
      const std::optional<QString> newName = name;
      const std::optional<QMap<QString, QString>> newConfig = config;
      const std::optional<bool> sameAutoSync;
      // The empty optional leaves auto-sync as stored. A false result leaves storedId empty with
      // no failure, so nothing is sent but the sheet still closes.
      if (co_await holder->storeRemoteChange(editedId, newName, newConfig, sameAutoSync))
        storedId = editedId;
    } else {
      storedId = co_await holder->storeNewRemote(config, name, kind);
    }
  } catch (const std::exception &error) {
    failure = notSavedText(error);
  }
  // Only a thrown error counts as a failure; the holder's state is reloaded before the text is
  // shown.
  if (failure && holder)
    co_await holder->reload();
  // Kept on this machine: the backend is the holder's, also when the sheet was closed meanwhile.
  if (!failure && storedId && holder)
    QCoro::connect(holder->sendToServer(*storedId), holder.data(), [](bool) {});
  if (!self)
    co_return;
  if (failure) {
    setSaving(false, *failure);
    co_return;
  }
  // Reached after a stored change and after an edit the holder answered with false.
  navigator().finish(m_routeId, true);
}

} // namespace trelmane::screens

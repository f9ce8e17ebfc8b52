// The add-key and edit-key dialogs of one vendor: a name and the secret, both obscured until
// revealed. Adding proposes the next "Key N"; editing renames and replaces only what changed.
// The dialog closes once the store has kept the change; refused, it stays with what was typed.
#pragma once

#include "models/ai_model_config.h"
#include "screens/screen_controller.h"

#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

class ApiKeyFormController : public ScreenController
{
  Q_OBJECT
  Q_PROPERTY(int routeId MEMBER m_routeId NOTIFY formChanged)
  Q_PROPERTY(QString vendorId MEMBER m_vendorId NOTIFY formChanged)
  // The key being edited; empty when adding one.
  Q_PROPERTY(QString keyId MEMBER m_keyId NOTIFY formChanged)
  Q_PROPERTY(bool editing READ editing NOTIFY formChanged)
  Q_PROPERTY(QString name READ name WRITE setName NOTIFY formChanged)
  Q_PROPERTY(QString key READ key WRITE setKey NOTIFY formChanged)
  Q_PROPERTY(QString keyHint READ keyHint NOTIFY formChanged)
  // Both the trimmed name and the trimmed key are non-empty.
  Q_PROPERTY(bool canSave READ canSave NOTIFY formChanged)
  // A save is under way; why the last one was refused ("Not saved: …"), empty otherwise.
  Q_PROPERTY(bool saving READ saving NOTIFY formChanged)
  Q_PROPERTY(QString errorText READ errorText NOTIFY formChanged)
  QML_ELEMENT
public:
  explicit ApiKeyFormController(QObject *parent = nullptr);

  bool editing() const { return !m_keyId.isEmpty(); }
  QString name() const { return m_name; }
  void setName(const QString &name);
  QString key() const { return m_key; }
  void setKey(const QString &key);
  QString keyHint() const;
  bool canSave() const { return !m_name.trimmed().isEmpty() && !m_key.trimmed().isEmpty() && !m_saving; }
  bool saving() const { return m_saving; }
  QString errorText() const { return m_errorText; }
  models::AIProvider provider() const { return models::aiProviderFromId(m_vendorId); }

  // False, and the dialog stays, unless canSave; true when the save started.
  Q_INVOKABLE bool save();

signals:
  void formChanged();

private:
  void attached() override;
  void setSaving(bool saving, const QString &errorText = {});
  QCoro::Task<> runSave(QString name, QString key);

  int m_routeId = -1;
  QString m_vendorId;
  QString m_keyId;
  QString m_name;
  QString m_key;
  // What the edited key held when the dialog opened.
  QString m_storedName;
  QString m_storedKey;
  bool m_saving = false;
  QString m_errorText;
};

} // namespace trelmane::screens

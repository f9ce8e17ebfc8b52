// The add and edit sheets of a remote: the kind (chosen when adding, fixed when editing), the
// name and one input per field of the kind. Nothing is kept until Save, which hands the trimmed
// name and the filled-in values to the holder and closes the sheet once they are stored on this
// machine (the backend follows); a store that refuses them leaves the sheet open with its text.
#pragma once

#include "screens/screen_controller.h"
#include "screens/storage/remote_form_models.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

class RemoteFormController : public ScreenController
{
  Q_OBJECT
  Q_PROPERTY(int routeId MEMBER m_routeId NOTIFY routeIdChanged)
  // The remote being edited; empty when adding one.
  Q_PROPERTY(QString remoteId MEMBER m_remoteId NOTIFY routeIdChanged)
  Q_PROPERTY(bool editing READ editing NOTIFY routeIdChanged)
  Q_PROPERTY(trelmane::screens::KindListModel *kinds READ kinds CONSTANT)
  Q_PROPERTY(trelmane::screens::FieldListModel *fields READ fields CONSTANT)
  Q_PROPERTY(QString kindName READ kindName NOTIFY kindChanged)
  Q_PROPERTY(QColor kindColor READ kindColor NOTIFY kindChanged)
  Q_PROPERTY(int kindGlyph READ kindGlyph NOTIFY kindChanged)
  Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
  // "my-<kind id>-backup" when adding; none when editing.
  Q_PROPERTY(QString nameHint READ nameHint NOTIFY kindChanged)
  // A save is under way; why the last one was refused ("Not saved: …"), empty otherwise.
  Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
  Q_PROPERTY(QString errorText READ errorText NOTIFY savingChanged)
  QML_ELEMENT
public:
  explicit RemoteFormController(QObject *parent = nullptr);

  bool editing() const { return !m_remoteId.isEmpty(); }
  KindListModel *kinds() { return &m_kinds; }
  FieldListModel *fields() { return &m_fields; }
  models::CloudStorageType kind() const { return m_kind; }
  QString kindName() const;
  QColor kindColor() const;
  int kindGlyph() const;
  QString name() const { return m_name; }
  void setName(const QString &name);
  QString nameHint() const;
  bool saving() const { return m_saving; }
  QString errorText() const { return m_errorText; }

  // Empties every field input, also when the kind chosen is the one already chosen.
  Q_INVOKABLE void selectKind(int row);
  Q_INVOKABLE void setFieldValue(int row, const QString &value);
  // Puts the input's text on the clipboard when there is any; no message.
  Q_INVOKABLE void copyField(int row);
  // False, and the sheet stays, when the trimmed name is empty or a save is under way.
  Q_INVOKABLE bool save();

signals:
  void routeIdChanged();
  void kindChanged();
  void nameChanged();
  void savingChanged();

private:
  void attached() override;
  void setSaving(bool saving, const QString &errorText = {});
  QCoro::Task<> runSave(QString name, QMap<QString, QString> config);

  int m_routeId = -1;
  QString m_remoteId;
  models::CloudStorageType m_kind = models::CloudStorageType::s3;
  QString m_name;
  KindListModel m_kinds;
  FieldListModel m_fields;
  bool m_saving = false;
  QString m_errorText;
};

} // namespace trelmane::screens

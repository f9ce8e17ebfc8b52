// The rows of the add and edit sheets: the kinds offered for a new remote, and one input per
// credential field of the chosen kind with what the user typed into it.
#pragma once

#include "models/cloud_storage_config.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

class KindListModel : public QAbstractListModel
{
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("offered by RemoteFormController")
public:
  // A chip's look: the chosen kind's in its colour (fill at 15 %, border at 50 %, icon and bold
  // label in full), the others grey.
  enum Role {
    KindIdRole = Qt::UserRole + 1,
    NameRole,
    GlyphRole,
    SelectedRole,
    FillColorRole,
    BorderColorRole,
    ForegroundColorRole,
  };

  explicit KindListModel(QObject *parent = nullptr);

  int rowCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  models::CloudStorageType kindAt(int row) const { return m_kinds.at(row); }
  void setSelected(models::CloudStorageType kind);

private:
  QList<models::CloudStorageType> m_kinds;
  models::CloudStorageType m_selected = models::CloudStorageType::s3;
};

class FieldListModel : public QAbstractListModel
{
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("offered by RemoteFormController")
public:
  enum Role { KeyRole = Qt::UserRole + 1, LabelRole, HintRole, OptionalRole, SecretRole, MultilineRole, ValueRole };

  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  // Every input anew: the kind's fields in its order, filled from the values (empty for none).
  void reset(models::CloudStorageType kind, const QMap<QString, QString> &values = {});
  bool setValue(int row, const QString &value);
  QString value(int row) const { return m_values.value(row); }
  const models::StorageFieldDef &field(int row) const { return m_fields.at(row); }
  // The trimmed values that are not empty, by field key.
  QMap<QString, QString> config() const;

private:
  QList<models::StorageFieldDef> m_fields;
  QStringList m_values;
};

} // namespace trelmane::screens

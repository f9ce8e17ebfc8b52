// The rows of one of the model picker's two lists, each a map of named values with one role per
// name. The same rows again change nothing; rows whose values changed are reported one by one.
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

class PickerRowModel : public QAbstractListModel
{
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("offered by ModelPickerController")
public:
  // The role names, in role order from Qt::UserRole + 1.
  explicit PickerRowModel(QList<QByteArray> roles, QObject *parent = nullptr);

  int rowCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  void setRows(QList<QVariantMap> rows);
  const QList<QVariantMap> &rows() const { return m_rows; }

private:
  QList<QByteArray> m_roles;
  QList<QVariantMap> m_rows;
};

} // namespace trelmane::screens

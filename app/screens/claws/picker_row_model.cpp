#include "screens/claws/picker_row_model.h"

namespace trelmane::screens {

PickerRowModel::PickerRowModel(QList<QByteArray> roles, QObject *parent)
    : QAbstractListModel(parent), m_roles(std::move(roles))
{
}

int PickerRowModel::rowCount(const QModelIndex &parent) const
{
  return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PickerRowModel::data(const QModelIndex &index, int role) const
{
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  const int name = role - Qt::UserRole - 1;
  if (name < 0 || name >= m_roles.size())
    return {};
  return m_rows.at(index.row()).value(QString::fromLatin1(m_roles.at(name)));
}

QHash<int, QByteArray> PickerRowModel::roleNames() const
{
  QHash<int, QByteArray> names;
  for (int i = 0; i < m_roles.size(); ++i)
    names.insert(Qt::UserRole + 1 + i, m_roles.at(i));
  return names;
}

void PickerRowModel::setRows(QList<QVariantMap> rows)
{
  if (rows.size() != m_rows.size()) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    return;
  }
  for (int row = 0; row < m_rows.size(); ++row) {
    if (m_rows.at(row) == rows.at(row))
      continue;
    m_rows[row] = std::move(rows[row]);
    emit dataChanged(index(row), index(row));
  }
}

} // namespace trelmane::screens

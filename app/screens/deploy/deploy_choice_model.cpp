#include "screens/deploy/deploy_choice_model.h"

#include <QColor>

namespace trelmane::screens {

int DeployChoiceModel::rowCount(const QModelIndex &parent) const
{
  return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant DeployChoiceModel::data(const QModelIndex &index, int role) const
{
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  const DeployChoice &row = m_rows.at(index.row());
  switch (role) {
  case IdRole: return row.id;
  case NameRole: return row.name;
  case DetailRole: return row.detail;
  case EmojiRole: return row.emoji;
  case CodePointRole: return row.codePoint;
  case ColorRole: return QColor(row.color);
  case LogoRole: return row.logo;
  case EnabledRole: return row.enabled;
  case SelectedRole: return row.selected;
  default: return {};
  }
}

QHash<int, QByteArray> DeployChoiceModel::roleNames() const
{
  return {{IdRole, "choiceId"}, {NameRole, "name"},           {DetailRole, "detail"},
          {EmojiRole, "emoji"}, {CodePointRole, "codePoint"}, {ColorRole, "tint"},
          {LogoRole, "logo"},   {EnabledRole, "available"},   {SelectedRole, "selected"}};
}

void DeployChoiceModel::setRows(QList<DeployChoice> rows)
{
  const bool sameIds = rows.size() == m_rows.size() &&
                       std::equal(rows.cbegin(), rows.cend(), m_rows.cbegin(),
                                  [](const DeployChoice &a, const DeployChoice &b) { return a.id == b.id; });
  if (!sameIds) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    return;
  }
  for (int row = 0; row < rows.size(); ++row) {
    if (rows[row] == m_rows[row])
      continue;
    m_rows[row] = rows[row];
    emit dataChanged(index(row), index(row));
  }
}

int DeployChoiceModel::indexOf(const QString &id) const
{
  for (int row = 0; row < m_rows.size(); ++row) {
    if (m_rows[row].id == id)
      return row;
  }
  return -1;
}

} // namespace trelmane::screens

/*
 * Serves the wizard's choice rows to QML: data() reads the row at an index and returns the field
 * asked for by role, roleNames() gives each role the name QML binds to (the color is read as
 * "tint", enabled as "available"), and indexOf() finds a row by its id.
 */
#include "screens/deploy/deploy_choice_model.h"

#include <QColor>

namespace trelmane::screens {

QVariant DeployChoiceModel::data(const QModelIndex &index, int role) const
{
  const DeployChoice *row = rowAt(index);
  // An index that rowAt does not resolve to a row yields an empty QVariant for every role.
  if (!row)
    return {};
  switch (role) {
  case IdRole: return row->id;
  case NameRole: return row->name;
  case DetailRole: return row->detail;
  case EmojiRole: return row->emoji;
  case CodePointRole: return row->codePoint;
  // An empty or malformed color string gives an invalid QColor, not an error.
  case ColorRole: return QColor(row->color);
  case LogoRole: return row->logo;
  case EnabledRole: return row->enabled;
  case SelectedRole: return row->selected;
  default: return {};
  }
}

QHash<int, QByteArray> DeployChoiceModel::roleNames() const
{
  return {{IdRole, "choiceId"}, {NameRole, "name"},           {DetailRole, "detail"},
          {EmojiRole, "emoji"}, {CodePointRole, "codePoint"}, {ColorRole, "tint"},
          {LogoRole, "logo"},   {EnabledRole, "available"},   {SelectedRole, "selected"}};
}

int DeployChoiceModel::indexOf(const QString &id) const
{
  const auto found =
      std::find_if(rows().cbegin(), rows().cend(), [&](const DeployChoice &row) { return row.id == id; });
  // The first row with the id wins; -1 when none has it.
  return found == rows().cend() ? -1 : int(found - rows().cbegin());
}

} // namespace trelmane::screens

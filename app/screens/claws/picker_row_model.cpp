/*
 * Serves the picker's row structs to QML. Each model maps its Role enum values, counted up from
 * Qt::UserRole + 1, to one field of its row struct, and roleNames gives delegates the names they
 * bind to.
 */
#include "screens/claws/picker_row_model.h"

namespace trelmane::screens {

QVariant PickerModelListModel::data(const QModelIndex &index, int role) const
{
  // An index with no row, like any role not handled below, yields an empty QVariant.
  const PickerModelRow *row = rowAt(index);
  if (!row)
    return {};
  switch (role) {
  case KindRole: return row->kind;
  case TitleRole: return row->title;
  case SubtitleRole: return row->subtitle;
  case ColorRole: return row->color;
  case KeyCountTextRole: return row->keyCountText;
  case SelectedRole: return row->selected;
  default: return {};
  }
}

QHash<int, QByteArray> PickerModelListModel::roleNames() const
{
  // The row id has no role, so QML never reads it; the controller uses ids through its own lists.
  return {{KindRole, "kind"},
          {TitleRole, "title"},
          {SubtitleRole, "subtitle"},
          {ColorRole, "color"},
          {KeyCountTextRole, "keyCountText"},
          {SelectedRole, "selected"}};
}

QVariant PickerKeyListModel::data(const QModelIndex &index, int role) const
{
  // Same lookup as the model list: a missing row or an unknown role gives an empty QVariant.
  const PickerKeyRow *row = rowAt(index);
  if (!row)
    return {};
  switch (role) {
  case NameRole: return row->name;
  case MaskedRole: return row->masked;
  case IsDefaultRole: return row->isDefault;
  case SelectedRole: return row->selected;
  default: return {};
  }
}

QHash<int, QByteArray> PickerKeyListModel::roleNames() const
{
  return {{NameRole, "name"}, {MaskedRole, "masked"}, {IsDefaultRole, "isDefault"}, {SelectedRole, "selected"}};
}

} // namespace trelmane::screens

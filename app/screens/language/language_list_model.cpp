/*
 * Serves the supported-language table to QML as a flat list with one row per entry, and marks the
 * current row held in m_currentRow. setCurrentRow() moves the mark and reports only the old and
 * new rows.
 */
#include "screens/language/language_list_model.h"

#include "core/app_localizations.h"

namespace trelmane::screens {

LanguageListModel::LanguageListModel(QObject *parent) : QAbstractListModel(parent) {}

int LanguageListModel::rowCount(const QModelIndex &parent) const
{
  return parent.isValid() ? 0 : int(core::supportedLanguages().size());
}

QVariant LanguageListModel::data(const QModelIndex &index, int role) const
{
  // Rejects invalid indexes and indexes that have a parent, so the row lookup below stays in
  // range.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  const core::LocaleInfo &row = core::supportedLanguages().at(index.row());
  switch (role) {
  case FlagRole: return row.flag;
  case NativeNameRole:
  case Qt::DisplayRole: return row.nativeName;
  case TagRole: return row.locale.tag();
  case CurrentRole: return index.row() == m_currentRow;
  }
  return {};
}

QHash<int, QByteArray> LanguageListModel::roleNames() const
{
  return {{FlagRole, "flag"}, {NativeNameRole, "nativeName"}, {TagRole, "tag"}, {CurrentRole, "current"}};
}

void LanguageListModel::setCurrentRow(int row)
{
  if (row == m_currentRow)
    return;
  const int previous = std::exchange(m_currentRow, row);
  // Moving the mark from row 2 to row 5 emits for rows 2 and 5; a -1 on either side means no mark
  // and fails the range check.
  for (int changed : {previous, row}) {
    if (changed >= 0 && changed < rowCount())
      emit dataChanged(index(changed), index(changed), {CurrentRole});
  }
}

} // namespace trelmane::screens

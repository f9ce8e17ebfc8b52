// A list model over row values that each carry an `id`. Setting the same ids in the same order
// reports only the rows that changed, so views keep their delegates and what is scrolled or
// typed in them; any other list resets the model.
#pragma once

#include <QAbstractListModel>
#include <QList>

#include <algorithm>

namespace trelmane::screens {

template <class Row>
class RowListModel : public QAbstractListModel
{
public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }

  void setRows(QList<Row> rows)
  {
    const bool sameIds =
        rows.size() == m_rows.size() && std::equal(rows.cbegin(), rows.cend(), m_rows.cbegin(),
                                                   [](const Row &a, const Row &b) { return a.id == b.id; });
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
  const QList<Row> &rows() const { return m_rows; }

protected:
  // The row a view asks about, or none for an index not of this list.
  const Row *rowAt(const QModelIndex &index) const
  {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
      return nullptr;
    return &m_rows.at(index.row());
  }

private:
  QList<Row> m_rows;
};

} // namespace trelmane::screens

/*
 * Turns log lines into rows numbered by their position and answers only the line role. Any other
 * role or a bad index gives an empty QVariant.
 */
#include "screens/claws/claw_log_list_model.h"

namespace trelmane::screens {

void ClawLogListModel::setLines(const QStringList &lines)
{
  QList<ClawLogLine> rows;
  rows.reserve(lines.size());
  // Each id is the row's index when it is appended: lines a, b, c get ids 0, 1, 2.
  for (const QString &line : lines)
    rows.append({int(rows.size()), line});
  setRows(std::move(rows));
}

QVariant ClawLogListModel::data(const QModelIndex &index, int role) const
{
  const ClawLogLine *line = rowAt(index);
  return line && role == LineRole ? QVariant(line->text) : QVariant();
}

QHash<int, QByteArray> ClawLogListModel::roleNames() const
{
  return {{LineRole, "line"}};
}

} // namespace trelmane::screens

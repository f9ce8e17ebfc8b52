// A claw's provisioning log lines, each with its mark, oldest first.
#pragma once

#include "screens/row_list_model.h"

#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

struct ClawLogLine {
  int id = 0; // the line's place in the log
  QString text;
  friend bool operator==(const ClawLogLine &, const ClawLogLine &) = default;
};

class ClawLogListModel : public RowListModel<ClawLogLine>
{
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("offered by ClawLogsController")
public:
  enum Role { LineRole = Qt::UserRole + 1 };

  using RowListModel::RowListModel;

  void setLines(const QStringList &lines);

  QVariant data(const QModelIndex &index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
};

} // namespace trelmane::screens

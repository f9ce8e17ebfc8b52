// The Google Cloud projects the picker sheet offers, in the order the sign-in gave them.
#pragma once

#include "screens/row_list_model.h"
#include "services/gcp_auth_service.h"

#include <QtQml/qqmlregistration.h>

namespace trelmane::screens::config {

struct GcpProjectRow {
  QString id; // the project's identifier
  QString name;
  friend bool operator==(const GcpProjectRow &, const GcpProjectRow &) = default;
};

class GcpProjectListModel : public RowListModel<GcpProjectRow>
{
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the credentials screen for its project picker")
public:
  enum Role { ProjectIdRole = Qt::UserRole + 1, NameRole };

  using RowListModel::RowListModel;

  void setProjects(const QList<services::GcpProject> &projects);

  QVariant data(const QModelIndex &index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
};

} // namespace trelmane::screens::config

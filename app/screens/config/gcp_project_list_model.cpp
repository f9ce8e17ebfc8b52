#include "screens/config/gcp_project_list_model.h"

namespace trelmane::screens::config {

GcpProjectListModel::GcpProjectListModel(QObject *parent) : QAbstractListModel(parent) {}

void GcpProjectListModel::setProjects(QList<services::GcpProject> projects)
{
  beginResetModel();
  m_projects = std::move(projects);
  endResetModel();
}

int GcpProjectListModel::rowCount(const QModelIndex &parent) const
{
  return parent.isValid() ? 0 : int(m_projects.size());
}

QVariant GcpProjectListModel::data(const QModelIndex &index, int role) const
{
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  const services::GcpProject &project = m_projects.at(index.row());
  switch (role) {
  case ProjectIdRole: return project.projectId;
  case NameRole: return project.name;
  default: return {};
  }
}

QHash<int, QByteArray> GcpProjectListModel::roleNames() const
{
  return {{ProjectIdRole, "projectId"}, {NameRole, "name"}};
}

} // namespace trelmane::screens::config

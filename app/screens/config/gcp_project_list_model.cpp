/*
 * Turns the Google Cloud projects from the sign-in into rows of id and name, in the order given,
 * and shows each row to views under the roles projectId and name.
 */
#include "screens/config/gcp_project_list_model.h"

namespace trelmane::screens::config {

void GcpProjectListModel::setProjects(const QList<services::GcpProject> &projects)
{
  QList<GcpProjectRow> rows;
  rows.reserve(projects.size());
  for (const services::GcpProject &project : projects)
    rows.append({project.projectId, project.name});
  setRows(std::move(rows));
}

QVariant GcpProjectListModel::data(const QModelIndex &index, int role) const
{
  const GcpProjectRow *project = rowAt(index);
  // When rowAt finds no row for the index, every role reads as empty.
  if (!project)
    return {};
  switch (role) {
  case ProjectIdRole: return project->id;
  case NameRole: return project->name;
  default: return {};
  }
}

QHash<int, QByteArray> GcpProjectListModel::roleNames() const
{
  return {{ProjectIdRole, "projectId"}, {NameRole, "name"}};
}

} // namespace trelmane::screens::config

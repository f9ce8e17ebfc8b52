/*
 * Holds the project list the picker sheet shows, and closes the sheet with the row the user chose.
 */
#include "screens/config/gcp_project_picker_controller.h"

namespace trelmane::screens::config {

void GcpProjectPickerController::setProjects(GcpProjectListModel *projects)
{
  if (projects == m_projects)
    return;
  m_projects = projects;
  emit projectsChanged();
}

void GcpProjectPickerController::choose(int row)
{
  // An unattached sheet, a missing list, or a row outside 0 to rowCount - 1 is ignored.
  if (!isAttached() || !m_projects || row < 0 || row >= m_projects->rowCount())
    return;
  finish(row);
}

} // namespace trelmane::screens::config

// The Google Cloud project picker sheet: the projects the sign-in found, of which a row closes
// the sheet with its place in the list.
#pragma once

#include "screens/config/gcp_project_list_model.h"
#include "screens/screen_controller.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace trelmane::screens::config {

class GcpProjectPickerController : public trelmane::screens::ScreenController
{
  Q_OBJECT
  // Made and kept by the sign-in while the sheet is open.
  Q_PROPERTY(
      trelmane::screens::config::GcpProjectListModel *projects READ projects WRITE setProjects NOTIFY projectsChanged)
  QML_ELEMENT
public:
  using ScreenController::ScreenController;

  GcpProjectListModel *projects() const { return m_projects; }
  void setProjects(GcpProjectListModel *projects);

  Q_INVOKABLE void choose(int row);

signals:
  void projectsChanged();

private:
  QPointer<GcpProjectListModel> m_projects;
};

} // namespace trelmane::screens::config

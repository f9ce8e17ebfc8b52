// The Google Cloud projects the picker sheet offers, in the order the sign-in gave them.
#pragma once

#include "services/gcp_auth_service.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace trelmane::screens::config {

class GcpProjectListModel : public QAbstractListModel
{
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the credentials screen for its project picker")
public:
  enum Role { ProjectIdRole = Qt::UserRole + 1, NameRole };

  explicit GcpProjectListModel(QObject *parent = nullptr);

  void setProjects(QList<services::GcpProject> projects);
  const QList<services::GcpProject> &projects() const { return m_projects; }

  int rowCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

private:
  QList<services::GcpProject> m_projects;
};

} // namespace trelmane::screens::config

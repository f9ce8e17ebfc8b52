// The Azure subscriptions of the picker, in the order the list came.
#pragma once

#include "services/oauth_dialogs.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

class SubscriptionListModel : public QAbstractListModel
{
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the subscription picker's controller")
public:
  enum Role { DisplayNameRole = Qt::UserRole + 1, SubscriptionIdRole };

  using QAbstractListModel::QAbstractListModel;

  void setSubscriptions(QList<services::AzureSubscription> subscriptions);

  int rowCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

private:
  QList<services::AzureSubscription> m_subscriptions;
};

} // namespace trelmane::screens

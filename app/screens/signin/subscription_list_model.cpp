#include "screens/signin/subscription_list_model.h"

namespace trelmane::screens {

void SubscriptionListModel::setSubscriptions(QList<services::AzureSubscription> subscriptions)
{
  beginResetModel();
  m_subscriptions = std::move(subscriptions);
  endResetModel();
}

int SubscriptionListModel::rowCount(const QModelIndex &parent) const
{
  return parent.isValid() ? 0 : int(m_subscriptions.size());
}

QVariant SubscriptionListModel::data(const QModelIndex &index, int role) const
{
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  const services::AzureSubscription &subscription = m_subscriptions.at(index.row());
  switch (role) {
  case DisplayNameRole: return subscription.displayName;
  case SubscriptionIdRole: return subscription.subscriptionId;
  }
  return {};
}

QHash<int, QByteArray> SubscriptionListModel::roleNames() const
{
  return {{DisplayNameRole, "displayName"}, {SubscriptionIdRole, "subscriptionId"}};
}

} // namespace trelmane::screens

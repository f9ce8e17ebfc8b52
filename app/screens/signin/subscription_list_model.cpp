/*
 * Serves subscription rows to QML by role. An index outside the list, or an unknown role, yields
 * an empty value.
 */
#include "screens/signin/subscription_list_model.h"

namespace trelmane::screens {

QVariant SubscriptionListModel::data(const QModelIndex &index, int role) const
{
  const SubscriptionRow *subscription = rowAt(index);
  if (!subscription)
    return {};
  switch (role) {
  case DisplayNameRole: return subscription->displayName;
  case SubscriptionIdRole: return subscription->id;
  default: return {};
  }
}

QHash<int, QByteArray> SubscriptionListModel::roleNames() const
{
  // The names QML delegates bind to.
  return {{DisplayNameRole, "displayName"}, {SubscriptionIdRole, "subscriptionId"}};
}

} // namespace trelmane::screens

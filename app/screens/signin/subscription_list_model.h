// The Azure subscriptions of the picker, in the order the list came.
#pragma once

#include "screens/row_list_model.h"

#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

struct SubscriptionRow {
  QString id; // the subscription's id
  QString displayName;
  friend bool operator==(const SubscriptionRow &, const SubscriptionRow &) = default;
};

class SubscriptionListModel : public RowListModel<SubscriptionRow>
{
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the subscription picker's controller")
public:
  enum Role { DisplayNameRole = Qt::UserRole + 1, SubscriptionIdRole };

  using RowListModel::RowListModel;

  QVariant data(const QModelIndex &index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
};

} // namespace trelmane::screens

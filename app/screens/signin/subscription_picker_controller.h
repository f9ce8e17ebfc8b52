// The sheet that picks one of several Azure subscriptions: "Select Subscription" over one row
// per subscription (name, and its id in monospace); a row closes the sheet with its index.
#pragma once

#include "screens/screen_controller.h"
#include "screens/signin/subscription_list_model.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

class SubscriptionPickerController : public trelmane::screens::ScreenController
{
  Q_OBJECT
  // As the sign-in hands them over: maps with "subscriptionId" and "displayName".
  Q_PROPERTY(QVariantList subscriptions WRITE setSubscriptions READ subscriptionMaps NOTIFY subscriptionsChanged)
  Q_PROPERTY(trelmane::screens::SubscriptionListModel *model READ model CONSTANT)
  QML_ELEMENT
public:
  explicit SubscriptionPickerController(QObject *parent = nullptr);

  void setSubscriptions(const QVariantList &subscriptions);
  QVariantList subscriptionMaps() const { return m_maps; }
  SubscriptionListModel *model() { return &m_model; }

  Q_INVOKABLE void choose(int row);

signals:
  void subscriptionsChanged();

private:
  QVariantList m_maps;
  SubscriptionListModel m_model;
};

} // namespace trelmane::screens

/*
 * Turns the sign-in's subscription maps into model rows and keeps the maps to return them as
 * given. The sheet ends with the chosen row's index.
 */
#include "screens/signin/subscription_picker_controller.h"

namespace trelmane::screens {

SubscriptionPickerController::SubscriptionPickerController(QObject *parent) : ScreenController(parent) {}

void SubscriptionPickerController::setSubscriptions(const QVariantList &subscriptions)
{
  QList<SubscriptionRow> rows;
  for (const QVariant &row : subscriptions) {
    const QVariantMap map = row.toMap();
    rows.append(
        {map.value(QStringLiteral("subscriptionId")).toString(), map.value(QStringLiteral("displayName")).toString()});
  }
  m_maps = subscriptions;
  m_model.setRows(std::move(rows));
  emit subscriptionsChanged();
}

void SubscriptionPickerController::choose(int row)
{
  // With 3 rows, only 0 to 2 finish; any other index, or no attachment, ends nothing.
  if (!isAttached() || row < 0 || row >= m_model.rowCount())
    return;
  finish(row);
}

} // namespace trelmane::screens

/*
 * Buckets the gap by truncating division: 59 s is just now, 119 s is 1m ago, 1439 minutes is 23h
 * ago and 10079 minutes is 6d ago, then the local month and day.
 */
#include "screens/storage/time_ago.h"

namespace trelmane::screens {

QString timeAgo(const QDateTime &moment, const QDateTime &now)
{
  const qint64 minutes = moment.secsTo(now) / 60;
  if (minutes < 1) // a moment in the future too
    return QStringLiteral("just now");
  if (minutes < 60)
    return QStringLiteral("%1m ago").arg(minutes);
  const qint64 hours = minutes / 60;
  if (hours < 24)
    return QStringLiteral("%1h ago").arg(hours);
  const qint64 days = hours / 24;
  if (days < 7)
    return QStringLiteral("%1d ago").arg(days);
  const QDate date = moment.toLocalTime().date();
  return QStringLiteral("%1/%2").arg(date.month()).arg(date.day());
}

} // namespace trelmane::screens

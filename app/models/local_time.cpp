#include "models/local_time.h"

namespace trelmane::models {

QString localTimeText(const QDateTime &time)
{
  // QDateTime keeps milliseconds only, so the microsecond digits are always zero and left out.
  return time.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

std::optional<QDateTime> parseIsoTime(const QString &text)
{
  const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
  if (!parsed.isValid())
    return std::nullopt;
  return parsed;
}

} // namespace trelmane::models

// The creation times that stored records carry: local time without a zone designator, as the
// records have always been written, read back with or without a zone.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace trelmane::models {

// "2026-03-01T14:05:09.042": local date and time to the millisecond, no zone designator.
QString localTimeText(const QDateTime &time);
// Any ISO-8601 date-time, with or without zone and fraction; absent when it does not parse.
std::optional<QDateTime> parseIsoTime(const QString &text);

} // namespace trelmane::models

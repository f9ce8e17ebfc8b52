// How long ago a moment was, as the storage cards tell it: "just now", "5m ago", "3h ago",
// "2d ago", and the month and day ("3/5") from a week on.
#pragma once

#include <QDateTime>
#include <QString>

namespace trelmane::screens {

QString timeAgo(const QDateTime &moment, const QDateTime &now);

} // namespace trelmane::screens

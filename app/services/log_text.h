// A frame as it may stand in a log line: secrets taken out, then cut to 200 characters.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace trelmane::services {

inline constexpr qsizetype logFrameLimit = 200;

// Every occurrence of a secret (as given and as JSON escapes it) and the text value of every
// token-, password- or secret-named member become "[redacted]"; the result is cut to its
// first 200 characters followed by "..." when longer.
QString frameForLog(QStringView frame, const QStringList &secrets);

} // namespace trelmane::services

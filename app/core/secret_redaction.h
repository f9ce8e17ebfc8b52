// The one rule for what never reaches a debug line: the value of every member whose name says
// it holds a token, password, secret, credential or key. Decoded replies are walked here; log
// lines of raw frames apply the same name rule to their text. Objects under such a member keep their
// member names (which variables were sent) with every value left out.
#pragma once

#include <QJsonValue>
#include <QString>

namespace trelmane::core {

inline constexpr const char *kRedacted = "[redacted]";
// How much of a reply a debug line shows.
inline constexpr qsizetype kDumpLimit = 4000;

bool isSecretMemberName(const QString &name);
QJsonValue redactSecrets(const QJsonValue &value);
// Compact JSON text of the value with its secrets left out.
QString redactedJson(const QJsonValue &value);
// The same, cut after about `limit` bytes (marked "… (cut)"); only that much is walked, so a
// debug line of a whole fleet costs no more than a line of one claw.
QString redactedJson(const QJsonValue &value, qsizetype limit);

} // namespace trelmane::core

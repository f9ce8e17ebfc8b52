#pragma once

#include <QByteArray>

#include <variant>

namespace trelmane::platform {

enum class GunzipError {
  invalid,  // not gzip, or cut short
  tooLarge, // would inflate to more than the limit
};

// Inflates a gzip stream (all members of it), stopping as soon as the result would pass `limit`
// bytes: a small reply can stand for gigabytes.
std::variant<QByteArray, GunzipError> gunzip(const QByteArray &compressed, qsizetype limit);

} // namespace trelmane::platform

#pragma once

#include <QByteArray>

#include <optional>

namespace trelmane::platform {

// Inflates a gzip stream (all members of it); absent when it is not valid gzip.
std::optional<QByteArray> gunzip(const QByteArray &compressed);

} // namespace trelmane::platform

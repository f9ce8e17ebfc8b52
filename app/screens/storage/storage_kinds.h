// How each storage kind is drawn: its colour (icon tile, chips, active border, kind line) and
// its glyph of the icon font.
#pragma once

#include "models/cloud_storage_config.h"

#include <QColor>

namespace trelmane::screens {

QColor kindColor(models::CloudStorageType type);
int kindGlyph(models::CloudStorageType type);

} // namespace trelmane::screens

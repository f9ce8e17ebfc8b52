// How each AI vendor is drawn: its tile's label, its description's localisation key, its brand
// colour and glyph, and the usual beginning of its API keys (the key input's hint).
#pragma once

#include "models/ai_model_config.h"

#include <QColor>

namespace trelmane::screens {

struct VendorPresentation {
  QString label;
  QString descriptionKey;
  QColor brandColor;
  int glyph = 0;
  QString keyHint;
};

const VendorPresentation &present(models::AIProvider provider);

} // namespace trelmane::screens

// The fonts shipped in the application's resources: the Inter family for text and the icon
// font in its regular and filled styles.
#pragma once

#include <QString>

namespace trelmane::core {

// The icon font's families; a glyph is chosen by its code point.
inline constexpr const char *iconFontRegular = "Phosphor";
inline constexpr const char *iconFontFilled = "Phosphor-Fill";

// Adds the shipped fonts to the application's font database. A font missing from the
// resources is logged by name and text falls back to the system's sans-serif; the result says
// whether all of them were there.
bool loadAppFonts();

} // namespace trelmane::core

// The fonts shipped in the application's resources: the Inter family for text, the icon font in
// its regular and filled styles, and a colour emoji font.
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

// Adds the colour emoji font and makes it the first stand-in for what Inter lacks, so emoji (the
// languages' flags among them) in any text are drawn in colour. Its 10 MB cost a noticeable
// moment to register, so it is loaded once the first frame is up; again, it does nothing. The
// result says whether the font is there.
bool loadEmojiFont();

} // namespace trelmane::core

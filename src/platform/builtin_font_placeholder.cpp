// TEMPORARY: blank glyphs until the font tool generates the real table from
// unifont.  The art helper replaces this file.
#include "platform/builtin_font.h"

const std::uint8_t* BuiltInFontGlyph(std::uint8_t code) {
  static const std::uint8_t blank[16] = {};
  return blank;
}

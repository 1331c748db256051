// The built-in 8 x 16 font in code page 437 layout, converted at build time from
// a freely licensed bitmap font.  Row r of glyph c is BuiltInFontGlyph(c)[r];
// the bit of value 0x80 is the leftmost pixel.
#pragma once
#include <cstdint>

const std::uint8_t* BuiltInFontGlyph(std::uint8_t code);

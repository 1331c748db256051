// The dialog font: 256 glyphs of 8 x 16 pixels read from latin1p.fnt, in the
// font's own 8-bit encoding (ToBitmapFontText makes it from the program's text).
#pragma once
#include <string>

#include "platform/fs.h"
#include "platform/image.h"

constexpr int GLYPH_WIDTH = 8;
constexpr int GLYPH_HEIGHT = 16;

struct BitmapFont {
  // Glyph c occupies rows 16 c .. 16 c + 15 of both 8 x 4096 images.
  Image glyph_image;  // glyph pixels white, others opaque black
  Image mask_image;   // glyph pixels opaque black, others TRANSPARENT_KEY
};

constexpr std::size_t BITMAP_FONT_FILE_SIZE = 4096;  // 16 bytes for each of 256 glyphs

// Whether the file is a font: exactly BITMAP_FONT_FILE_SIZE bytes.
inline bool IsUsableBitmapFontFile(const Bytes& data) { return data.size() == BITMAP_FONT_FILE_SIZE; }

// Row r of glyph c is byte 16 c + r; bit 2^i is column i from the left.  Bytes
// the data lacks leave their glyph rows empty.
BitmapFont DecodeBitmapFont(const Bytes& file);
// ".fnt" is appended when the name has no dot; read from the home directory.
// An unreadable file gives a font whose glyphs are all empty.
BitmapFont LoadBitmapFont(const std::string& home_directory, const std::string& name);

// Byte i of the text draws glyph text[i] at (x + 8 i, y); glyph pixels take the
// colour, every other pixel stays as it was.
void DrawFontText(const BitmapFont& font, Image* target, int x, int y, const std::string& text, Colour colour);

// The fonts built from unifont: the file layout of latin1p.fnt and the glyphs
// compiled into the program.
#include <gtest/gtest.h>

#include "platform/builtin_font.h"
#include "platform/fs.h"

namespace {

Bytes ReadFontFile() {
  auto data = ReadWholeFile(std::string(PLYME_HOME_DIR) + "latin1p.fnt");
  return data ? *data : Bytes{};
}

// The bitmap font stores the leftmost pixel in bit 0, the built-in font in bit 7.
std::uint8_t Mirror(std::uint8_t b) {
  std::uint8_t m = 0;
  for (int i = 0; i < 8; ++i)
    if (b & (1 << i)) m |= 0x80 >> i;
  return m;
}

bool GlyphEmpty(const std::uint8_t* rows) {
  for (int r = 0; r < 16; ++r)
    if (rows[r]) return false;
  return true;
}

TEST(Fonts, BitmapFontFileLayout) {
  Bytes fnt = ReadFontFile();
  ASSERT_EQ(fnt.size(), 4096u);
  // Printable ASCII and Latin-1 (bar the no-break space) have glyphs, and the
  // extra letters sit at their places.
  for (int c = 0x21; c <= 0x7E; ++c) EXPECT_FALSE(GlyphEmpty(&fnt[16 * c])) << c;
  for (int c = 0xA1; c <= 0xFF; ++c) EXPECT_FALSE(GlyphEmpty(&fnt[16 * c])) << c;
  for (int c : {0x80, 0x84, 0x85, 0x8B, 0x95, 0x9B}) EXPECT_FALSE(GlyphEmpty(&fnt[16 * c])) << c;
  for (int c : {0x00, 0x20, 0x81, 0x9F, 0xA0}) EXPECT_TRUE(GlyphEmpty(&fnt[16 * c])) << c;
  // "L" shows the bit order: its stem is on the left, so every row of it has a
  // pixel in the low half of the byte, and its foot runs to the right.
  const std::uint8_t* l = &fnt[16 * 'L'];
  int rows = 0;
  for (int r = 0; r < 16; ++r) {
    if (l[r]) {
      ++rows;
      EXPECT_NE(l[r] & 0x0F, 0) << "row " << r;
    }
  }
  EXPECT_GE(rows, 8);
  // Ő and Ö share their body; only the accent differs.
  for (int r = 4; r < 16; ++r) EXPECT_EQ(fnt[16 * 0x85 + r], fnt[16 * 0xD6 + r]) << r;
  EXPECT_NE(fnt[16 * 0x85 + 1] | fnt[16 * 0x85 + 2], fnt[16 * 0xD6 + 1] | fnt[16 * 0xD6 + 2]);
}

TEST(Fonts, BuiltInFontMatchesTheBitmapFont) {
  Bytes fnt = ReadFontFile();
  ASSERT_EQ(fnt.size(), 4096u);
  // ASCII is shared; é is 0x82 in code page 437 and 0xE9 in Latin-1; ß 0xE1 / 0xDF.
  const std::pair<int, int> same[] = {{'A', 'A'}, {'g', 'g'}, {'~', '~'}, {0x82, 0xE9}, {0xE1, 0xDF}, {0x99, 0xD6}};
  for (auto [builtin, bitmap] : same) {
    const std::uint8_t* glyph = BuiltInFontGlyph(static_cast<std::uint8_t>(builtin));
    for (int r = 0; r < 16; ++r) EXPECT_EQ(glyph[r], Mirror(fnt[16 * bitmap + r])) << builtin << " row " << r;
  }
  for (int c = 1; c < 256; ++c) {
    if (c == 0x20 || c == 0xFF) continue;
    EXPECT_FALSE(GlyphEmpty(BuiltInFontGlyph(c))) << c;
  }
  EXPECT_TRUE(GlyphEmpty(BuiltInFontGlyph(0)));
  // A box-drawing line runs through the whole cell, left edge to right edge.
  const std::uint8_t* line = BuiltInFontGlyph(0xC4);
  bool full_row = false;
  for (int r = 0; r < 16; ++r) full_row |= line[r] == 0xFF;
  EXPECT_TRUE(full_row);
}

}  // namespace

/*
 * Checks the path of a bitmap font from raw bytes to pixels on the screen. The decoding tests
 * build 4096-byte files by hand, 16 bytes to a glyph and one byte to a row, and read back the
 * glyph and mask images, where the glyphs stand in one column 8 pixels wide. The drawing tests
 * fill a headless screen with one colour, draw text over it and count the pixels that changed.
 */
#include "render/bitmap_font.h"

#include <gtest/gtest.h>

#include "../platform/screen_fixture.h"
#include "app/program_instance.h"
#include "platform/screen.h"
#include "program/program_drawing.h"

namespace {

TEST(BitmapFont, BitZeroIsTheLeftmostPixel) {
  Bytes file(4096, 0);
  file[0x410] = 0x01;  // glyph 0x41, row 0
  file[0x41F] = 0x80;  // glyph 0x41, row 15, column 7
  BitmapFont font = DecodeBitmapFont(file);
  ASSERT_EQ(font.glyph_image.width, 8);
  ASSERT_EQ(font.glyph_image.height, 4096);
  const int top = 16 * 0x41;
  for (int x = 0; x < 8; ++x) {
    EXPECT_EQ(font.glyph_image.At(x, top), x == 0 ? 0xFFFFFFFFu : 0xFF000000u) << x;
    // The mask is the inverse: black where the glyph is lit, the transparent key elsewhere.
    EXPECT_EQ(font.mask_image.At(x, top), x == 0 ? 0xFF000000u : TRANSPARENT_KEY) << x;
  }
  EXPECT_EQ(font.glyph_image.At(7, top + 15), 0xFFFFFFFFu);
  EXPECT_EQ(font.glyph_image.At(0, top + 1), 0xFF000000u);
}

TEST(BitmapFont, ShortOrMissingFilesLeaveGlyphsEmpty) {
  Bytes file(16 * 0x42, 0xFF);  // glyphs 0..0x41 full, the rest missing
  BitmapFont font = DecodeBitmapFont(file);
  // Byte 16 * 0x41 + 15 = 1055 is the last one present; row 1056 already lies past the end and
  // must read as unlit.
  EXPECT_EQ(font.glyph_image.At(3, 16 * 0x41 + 15), 0xFFFFFFFFu);
  EXPECT_EQ(font.glyph_image.At(3, 16 * 0x42), 0xFF000000u);
  BitmapFont none = LoadBitmapFont("/nonexistent/", "latin1p");
  for (Colour c : none.glyph_image.pixels) ASSERT_EQ(c, 0xFF000000u);
  EXPECT_EQ(none.mask_image.height, 4096);
}

TEST(BitmapFont, TheBuiltFontLoadsWithOrWithoutExtension) {
  BitmapFont a = LoadBitmapFont(PLYME_HOME_DIR, "latin1p");
  BitmapFont b = LoadBitmapFont(PLYME_HOME_DIR, "latin1p.fnt");
  EXPECT_EQ(a.glyph_image.pixels, b.glyph_image.pixels);
  int lit = 0;
  for (int y = 16 * 'A'; y < 16 * 'A' + 16; ++y)
    for (int x = 0; x < 8; ++x) lit += a.glyph_image.At(x, y) == 0xFFFFFFFFu;
  EXPECT_GT(lit, 10);
}

using FontDrawing = HeadlessScreen;

TEST_F(FontDrawing, GlyphPixelsTakeTheColourOthersStay) {
  Bytes file(4096, 0);
  // Lit bits: one here, two in 0x81 (columns 0 and 7), one in 'B', which makes the 4 changed
  // pixels expected below.
  file[16 * 'A'] = 0x01;
  file[16 * 'A' + 3] = 0x81;
  file[16 * 'B' + 0] = 0x02;
  BitmapFont font = DecodeBitmapFont(file);
  FillBox(nullptr, 0, 0, 100, 100, 0xFF102030);
  DrawFontText(font, nullptr, 10, 20, "AB", 0xFFFFD000);
  EXPECT_EQ(GetPixel(nullptr, 10, 20), 0xFFFFD000u);
  EXPECT_EQ(GetPixel(nullptr, 10, 23), 0xFFFFD000u);
  EXPECT_EQ(GetPixel(nullptr, 17, 23), 0xFFFFD000u);
  EXPECT_EQ(GetPixel(nullptr, 19, 20), 0xFFFFD000u);  // 'B' starts 8 pixels on, its column 1
  int changed = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) changed += GetPixel(nullptr, x, y) != 0xFF102030u;
  EXPECT_EQ(changed, 4);
}

TEST_F(FontDrawing, EmptyTextAndEmptyFontDrawNothing) {
  program.font = LoadBitmapFont(PLYME_HOME_DIR, "latin1p");
  FillBox(nullptr, 0, 0, 100, 100, 0xFF102030);
  DrawFontText(program, 10, 10, "", 0xFFFFFFFF);
  DrawFontText(BitmapFont{}, nullptr, 10, 10, "Hello", 0xFFFFFFFF);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) ASSERT_EQ(GetPixel(nullptr, x, y), 0xFF102030u);
  // Drawing real text with the same font shows that the empty string, not an unloaded font, left
  // the screen untouched.
  DrawFontText(program, 10, 10, "Hi", 0xFFFFFFFF);
  int changed = 0;
  // Two glyphs of 8 by 16 from (10, 10) cover exactly 10..25 both ways.
  for (int y = 10; y < 26; ++y)
    for (int x = 10; x < 26; ++x) changed += GetPixel(nullptr, x, y) == 0xFFFFFFFFu;
  EXPECT_GT(changed, 10);
  program = Program{};
}

}  // namespace

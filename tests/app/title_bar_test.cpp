/*
 * Checks the title text and the pixels of the bar. ComposeTitle names the track by its title, else
 * by its file name, and adds the author only when there is a track to name; DrawTitleBar is then
 * tried on a small image with a test sprite sheet.
 */
#include "program/title_bar.h"

#include <gtest/gtest.h>

namespace {

TEST(ComposeTitle, TitleOrFileNameWithAuthor) {
  struct Case {
    const char* title;
    const char* author;
    const char* file_name;
    std::string expected;
  };
  // Blanks are trimmed first, so a text of blanks counts as empty. Code page 437 has no o with
  // double acute, which becomes the plain umlaut 0x94, and the Chinese character becomes the block
  // 0xFE.
  const Case cases[] = {
      {"Loop", "Ann", "", "Plyme 2.6.1 - Loop (by Ann)"},
      {"", "Ann", "LOOP.TRK", "Plyme 2.6.1 - LOOP.TRK (by Ann)"},
      {"  Loop  ", "  ", "LOOP.TRK", "Plyme 2.6.1 - Loop"},
      {"", "Ann", "", "Plyme 2.6.1"},
      {"   ", "", "   ", "Plyme 2.6.1"},
      // UTF-8 texts come out in the built-in font's code page 437.
      {"Caf\xC3\xA9", "J\xC5\x91zsef \xE4\xB8\xAD", "", "Plyme 2.6.1 - Caf\x82 (by J\x94zsef \xFE)"},
      // A file name that is not UTF-8 shows its bytes as Latin-1 letters.
      {"", "", "caf\xE9.trk", "Plyme 2.6.1 - caf\x82.trk"},
  };
  for (const Case& c : cases) EXPECT_EQ(ComposeTitle(c.title, c.author, c.file_name), c.expected) << c.title;
}

}  // namespace

#include "../render/drawing_fixture.h"

namespace {

TEST(DrawTitleBar, BarTextAndIcon) {
  const SpriteSheet sheet = TestSpriteSheet();
  Image target = CreateImage(SCREEN_WIDTH, 64, 0xFF000000);
  const std::string text = "Plyme 2.6.1";
  DrawTitleBar(text, sheet, false, &target);
  // The bar fills rows 0 to 31; row 32 keeps the image's own colour.
  EXPECT_EQ(target.At(1023, 31), 0xFF3C3C64u);
  EXPECT_EQ(target.At(0, 32), 0xFF000000u);
  EXPECT_EQ(target.At(16 + 10, 4 + 10), SpriteColour(PLYME_ICON_COLUMN, PLYME_ICON_ROW));
  int ink = 0;  // the text centred on 512 from y = 8
  for (int y = 8; y < 24; ++y)
    for (int x = 0; x < SCREEN_WIDTH; ++x)
      if (target.At(x, y) == 0xFFFFFFFFu) {
        ++ink;
        // Eleven characters of 8 pixels are 88 wide, so white pixels may lie from x = 468 to 555.
        EXPECT_GE(x, 512 - 4 * static_cast<int>(text.size()));
        EXPECT_LT(x, 512 + 4 * static_cast<int>(text.size()));
      }
  // Without this count a bar with no text at all would pass the loop.
  EXPECT_GT(ink, 30);
}

}  // namespace

#include "render/sprite_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../platform/screen_fixture.h"
#include "app/program_instance.h"
#include "platform/screen.h"
#include "program/program_drawing.h"
#include "test_support.h"

namespace {

// A sheet file: header with the size, then the given packet bytes.
Bytes SheetFile(int width, int height, const Bytes& packets) {
  Bytes file(18, 0);
  file[2] = 10;
  file[12] = width & 0xFF;
  file[13] = width >> 8;
  file[14] = height & 0xFF;
  file[15] = height >> 8;
  file.insert(file.end(), packets.begin(), packets.end());
  return file;
}

// One BGRA pixel of a packet.
void Push(Bytes& b, std::uint32_t argb) {
  b.insert(b.end(), {static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 8),
                     static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 24)});
}

Bytes RunPacket(int n, std::uint32_t argb) {
  Bytes b{static_cast<std::uint8_t>(0x80 | (n - 1))};
  Push(b, argb);
  return b;
}

Bytes Raw(std::initializer_list<std::uint32_t> pixels) {
  Bytes b{static_cast<std::uint8_t>(pixels.size() - 1)};
  for (auto p : pixels) Push(b, p);
  return b;
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST(SpriteSheet, PacketsFillRowsFromTheTopAndRunAcrossRowEnds) {
  // 3 x 2: a run of 4 crosses the end of the first row, then two raw pixels.
  Image image = DecodeSpriteSheet(SheetFile(3, 2, Join({RunPacket(4, 0x80102030), Raw({0xFF0000FF, 0x01ABCDEF})})), false);
  ASSERT_EQ(image.width, 3);
  ASSERT_EQ(image.height, 2);
  const std::vector<Colour> expected = {0x80102030, 0x80102030, 0x80102030, 0x80102030, 0xFF0000FF, 0x01ABCDEF};
  EXPECT_EQ(image.pixels, expected);
}

TEST(SpriteSheet, SurplusAndMissingData) {
  // The last packet runs past the final pixel: the image fills exactly.
  Image full = DecodeSpriteSheet(SheetFile(2, 2, Join({Raw({0xFF111111}), RunPacket(100, 0xFF222222), Raw({0xFF333333})})), false);
  EXPECT_EQ(full.pixels, (std::vector<Colour>{0xFF111111, 0xFF222222, 0xFF222222, 0xFF222222}));
  // Data that ends early, or in the middle of a packet, leaves the rest transparent.
  Bytes cut = Join({Raw({0xFF111111, 0xFF222222})});
  cut.resize(cut.size() - 2);
  Image partial = DecodeSpriteSheet(SheetFile(2, 2, cut), false);
  EXPECT_EQ(partial.pixels, (std::vector<Colour>{0xFF111111, TRANSPARENT_KEY, TRANSPARENT_KEY, TRANSPARENT_KEY}));
  Bytes lone_header{0x85};
  EXPECT_EQ(DecodeSpriteSheet(SheetFile(1, 1, lone_header), false).pixels, (std::vector<Colour>{TRANSPARENT_KEY}));
  // No header, no size, or a size no sheet has: no sprites at all.
  EXPECT_TRUE(DecodeSpriteSheet(Bytes(17, 0), false).Empty());
  EXPECT_TRUE(DecodeSpriteSheet(SheetFile(0, 5, RunPacket(1, 0xFFFFFFFF)), false).Empty());
  EXPECT_TRUE(DecodeSpriteSheet(SheetFile(65535, 65535, RunPacket(1, 0xFFFFFFFF)), false).Empty());
}

TEST(SpriteSheet, LowColourCutsAlphaAtHalf) {
  Image image = DecodeSpriteSheet(SheetFile(4, 1, Raw({0x7F123456, 0x80123456, 0x00FFFFFF, 0xFFABCDEF})), true);
  EXPECT_EQ(image.pixels, (std::vector<Colour>{TRANSPARENT_KEY, 0xFF123456, TRANSPARENT_KEY, 0xFFABCDEF}));
}

class SheetFiles : public ::testing::Test {
 protected:
  ScratchDirectory scratch;
  std::string dir = scratch.path;
};

TEST_F(SheetFiles, NameGetsTheExtensionWhenItHasNoDot) {
  ASSERT_TRUE(WriteFileAtomic(dir + "sheet.tga", SheetFile(1, 1, RunPacket(1, 0xFF010203))));
  ASSERT_TRUE(WriteFileAtomic(dir + "other.img", SheetFile(2, 1, RunPacket(2, 0xFF040506))));
  EXPECT_EQ(LoadSpriteSheet(dir, "sheet", false).image.pixels, (std::vector<Colour>{0xFF010203}));
  EXPECT_EQ(LoadSpriteSheet(dir, "other.img", false).image.width, 2);
  EXPECT_TRUE(LoadSpriteSheet(dir, "missing", false).image.Empty());
}

// Cells with nothing to draw are known from the start, in both modes: a cell
// of clear pixels, and one whose only pixel is below half alpha in low colour.
TEST_F(SheetFiles, ClearCellsAreKnown) {
  Bytes packets = RunPacket(TILE_SIZE + 1, 0x00000000);
  Bytes one = Raw({0x40FFFFFF});
  packets.insert(packets.end(), one.begin(), one.end());
  for (int rest = 2 * TILE_SIZE * TILE_SIZE - TILE_SIZE - 2; rest > 0; rest -= 128) {
    Bytes run = RunPacket(std::min(rest, 128), 0x00000000);
    packets.insert(packets.end(), run.begin(), run.end());
  }
  ASSERT_TRUE(WriteFileAtomic(dir + "cells.tga", SheetFile(2 * TILE_SIZE, TILE_SIZE, packets)));
  const SpriteSheet full = LoadSpriteSheet(dir, "cells", false);
  ASSERT_EQ(full.clear_tiles.size(), 2u);
  EXPECT_FALSE(full.clear_tiles[1]) << "the faint pixel is drawn at 32 bits";
  const SpriteSheet low = LoadSpriteSheet(dir, "cells", true);
  EXPECT_TRUE(low.clear_tiles[0]);
  EXPECT_TRUE(low.clear_tiles[1]) << "in low colour it is cut away";
  EXPECT_TRUE(full.clear_tiles[0]);
  // Pixels a short file never reaches are the key: drawn at 32 bits.
  ASSERT_TRUE(WriteFileAtomic(dir + "short.tga", SheetFile(2 * TILE_SIZE, TILE_SIZE, RunPacket(1, 0x00000000))));
  EXPECT_FALSE(LoadSpriteSheet(dir, "short", false).clear_tiles[0]);
  EXPECT_TRUE(LoadSpriteSheet(dir, "short", true).clear_tiles[0]);
}

// A 3 x 2-cell sheet whose cell (1, 1) is half-transparent red with one opaque pixel.
SpriteSheet TestSheet() {
  SpriteSheet sheet;
  sheet.image.width = 3 * TILE_SIZE;
  sheet.image.height = 2 * TILE_SIZE;
  sheet.image.pixels.assign(static_cast<std::size_t>(sheet.image.width) * sheet.image.height, 0x00000000);
  for (int y = 0; y < TILE_SIZE; ++y)
    for (int x = 0; x < TILE_SIZE; ++x) sheet.image.At(TILE_SIZE + x, TILE_SIZE + y) = 0x80FF0000;
  sheet.image.At(TILE_SIZE, TILE_SIZE) = 0xFF00FF00;
  return sheet;
}

using SpriteDrawing = HeadlessScreen;

TEST_F(SpriteDrawing, DrawTileBlendsTheCellAtThePosition) {
  SpriteSheet sheet = TestSheet();
  FillBox(nullptr, 0, 0, 200, 200, 0xFF0000FF);
  DrawTile(sheet, 1, 1, nullptr, 50, 60, false);
  EXPECT_EQ(GetPixel(nullptr, 50, 60), 0xFF00FF00u);
  Colour blended = GetPixel(nullptr, 51, 60);
  EXPECT_NEAR(static_cast<int>(blended >> 16 & 0xFF), 0x80, 2);
  EXPECT_NEAR(static_cast<int>(blended & 0xFF), 0x7F, 2);
  EXPECT_EQ(GetPixel(nullptr, 50 + TILE_SIZE, 60), 0xFF0000FFu);  // just right of the tile
  EXPECT_EQ(GetPixel(nullptr, 49, 60), 0xFF0000FFu);
  // Transparent cells, cells outside the sheet and an empty sheet draw nothing.
  DrawTile(sheet, 0, 0, nullptr, 100, 100, false);
  DrawTile(sheet, 3, 0, nullptr, 100, 100, false);
  DrawTile(SpriteSheet{}, 1, 1, nullptr, 100, 100, false);
  for (int y = 100; y < 100 + TILE_SIZE; ++y)
    for (int x = 100; x < 100 + TILE_SIZE; ++x) ASSERT_EQ(GetPixel(nullptr, x, y), 0xFF0000FFu);
}

TEST_F(SpriteDrawing, TheProgramsDrawTileUsesItsSheetOnTheScreen) {
  program.sprite_sheet = TestSheet();
  FillBox(nullptr, 0, 0, 100, 100, 0xFF0000FF);
  DrawTile(program, 1, 1, 10, 10);
  EXPECT_EQ(GetPixel(nullptr, 10, 10), 0xFF00FF00u);
  program = Program{};
}

TEST_F(SpriteDrawing, DrawIconUsesSixteenPixelCells) {
  SpriteSheet sheet = TestSheet();
  FillBox(nullptr, 0, 0, 100, 100, 0xFF0000FF);
  // 16-pixel cell (1, 1) starts at (16, 16): transparent there, red from (22, 22).
  DrawIcon(sheet, 1, 1, 0, 0, false);
  EXPECT_EQ(GetPixel(nullptr, 0, 0), 0xFF0000FFu);
  EXPECT_EQ(GetPixel(nullptr, 6, 6), 0xFF00FF00u);
  EXPECT_NE(GetPixel(nullptr, 15, 15), 0xFF0000FFu);
  EXPECT_EQ(GetPixel(nullptr, 16, 16), 0xFF0000FFu);
}

using LowColourSpriteDrawing = LowColourScreen;

TEST_F(LowColourSpriteDrawing, PixelsBelowHalfAlphaAreSkipped) {
  Bytes packets = Join({RunPacket(1, 0x7FFF0000), RunPacket(1, 0x80FFFFFF), RunPacket(22 * 22 - 2, 0x00000000)});
  SpriteSheet sheet;
  sheet.image = DecodeSpriteSheet(SheetFile(22, 22, packets), true);
  FillBox(nullptr, 0, 0, 50, 50, 0xFF0000FF);
  Colour fill = GetPixel(nullptr, 30, 30);
  DrawTile(sheet, 0, 0, nullptr, 0, 0, true);
  EXPECT_EQ(GetPixel(nullptr, 0, 0), fill);
  EXPECT_EQ(GetPixel(nullptr, 1, 0), 0xFFFFFFFFu);
  EXPECT_EQ(GetPixel(nullptr, 2, 0), fill);
}

}  // namespace

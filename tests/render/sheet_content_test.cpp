// The built sprite sheet against the built tile catalog: every picture the
// program addresses is there, in the place the catalog and the screen layout
// name, and the pieces can be told apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "colour_measures.h"
#include "model/tile_catalog.h"
#include "render/sprite_sheet.h"

namespace {

class BuiltSheet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    sheet_ = new SpriteSheet(LoadSpriteSheet(PLYME_HOME_DIR, "biggfx", false));
    catalog_ = new TileCatalog(LoadTileCatalog(PLYME_HOME_DIR));
  }
  static void TearDownTestSuite() {
    delete sheet_;
    delete catalog_;
  }
  static const Image& Sheet() { return sheet_->image; }
  static const TileCatalog& Catalog() { return *catalog_; }

  struct Coverage {
    int visible = 0, opaque = 0, pixels = 0;
  };
  // Alpha census of a rectangle of the sheet.
  static Coverage Census(int x, int y, int w, int h) {
    Coverage c;
    for (int yy = y; yy < y + h; ++yy)
      for (int xx = x; xx < x + w; ++xx) {
        Colour p = Sheet().At(xx, yy);
        c.visible += (p >> 24) != 0;
        c.opaque += (p >> 24) == 0xFF;
        ++c.pixels;
      }
    return c;
  }
  static Coverage Tile(int column, int row) { return Census(22 * column, 22 * row, 22, 22); }
  static Coverage Icon(int column, int row) { return Census(16 * column, 16 * row, 16, 16); }
  static std::vector<Colour> Pixels(int x, int y, int w, int h) {
    std::vector<Colour> out;
    for (int yy = y; yy < y + h; ++yy)
      for (int xx = x; xx < x + w; ++xx) out.push_back(Sheet().At(xx, yy));
    return out;
  }

  static SpriteSheet* sheet_;
  static TileCatalog* catalog_;
};
SpriteSheet* BuiltSheet::sheet_ = nullptr;
TileCatalog* BuiltSheet::catalog_ = nullptr;

// A picture worth the name: a good share of its cell is drawn.
constexpr int MIN_VISIBLE = 40;
// A part of a two-cell piece may hold only the inside of a curve.
constexpr int MIN_PART_VISIBLE = 10;

TEST_F(BuiltSheet, FileHasAnHonestHeader) {
  auto file = ReadWholeFile(std::string(PLYME_HOME_DIR) + "biggfx.tga");
  ASSERT_TRUE(file);
  ASSERT_GT(file->size(), 18u);
  EXPECT_EQ((*file)[0], 0);     // no image ID
  EXPECT_EQ((*file)[1], 0);     // no colour map
  EXPECT_EQ((*file)[2], 10);    // run-length true colour
  EXPECT_EQ((*file)[16], 32);   // bits per pixel
  EXPECT_EQ((*file)[17], 0x28); // 8 alpha bits, top row first
  ASSERT_GE(Sheet().width, 660);
  ASSERT_GE(Sheet().height, 594);
  // Transparent around the pieces, so terrain shows through.
  EXPECT_GT(Census(0, 0, 660, 264).pixels - Census(0, 0, 660, 264).visible, 20000);
}

TEST_F(BuiltSheet, EveryPaletteSlotShowsItsElement) {
  for (int page = 0; page < 10; ++page) {
    for (int r = 0; r < 6; ++r) {
      for (int c = 0; c < 6; ++c) {
        int code = Catalog().PaletteCode(page, c, r);
        int column = 6 * (page % 5) + c, row = 6 * (page / 5) + r;
        Coverage slot = Tile(column, row);
        if (code == 0) {
          EXPECT_EQ(slot.visible, 0) << "page " << page << " slot " << c << "," << r;
          continue;
        }
        // The slot's picture is the element's own sprite part.
        const TileInfo& t = Catalog().tiles[code];
        EXPECT_GE(slot.visible, t.width * t.height > 1 ? MIN_PART_VISIBLE : MIN_VISIBLE)
            << "page " << page << " slot " << c << "," << r << " code " << code;
        int dx = 0, dy = 0;
        while (dx < t.width - 1 && c - dx > 0 && Catalog().PaletteCode(page, c - dx - 1, r) == code) ++dx;
        while (dy < t.height - 1 && r - dy > 0 && Catalog().PaletteCode(page, c, r - dy - 1) == code) ++dy;
        EXPECT_EQ(Pixels(22 * column, 22 * row, 22, 22),
                  Pixels(22 * (t.sprite_column + dx), 22 * (t.sprite_row + dy), 22, 22))
            << "code " << code;
      }
    }
  }
}

// The codes of real pieces: everything but the empty code and the codes
// 0xB6..0xFC, which are no game element.
std::vector<int> PieceCodes() {
  std::vector<int> codes;
  for (int code = 1; code < 0xB6; ++code) codes.push_back(code);
  for (int code : {0xFD, 0xFE, 0xFF}) codes.push_back(code);
  return codes;
}

TEST_F(BuiltSheet, EveryElementHasItsPicturesAndTheyDiffer) {
  const TileCatalog& cat = Catalog();
  EXPECT_EQ(Tile(cat.tiles[0].sprite_column, cat.tiles[0].sprite_row).visible, 0) << "the empty code draws nothing";
  std::set<std::vector<Colour>> pictures;
  for (int code : PieceCodes()) {
    const TileInfo& t = cat.tiles[code];
    for (int dy = 0; dy < t.height; ++dy) {
      for (int dx = 0; dx < t.width; ++dx) {
        EXPECT_GE(Tile(t.sprite_column + dx, t.sprite_row + dy).visible,
                  t.width * t.height > 1 ? MIN_PART_VISIBLE : MIN_VISIBLE)
            << "code " << code << " part " << dx << "," << dy;
      }
    }
    if (t.width * t.height > 1) {
      EXPECT_GE(Tile(t.debug_sprite_column, t.debug_sprite_row).visible, MIN_VISIBLE) << "debug picture of " << code;
    }
    auto picture = Pixels(22 * t.sprite_column, 22 * t.sprite_row, 22 * t.width, 22 * t.height);
    EXPECT_TRUE(pictures.insert(picture).second) << "code " << code << " looks like another piece";
  }
}

TEST_F(BuiltSheet, RoadsReachTheCellEdgeAtEveryOpening) {
  const TileCatalog& cat = Catalog();
  for (int code : PieceCodes()) {
    const TileInfo& t = cat.tiles[code];
    for (int side = 0; side < 4; ++side) {
      if (t.side_type[side] == 0) continue;
      int o = t.side_offset[side] ? 22 : 0;
      int w = 22 * t.width, h = 22 * t.height;
      // The two pixels either side of the opening's centre, on the edge row or column.
      int x = 0, y = 0;
      switch (side) {
        case NORTH: x = 10 + o, y = 0; break;
        case SOUTH: x = 10 + o, y = h - 1; break;
        case EAST: x = w - 1, y = 10 + o; break;
        case WEST: x = 0, y = 10 + o; break;
      }
      bool vertical_edge = side == EAST || side == WEST;
      for (int k = 0; k < 2; ++k) {
        int px = 22 * t.sprite_column + x + (vertical_edge ? 0 : k);
        int py = 22 * t.sprite_row + y + (vertical_edge ? k : 0);
        EXPECT_EQ(Sheet().At(px, py) >> 24, 0xFFu) << "code " << code << " side " << side;
      }
    }
  }
}

TEST_F(BuiltSheet, TerrainPicturesAreOpaque) {
  for (int t = 0; t < TERRAIN_CODES; ++t) {
    const TerrainInfo& info = Catalog().terrains[t];
    EXPECT_EQ(Tile(info.sprite_column + 2, info.sprite_row + 1).opaque, 22 * 22) << "terrain " << t;
  }
  // The terrain page, copied as it is to the palette, and the tool icons in it.
  EXPECT_EQ(Census(0, 264, 132, 132).opaque, 132 * 132);
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) {
      int t = Catalog().PaletteCode(10, c, r);
      ASSERT_LT(t, TERRAIN_CODES);
      const TerrainInfo& info = Catalog().terrains[t];
      EXPECT_EQ(Pixels(22 * c, 264 + 22 * r, 22, 22), Pixels(22 * (info.sprite_column + 2), 22 * (info.sprite_row + 1), 22, 22))
          << "terrain page slot " << c << "," << r;
    }
  std::set<std::vector<Colour>> pictures;
  for (int t = 0; t < TERRAIN_CODES; ++t) {
    const TerrainInfo& info = Catalog().terrains[t];
    EXPECT_TRUE(pictures.insert(Pixels(22 * (info.sprite_column + 2), 22 * (info.sprite_row + 1), 22, 22)).second) << t;
  }
  EXPECT_NE(Pixels(44, 308, 44, 44), Pixels(44, 352, 44, 44));
}

TEST_F(BuiltSheet, PanelPictures) {
  // Page tabs: six by two cells, each drawn.
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 6; ++c) EXPECT_GE(Census(154 + 22 * c, 264 + 22 * r, 22, 22).visible, MIN_VISIBLE) << c << "," << r;
  // Twenty menu buttons, all different.
  std::set<std::vector<Colour>> buttons;
  for (int n = 0; n < 20; ++n) {
    int x = 286 + 44 * (n % 4), y = 264 + 44 * (n / 4);
    EXPECT_GE(Census(x, y, 44, 44).visible, 4 * MIN_VISIBLE) << "button " << n;
    EXPECT_TRUE(buttons.insert(Pixels(x, y, 44, 44)).second) << "button " << n;
  }
  // Nine option icons in three looks that differ.
  for (int i = 0; i < 9; ++i) {
    for (int row : {12, 13, 14}) EXPECT_GE(Tile(21 + i, row).visible, MIN_VISIBLE) << i << " row " << row;
    auto off = Pixels(22 * (21 + i), 22 * 12, 22, 22), pressed = Pixels(22 * (21 + i), 22 * 13, 22, 22),
         on = Pixels(22 * (21 + i), 22 * 14, 22, 22);
    EXPECT_NE(off, pressed);
    EXPECT_NE(off, on);
    EXPECT_NE(pressed, on);
  }
  // Background icons and preview strips: opaque little horizons.
  for (int b = 0; b < 5; ++b) {
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Icon(31 + i, 21 + b).opaque, 256) << "icon " << i << " of " << b;
    for (int c = 0; c < 10; ++c) EXPECT_EQ(Tile(c, 22 + b).opaque, 484) << "strip " << b << " cell " << c;
  }
  // Title icon, scenery kind icons, the hex-typing picture.
  for (auto [c, r] : std::initializer_list<std::pair<int, int>>{{24, 6}, {24, 7}, {24, 8}, {24, 9}, {26, 6}, {26, 7},
                                                                 {26, 8}, {26, 9}, {26, 10}, {26, 11}})
    EXPECT_GE(Tile(c, r).visible, MIN_VISIBLE) << c << "," << r;
  EXPECT_GE(Census(22 * 19, 22 * 18, 44, 44).visible, 4 * MIN_VISIBLE);
}

// The menu panel puts each pictogram over the plain square or, hovered, over
// the bright one.  On the plain square its light stroke stands out; on the
// bright one its dark rim does, all round its outline.
TEST_F(BuiltSheet, MenuPictogramsStandOutPlainAndHovered) {
  constexpr Colour PLAIN = 0xFF1E1E32, HOVERED = 0xFF1EF2F3;
  for (int n = 0; n < 20; ++n) {
    const int x0 = 286 + 44 * (n % 4), y0 = 264 + 44 * (n / 4);
    // Drawn: what covers the square (the smoothed fringe of a curve aside).
    auto drawn = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < 44 && y < 44 && (Sheet().At(x0 + x, y0 + y) >> 24) >= 0xE0;
    };
    int pixels = 0, light = 0, outline = 0, outline_distinct = 0;
    for (int y = 0; y < 44; ++y)
      for (int x = 0; x < 44; ++x) {
        if (!drawn(x, y)) continue;
        const Colour p = Sheet().At(x0 + x, y0 + y);
        ++pixels;
        light += Contrast(Over(p, PLAIN), PLAIN) >= 3;
        if (drawn(x - 1, y) && drawn(x + 1, y) && drawn(x, y - 1) && drawn(x, y + 1)) continue;
        ++outline;
        outline_distinct += Contrast(Over(p, HOVERED), HOVERED) >= 3;
      }
    EXPECT_GE(light, pixels / 4) << "button " << n;
    EXPECT_GE(outline_distinct, outline * 95 / 100) << "button " << n;
  }
}

TEST_F(BuiltSheet, MarkersAndOverlays) {
  // Replacements of the terrain picture must cover the cell.
  for (auto [c, r] : std::initializer_list<std::pair<int, int>>{{0, 12}, {6, 12}, {6, 13}, {6, 16}})
    EXPECT_EQ(Tile(c, r).opaque, 484) << c << "," << r;
  // Drawn over other pictures: something, but not everything.
  for (auto [c, r] : std::initializer_list<std::pair<int, int>>{{6, 14}, {6, 15}, {7, 15}, {7, 14}, {8, 14}, {9, 14},
                                                                 {7, 16}, {8, 16}, {9, 16}, {7, 17}, {8, 17}, {9, 17}}) {
    Coverage t = Tile(c, r);
    EXPECT_GE(t.visible, 20) << c << "," << r;
    EXPECT_LT(t.visible, 484) << c << "," << r;
  }
  // The selection tint shades the whole cell half-transparently; its 16-bit
  // form is a dither of opaque pixels, one in two.
  Coverage tint = Tile(8, 15);
  EXPECT_EQ(tint.visible, 484);
  EXPECT_EQ(tint.opaque, 0);
  Coverage dither = Tile(9, 15);
  EXPECT_EQ(dither.opaque, 242);
  EXPECT_EQ(dither.visible, 242);
  // A run of tunnels: three different pieces in each direction.
  EXPECT_NE(Pixels(22 * 7, 22 * 16, 22, 22), Pixels(22 * 8, 22 * 16, 22, 22));
  EXPECT_NE(Pixels(22 * 8, 22 * 16, 22, 22), Pixels(22 * 9, 22 * 16, 22, 22));
  EXPECT_NE(Pixels(22 * 7, 22 * 17, 22, 22), Pixels(22 * 9, 22 * 17, 22, 22));
}

}  // namespace

// The palette pages and where every picture lies in the sprite sheet.
#include <set>

#include "catalog_support.h"

namespace {

struct Area {
  int left, top, right, bottom;  // 22-pixel cells, inclusive
};

// Every area of the sheet the program addresses besides the element pages
// (which start at row 0) and the terrain page.
const Area SHEET_AREAS[] = {
    {0, 0, 29, 11},    // element pages 0..9
    {0, 12, 5, 17},    // terrain page and the terrain tool icons
    {7, 12, 12, 13},   // page tabs, pixels (154, 264) 132 x 44
    {13, 12, 20, 21},  // menu panel, pixels (286, 264) 176 x 220
    {21, 12, 29, 14},  // status icons
    {6, 12, 6, 16},    // markers
    {7, 14, 9, 17},    // debug fillers, overlays, marker, chain pieces
    {22, 15, 29, 18},  // background icons, 16-pixel cells (31..40, 21..25)
    {0, 22, 9, 26},    // background preview strips
};

bool InSomeArea(int column, int row) {
  for (const Area& a : SHEET_AREAS)
    if (column >= a.left && column <= a.right && row >= a.top && row <= a.bottom) return true;
  return false;
}

}  // namespace

TEST(CatalogPalette, EveryElementIsOnAPageAndEverySlotShowsItsPiece) {
  const TileCatalog& catalog = BuiltCatalog();
  ASSERT_FALSE(SourceElements().empty());
  std::set<int> offered;
  for (int page = 0; page < 10; ++page)
    for (int row = 0; row < PALETTE_SIDE; ++row)
      for (int column = 0; column < PALETTE_SIDE; ++column) {
        int code = catalog.PaletteCode(page, column, row);
        if (code == 0) continue;
        SCOPED_TRACE("page " + std::to_string(page) + " slot " + std::to_string(column) + "," + std::to_string(row));
        EXPECT_TRUE(IsPaletteElement(code)) << code;
        offered.insert(code);
        // The slot's picture is the part of the piece that covers it.
        const TileInfo& t = catalog.tiles[code];
        int dx = 6 * (page % 5) + column - t.sprite_column, dy = 6 * (page / 5) + row - t.sprite_row;
        EXPECT_TRUE(dx >= 0 && dy >= 0 && dx < t.width && dy < t.height);
      }
  for (int code = 0; code < ELEMENT_CODES; ++code)
    if (IsPaletteElement(code)) {
      EXPECT_TRUE(offered.count(code)) << "code " << code << " is on no page";
    }
}

TEST(CatalogPalette, TerrainPagesHoldTheTerrainsAndTools) {
  const TileCatalog& catalog = BuiltCatalog();
  std::set<int> terrains;
  for (int row = 0; row < PALETTE_SIDE; ++row)
    for (int column = 0; column < PALETTE_SIDE; ++column) terrains.insert(catalog.PaletteCode(10, column, row));
  EXPECT_EQ(terrains.size(), static_cast<std::size_t>(TERRAIN_CODES));
  for (int code = 0; code < TERRAIN_CODES; ++code) {
    const TerrainInfo& t = catalog.terrains[code];
    int column = t.sprite_column + 2, row = t.sprite_row + 1;  // the picture's cell
    ASSERT_TRUE(column <= 5 && row >= 12 && row <= 17) << "terrain " << code << " outside the terrain page";
    EXPECT_EQ(catalog.PaletteCode(10, column, row - 12), code) << "terrain " << code;
  }
  bool water = false, mountain = false;
  for (int row = 0; row < PALETTE_SIDE; ++row)
    for (int column = 0; column < PALETTE_SIDE; ++column) {
      int value = catalog.PaletteCode(11, column, row);
      (value >= 1 && value <= 5 ? water : mountain) = true;
    }
  EXPECT_TRUE(water && mountain);
  // The slots under the two tool icons (pixels (220, 592) and (264, 592)) choose their tool.
  EXPECT_EQ(catalog.PaletteCode(11, 1, 2), 1);
  EXPECT_EQ(catalog.PaletteCode(11, 4, 3), 6);
}

TEST(CatalogPalette, PiecesOnNoPageAndDebugPicturesUseReservedCells) {
  const TileCatalog& catalog = BuiltCatalog();
  std::set<std::pair<int, int>> used;
  auto reserve = [&](int column, int row, const std::string& what) {
    EXPECT_FALSE(InSomeArea(column, row)) << what;
    EXPECT_TRUE(used.insert({column, row}).second) << what << " shares its cell";
  };
  for (int code : {0x00, 0x02, 0x03, 0xFD, 0xFE, 0xFF})
    reserve(catalog.tiles[code].sprite_column, catalog.tiles[code].sprite_row, "sprite of " + std::to_string(code));
  for (int code = 0; code < ELEMENT_CODES; ++code) {
    const TileInfo& t = catalog.tiles[code];
    if (t.width > 1 || t.height > 1)
      reserve(t.debug_sprite_column, t.debug_sprite_row, "debug picture of " + std::to_string(code));
  }
  EXPECT_EQ(used.size(), 6u + 44u);
}

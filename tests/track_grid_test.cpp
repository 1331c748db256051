/*
 * Checks how a filler cell is traced to the element that covers it, and how the grid treats its
 * border and clearing. The catalog is made by hand, so the sizes that decide whether a neighbour
 * reaches a filler are known here and do not depend on the data file.
 */
#include "model/track_grid.h"

#include <gtest/gtest.h>

#include "model/tile_catalog.h"

namespace {

TileCatalog CatalogWithSizes() {
  TileCatalog catalog;
  for (auto& t : catalog.tiles) t.width = t.height = 1;
  catalog.tiles[0x0A].width = catalog.tiles[0x0A].height = 2;  // 2 x 2
  catalog.tiles[0x50].width = 2;                                // two wide, one tall
  catalog.tiles[0x60].height = 2;                               // two tall
  return catalog;
}

struct ResolveCase {
  const char* what;
  int anchor_x, anchor_y;
  std::uint8_t anchor_code;
  int x, y;
  std::uint8_t filler;
  std::uint8_t expected;
};

// A side filler looks one cell west, a bottom filler one north and a corner filler one north-west.
// The element found there must be large enough to reach back, in both directions for a corner;
// otherwise the filler's own code is returned.
TEST(ResolveElement, FillersResolveOneStepToTheirOwner) {
  const TileCatalog catalog = CatalogWithSizes();
  const ResolveCase cases[] = {
      {"two-wide at the east edge", 29, 5, 0x50, 30, 5, FILLER_SIDE, 0x50},
      {"side filler in column 1", 0, 0, 0, 1, 7, FILLER_SIDE, FILLER_SIDE},
      {"bottom filler in row 1", 0, 0, 0, 4, 1, FILLER_BOTTOM, FILLER_BOTTOM},
      {"corner filler in row 1", 0, 0, 0, 4, 1, FILLER_CORNER, FILLER_CORNER},
      {"corner filler in column 1", 0, 0, 0, 1, 4, FILLER_CORNER, FILLER_CORNER},
      {"side filler beside a one-cell element", 5, 4, 0x04, 6, 4, FILLER_SIDE, FILLER_SIDE},
      {"corner filler under a 2 x 2", 5, 5, 0x0A, 6, 6, FILLER_CORNER, 0x0A},
      {"corner filler under a two-wide one-tall", 5, 5, 0x50, 6, 6, FILLER_CORNER, FILLER_CORNER},
      {"bottom filler under a two-tall", 8, 8, 0x60, 8, 9, FILLER_BOTTOM, 0x60},
      {"plain element", 3, 3, 0x04, 3, 3, 0x04, 0x04},
  };
  for (const ResolveCase& c : cases) {
    TrackGrid grid;
    // An anchor column of 0 means the case places no owner, as column 0 is border.
    if (c.anchor_x) grid.At(c.anchor_x, c.anchor_y).track = c.anchor_code;
    grid.At(c.x, c.y).track = c.filler;
    EXPECT_EQ(ResolveElement(grid, catalog, c.x, c.y), c.expected) << c.what;
  }
}

TEST(TrackGrid, BorderReadsAsEmptyAndClearKeepsBackground) {
  TrackGrid grid;
  grid.background = 4;
  grid.At(1, 1) = TrackCell{5, 6, 0xFF112233, 0xFF445566};
  EXPECT_EQ(grid.At(0, 1), TrackCell{});
  EXPECT_EQ(grid.At(1, 0), TrackCell{});
  ClearGrid(grid);
  EXPECT_EQ(grid.At(1, 1), TrackCell{});
  EXPECT_EQ(grid.background, 4);
}

}  // namespace

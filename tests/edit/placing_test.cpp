/*
 * Checks placing and erasing of elements on a bare grid, using the fixture's small catalog so that
 * a piece's size is known from its code. A larger piece is its own code in the top-left cell plus
 * filler codes in the others, and the tests read those codes back. Most cases turn on the conflict
 * flag in the rules: off, a piece is handled as a whole; on, cells are written or erased singly.
 * The redraw test also passes a callback, which records into a list shared at file level.
 */
#include "edit/placing.h"

#include <gtest/gtest.h>

#include "edit/editing_fixture.h"

namespace {

using fixture::BIG;
using fixture::TALL;
using fixture::WIDE;

TEST(PlaceElement, ConflictsOffClearsTheWholeOldElement) {
  const TileCatalog catalog = fixture::Catalog();
  const PlacingRules rules{catalog, false};
  TrackGrid grid;
  PlaceElement(grid, rules, 4, 5, BIG);
  EXPECT_EQ(grid.At(5, 6).track, FILLER_CORNER);
  // The old piece covers (4,5) to (5,6) and the new one (5,5) and (6,5). They share just one cell,
  // a filler, yet the old piece's other three cells must be emptied too.
  PlaceElement(grid, rules, 5, 5, WIDE);
  EXPECT_EQ(grid.At(4, 5).track, 0);
  EXPECT_EQ(grid.At(4, 6).track, 0);
  EXPECT_EQ(grid.At(5, 6).track, 0);
  EXPECT_EQ(grid.At(5, 5).track, WIDE);
  EXPECT_EQ(grid.At(6, 5).track, FILLER_SIDE);
}

TEST(PlaceElement, EdgeOfTheGridByConflictMode) {
  const TileCatalog catalog = fixture::Catalog();
  TrackGrid grid;
  grid.At(7, 30).track = 0x04;
  // The lower half would fall on row 31, so with conflicts off nothing is written and the old code
  // survives.
  PlaceElement(grid, PlacingRules{catalog, false}, 7, 30, TALL);
  EXPECT_EQ(grid.At(7, 30).track, 0x04);  // refused
  PlaceElement(grid, PlacingRules{catalog, false}, 30, 3, WIDE);
  EXPECT_EQ(grid.At(30, 3).track, 0);
  PlaceElement(grid, PlacingRules{catalog, true}, 7, 30, TALL);
  EXPECT_EQ(grid.At(7, 30).track, TALL);
  // The half cut off by the edge must not turn up in row 0.
  EXPECT_EQ(grid.At(7, 0).track, 0);
  PlaceElement(grid, PlacingRules{catalog, true}, 30, 30, BIG);
  EXPECT_EQ(grid.At(30, 30).track, BIG);
  EXPECT_EQ(grid.At(29, 30).track, 0);
}

TEST(EraseElement, OwnerRuleAndConflictModes) {
  const TileCatalog catalog = fixture::Catalog();
  struct Case {
    const char* what;
    bool conflicts;
    int x, y;
    int cleared;  // cells of the 2 x 2 at (10, 10) left empty
  } cases[] = {
      {"conflicts on, anchor: fillers stay", true, 10, 10, 1},
      {"conflicts on, one filler", true, 11, 11, 1},
      {"conflicts off, corner filler clears all", false, 11, 11, 4},
      {"conflicts off, side filler clears all", false, 11, 10, 4},
      {"conflicts off, bottom filler clears all", false, 10, 11, 4},
  };
  for (const Case& c : cases) {
    TrackGrid grid;
    PlaceElement(grid, PlacingRules{catalog, false}, 10, 10, BIG);
    EraseElement(grid, PlacingRules{catalog, c.conflicts}, c.x, c.y);
    int empty = 0;
    for (int y = 10; y <= 11; ++y)
      for (int x = 10; x <= 11; ++x) empty += grid.At(x, y).track == 0;
    EXPECT_EQ(empty, c.cleared) << c.what;
    // The count alone would also pass if a wrong cell had been emptied.
    EXPECT_EQ(grid.At(c.x, c.y).track, 0) << c.what;
  }
}

TEST(EraseElement, OrphanFillersAndOneCellOwners) {
  const TileCatalog catalog = fixture::Catalog();
  const PlacingRules rules{catalog, false};
  TrackGrid grid;
  grid.At(1, 4).track = FILLER_SIDE;
  grid.At(2, 4).track = 0x04;
  // A side filler's owner lies one column to the left, here column 0, outside the grid. Only the
  // filler goes; the piece on its right is not its owner.
  EraseElement(grid, rules, 1, 4);
  EXPECT_EQ(grid.At(1, 4).track, 0);
  EXPECT_EQ(grid.At(2, 4).track, 0x04);
  // A filler beside a one-cell element: the owner rule takes that element, and
  // the filler itself goes too.
  grid.At(6, 6).track = 0x04;
  grid.At(7, 6).track = FILLER_SIDE;
  EraseElement(grid, rules, 7, 6);
  EXPECT_EQ(grid.At(6, 6).track, 0);
  EXPECT_EQ(grid.At(7, 6).track, 0);
  // Placing code 0 with conflicts off removes what covers the cell.
  PlaceElement(grid, rules, 20, 20, BIG);
  // (21,21) holds the corner filler, so the owner is found one cell up and one to the left.
  PlaceElement(grid, rules, 21, 21, 0);
  EXPECT_EQ(grid.At(20, 20).track, 0);
  EXPECT_EQ(grid.At(21, 20).track, 0);
}

// Records what a drawer was asked to redraw.
std::vector<std::pair<int, int>> drawn;
void RecordDraw(int x, int y) { drawn.emplace_back(x, y); }

TEST(PlaceElement, RedrawsWrittenCellsAndJoinedNeighbours) {
  const TileCatalog catalog = fixture::Catalog();
  TrackGrid grid;
  grid.At(5, 4).track = 0x42;
  grid.At(4, 5).track = 0x43;
  // The list outlives a single placement, so it is emptied first.
  drawn.clear();
  PlaceElement(grid, PlacingRules{catalog, true, RecordDraw}, 5, 5, 0x42);
  // The new piece covers only (5,5), so the entries for the cells above and to the left come from
  // joining. Order, repeats and further redraws are left open.
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), std::make_pair(5, 5)), drawn.end());
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), std::make_pair(5, 4)), drawn.end());
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), std::make_pair(4, 5)), drawn.end());
}

}  // namespace

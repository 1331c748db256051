/*
 * Checks two searches for bad cells in a grid, CheckTerrain and FindNonStandardContent. Each case
 * table lists a few cells, Build puts them on a blank grid, and a loop compares the reported code
 * or kind and its position. Both searches work in passes over the grid, and the first pass with a
 * finding decides the answer, so several cases place a later pass's problem in an earlier cell. A
 * result of 0,0 goes with nothing found.
 */
#include "analysis/terrain_check.h"

#include <gtest/gtest.h>

#include "analysis/check_code.h"
#include "analysis/nonstandard_content.h"
#include "analysis_fixtures.h"

namespace {

using namespace trace_fixture;

struct Placed {
  int x, y;
  int track;    // -1 leaves the element
  int terrain;  // -1 leaves the terrain
};

// Starts from a default grid and applies the cells in order, so a repeated cell keeps its last
// values. Codes are cut to one byte.
TrackGrid Build(std::initializer_list<Placed> cells) {
  TrackGrid grid;
  for (const Placed& p : cells) {
    if (p.track >= 0) grid.At(p.x, p.y).track = static_cast<std::uint8_t>(p.track);
    if (p.terrain >= 0) grid.At(p.x, p.y).terrain = static_cast<std::uint8_t>(p.terrain);
  }
  return grid;
}

// The list only refers to its cells. They live as long as the namespace-scope table does; a list
// built inside a function and returned would dangle.
struct TerrainCase {
  const char* what;
  std::initializer_list<Placed> cells;
  int code, x, y;
};

// The second row also has a lone plateau at 5,1, earlier in row order, yet the answer is 3,2
// because terrain codes are checked before borders. For a border mismatch the expected cell is the
// east or south one of the pair: 1,1 against 2,1 gives 2,1.
const TerrainCase TERRAIN_CASES[] = {
    {"empty grass", {}, 0, 0, 0},
    {"non-standard terrain, first in row order", {{9, 2, -1, 30}, {3, 2, -1, 19}, {5, 1, -1, 6}}, NONSTANDARD_TERRAIN, 3, 2},
    {"plateau with grass east: the grass", {{1, 1, -1, 6}}, MOUNTAIN_BORDER_MISMATCH, 2, 1},
    {"plateau with grass west: the plateau", {{5, 1, -1, 6}}, MOUNTAIN_BORDER_MISMATCH, 5, 1},
    {"plateau with grass north: the plateau", {{5, 5, -1, 6}}, MOUNTAIN_BORDER_MISMATCH, 5, 5},
    {"object on a mountain corner", {{30, 30, 0x97, 13}}, CORNER_OBJECT, 30, 30},
    {"filler on a mountain corner", {{30, 30, 0xFF, 13}}, CORNER_OBJECT, 30, 30},
};

TEST(CheckTerrain, FindsTheFirstFindingOfTheFirstPass) {
  for (const TerrainCase& c : TERRAIN_CASES) {
    TerrainFinding f = CheckTerrain(Build(c.cells));
    EXPECT_EQ(f.code, c.code) << c.what;
    EXPECT_EQ(f.x, c.x) << c.what;
    EXPECT_EQ(f.y, c.y) << c.what;
  }
}

TEST(CheckTerrain, SlopeElementsAreCheckedLast) {
  // Row 30 rises to the south edge all along, so its corners meet everywhere.
  TrackGrid grid;
  // The whole row gets the slope, since a single sloped cell would be reported as a border
  // mismatch before the slope pass is reached.
  for (int x = 1; x <= GRID_SIZE; ++x) grid.At(x, 30).terrain = 9;
  grid.At(15, 30).track = 0x04;  // the straight along the slope
  EXPECT_EQ(CheckTerrain(grid).code, 0);
  grid.At(15, 30).track = 0x05;  // across it
  TerrainFinding f = CheckTerrain(grid);
  EXPECT_EQ(f.code, SLOPE_ELEMENT);
  EXPECT_EQ(f.x, 15);
  EXPECT_EQ(f.y, 30);
  grid.At(15, 30).track = 0x26;  // a ramp rising with the slope
  EXPECT_EQ(CheckTerrain(grid).code, 0);
  grid.At(15, 30).track = 0x27;  // against it
  EXPECT_EQ(CheckTerrain(grid).code, SLOPE_ELEMENT);

  // An earlier pass wins even when its finding lies later in row order.
  grid = TrackGrid{};
  for (int x = 1; x <= GRID_SIZE; ++x) grid.At(x, 1).terrain = 7;
  // Road across the slope at 3,1 belongs to the slope pass, the object at 30,30 to the corner
  // pass, which comes first.
  grid.At(3, 1).track = 0x05;
  grid.At(30, 30).terrain = 13;
  grid.At(30, 30).track = 0x97;
  f = CheckTerrain(grid);
  EXPECT_EQ(f.code, CORNER_OBJECT);
  EXPECT_EQ(f.x, 30);
  EXPECT_EQ(f.y, 30);
}

struct ContentCase {
  const char* what;
  std::initializer_list<Placed> cells;
  int kind, x, y;
};

// A large piece holds its own code in the north-west cell, 0xFF to the east, 0xFE to the south and
// 0xFD diagonally. In column 30 the east half has no room, and a 0xFD in row 1 has no row above
// for its owner. The row with three problems fixes the order: the ghost code at 30,30 wins over
// water at 1,1 and a slope at 2,1.
const ContentCase CONTENT_CASES[] = {
    {"clean", {{3, 3, 0x04, 0}}, STANDARD_CONTENT, 0, 0},
    {"terrain beyond 18 before everything", {{1, 1, 0xB6, -1}, {9, 9, -1, 19}}, KIND_NONSTANDARD_TERRAIN, 9, 9},
    {"element beyond the game's set", {{4, 2, 0xB6, -1}, {3, 3, 0x02, -1}}, KIND_UNKNOWN_ELEMENT, 4, 2},
    {"ghost codes", {{4, 2, 0x03, -1}}, KIND_GHOST_ELEMENT, 4, 2},
    {"large piece without fillers", {{5, 5, LARGE_CORNER_ES, -1}, {5, 6, 0xFE, -1}}, KIND_BROKEN_ELEMENT, 5, 5},
    {"large piece cut off by the border", {{30, 10, LARGE_CORNER_ES, -1}}, KIND_BROKEN_ELEMENT, 30, 10},
    {"whole large piece", {{5, 5, LARGE_CORNER_ES, -1}, {6, 5, 0xFF, -1}, {5, 6, 0xFE, -1}, {6, 6, 0xFD, -1}},
     STANDARD_CONTENT, 0, 0},
    {"corner filler in row 1", {{7, 1, 0xFD, -1}}, KIND_ORPHAN_FILLER, 7, 1},
    {"side filler after a one-cell piece", {{7, 4, 0x04, -1}, {8, 4, 0xFF, -1}}, KIND_ORPHAN_FILLER, 8, 4},
    {"object on a mountain corner", {{2, 2, 0x97, 11}}, KIND_CORNER_OBJECT, 2, 2},
    {"road across a slope", {{2, 2, 0x05, 7}}, KIND_SLOPE_ELEMENT, 2, 2},
    {"road on water", {{2, 2, 0x04, 1}}, KIND_WATER_ELEMENT, 2, 2},
    {"an earlier pass wins over an earlier cell", {{1, 1, 0x04, 1}, {2, 1, 0x05, 7}, {30, 30, 0x02, -1}},
     KIND_GHOST_ELEMENT, 30, 30},
    {"elevated road and a ship on water", {{2, 2, 0x22, 1}, {3, 2, 0xAB, 3}}, STANDARD_CONTENT, 0, 0},
};

TEST(FindNonStandardContent, PassesRunInOrder) {
  TileCatalog catalog = Catalog();
  for (const ContentCase& c : CONTENT_CASES) {
    NonStandardContent f = FindNonStandardContent(Build(c.cells), catalog);
    EXPECT_EQ(f.kind, c.kind) << c.what;
    EXPECT_EQ(f.x, c.x) << c.what;
    EXPECT_EQ(f.y, c.y) << c.what;
  }
}

}  // namespace

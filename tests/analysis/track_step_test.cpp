/*
 * Checks FindStartLine and single calls of StepAlongTrack on small grids drawn as rows of
 * characters, with (1, 1) at the top left and y growing downwards. Each row of STEP_CASES becomes
 * one test: the grid is drawn, terrain is set under the take-off and landing cells, and a cursor
 * built by At takes one step. The last two tests change a catalog of their own, which a table row
 * has no field for.
 */
#include "analysis/track_step.h"

#include <gtest/gtest.h>

#include "analysis/check_code.h"
#include "analysis/start_line.h"
#include "analysis_fixtures.h"

namespace {

using namespace trace_fixture;

// The heading is the way out of the element and the entry side is the way in: NORTH and SOUTH on a
// straight, NORTH and EAST on the corner L. Both coordinates must fit in eight signed bits.
PathCursor At(int x, int y, int heading, int entry_side) {
  PathCursor cursor;
  cursor.x = static_cast<std::int8_t>(x);
  cursor.y = static_cast<std::int8_t>(y);
  cursor.heading = static_cast<Heading>(heading);
  cursor.entry_side = static_cast<Heading>(entry_side);
  return cursor;
}

TEST(FindStartLine, CountsLinesAndChecksTerrain) {
  StartLine none = FindStartLine(Draw({"|-", "rJ"}));
  EXPECT_EQ(none.code, NO_START_LINE);

  StartLine two = FindStartLine(Draw({"^..", "..>"}));
  EXPECT_EQ(two.code, MANY_START_LINES);
  EXPECT_EQ(two.x, 3);  // the last one in row order
  EXPECT_EQ(two.y, 2);

  TrackGrid sloped = Draw({"...", ".v."});
  // Only the terrain under the start changes from here on, so it alone decides between the two
  // results. Position and heading are filled in even beside the error code.
  SetTerrain(sloped, 2, 2, 7);
  StartLine bad = FindStartLine(sloped);
  EXPECT_EQ(bad.code, BAD_START_TERRAIN);
  EXPECT_EQ(bad.x, 2);
  EXPECT_EQ(bad.y, 2);
  EXPECT_EQ(bad.heading, SOUTH);

  SetTerrain(sloped, 2, 2, 6);  // plateau is still fine
  StartLine good = FindStartLine(sloped);
  EXPECT_EQ(good.code, 0);
  EXPECT_EQ(good.heading, SOUTH);
}

struct StepCase {
  const char* what;
  // Refers to an array of strings without owning it. That array lives as long as STEP_CASES, so
  // the copies ValuesIn takes stay valid; a case built locally and returned would dangle.
  std::initializer_list<const char*> rows;
  int x, y, heading, entry_side;
  int take_off_terrain;
  int landing_x, landing_y, landing_terrain;
  int code;
  int next_x, next_y, next_heading;  // checked when the step reaches an element
};

class StepAlongTrackCase : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepAlongTrackCase, GivesCodeAndPosition) {
  const StepCase& c = GetParam();
  TrackGrid grid = Draw(c.rows);
  SetTerrain(grid, c.x, c.y, c.take_off_terrain);
  if (c.landing_x != 0) SetTerrain(grid, c.landing_x, c.landing_y, c.landing_terrain);
  PathCursor next = StepAlongTrack(grid, Catalog(), At(c.x, c.y, c.heading, c.entry_side), false);
  EXPECT_EQ(next.code, c.code) << c.what;
  // Zero skips only the position, never the code. A row with an error code may still name a cell,
  // as JUMP_NOT_FEASIBLE does with (1, 1).
  if (c.next_x != 0) {
    EXPECT_EQ(next.x, c.next_x) << c.what;
    EXPECT_EQ(next.y, c.next_y) << c.what;
    EXPECT_EQ(next.heading, c.next_heading) << c.what;
  }
}

// Neighbouring rows often differ in one thing. From A at (1, 3) one empty cell is jumped and V at
// (1, 1) reached with code 0; from (1, 4) two empty cells give JUMP_TOO_LONG. Steps into the large
// corner report (1, 1), where C is drawn, from either column.
const StepCase STEP_CASES[] = {
    {"plain straight", {"|", "|"}, 1, 2, NORTH, SOUTH, 0, 0, 0, 0, 0, 1, 1, NORTH},
    {"grid border", {"|"}, 1, 1, NORTH, SOUTH, 0, 0, 0, 0, GRID_BORDER, 0, 0, 0},
    {"closed side", {"-", "|"}, 1, 2, NORTH, SOUTH, 0, 0, 0, 0, PATH_INTERRUPTED, 0, 0, 0},
    {"road onto an elevated edge", {"!", "|"}, 1, 2, NORTH, SOUTH, 0, 0, 0, 0, TRACK_TYPE_MISMATCH, 1, 1, NORTH},
    {"corner turns", {"r-"}, 2, 1, WEST, EAST, 0, 0, 0, 0, 0, 1, 1, SOUTH},
    {"jump over one cell", {"V", ".", "A", "|"}, 1, 3, NORTH, SOUTH, 0, 1, 1, 0, 0, 1, 1, NORTH},
    {"jump over two cells", {"V", ".", ".", "A"}, 1, 4, NORTH, SOUTH, 0, 0, 0, 0, JUMP_TOO_LONG, 0, 0, 0},
    {"ramp on the slope falling ahead", {"V", ".", "A"}, 1, 3, NORTH, SOUTH, 9, 1, 1, 9, JUMP_NOT_FEASIBLE, 1, 1, NORTH},
    {"ramp on a slope falling elsewhere", {"V", ".", "A"}, 1, 3, NORTH, SOUTH, 7, 1, 1, 0, 0, 1, 1, NORTH},
    {"same ramp without a gap", {"V", "A"}, 1, 2, NORTH, SOUTH, 9, 0, 0, 0, 0, 1, 1, NORTH},
    {"from grass up onto a plateau", {"V", ".", "A"}, 1, 3, NORTH, SOUTH, 0, 1, 1, 6, JUMP_NOT_FEASIBLE, 1, 1, NORTH},
    {"bridge gap from a plateau", {"!", ".", "!"}, 1, 3, NORTH, SOUTH, 6, 1, 1, 0, 0, 1, 1, NORTH},
    {"bridge gap from low ground", {"!", ".", "!"}, 1, 3, NORTH, SOUTH, 0, 1, 1, 0, JUMP_NOT_FEASIBLE, 1, 1, NORTH},
    {"bridge gap onto a plateau", {"!", ".", "!"}, 1, 3, NORTH, SOUTH, 6, 1, 1, 6, JUMP_NOT_FEASIBLE, 1, 1, NORTH},
    {"bridge with a wide gap", {"!", ".", ".", "!"}, 1, 4, NORTH, SOUTH, 6, 0, 0, 0, BRIDGE_INTERRUPTED, 0, 0, 0},
    {"ramp after a corner", {".", "A", "L-"}, 1, 3, NORTH, EAST, 0, 0, 0, 0, SHORT_RUN_UP, 1, 2, NORTH},
    {"ramp after a corner, then a ramp back", {"V", "A", "L-"}, 1, 3, NORTH, EAST, 0, 0, 0, 0, 0, 1, 2, NORTH},
    {"ramp after a tunnel", {".", "A", "T"}, 1, 3, NORTH, SOUTH, 0, 0, 0, 0, SHORT_RUN_UP, 1, 2, NORTH},
    {"ramp after a slalom, which keeps the run-up", {".", "A", "S"}, 1, 3, NORTH, SOUTH, 0, 0, 0, 0, 0, 1, 2, NORTH},
    {"ramp after a straight", {".", "A", "|"}, 1, 3, NORTH, SOUTH, 0, 0, 0, 0, 0, 1, 2, NORTH},
    // Nothing lies beyond a ramp in the border row: the run-up is not judged, the next step meets the border.
    {"ramp after a corner at the border", {"A", "L-"}, 1, 2, NORTH, EAST, 0, 0, 0, 0, 0, 1, 1, NORTH},
    {"into a large corner's aligned column", {"Cf", "gh", "|."}, 1, 3, NORTH, SOUTH, 0, 0, 0, 0, 0, 1, 1, EAST},
    {"into a large corner's other column", {"Cf", "gh", ".|"}, 2, 3, NORTH, SOUTH, 0, 0, 0, 0, PATH_INTERRUPTED, 1, 1, EAST},
    {"an open side without exits turns north", {"-U"}, 1, 1, EAST, WEST, 0, 0, 0, 0, NO_EXIT, 2, 1, NORTH},
    {"fork straight ahead", {"Y", "|"}, 1, 2, NORTH, SOUTH, 0, 0, 0, 0, 0, 1, 1, NORTH},
};

// Tests are named by index because GoogleTest allows no spaces or commas in names; the failure
// messages print the description instead.
INSTANTIATE_TEST_SUITE_P(Cases, StepAlongTrackCase, ::testing::ValuesIn(STEP_CASES),
                         [](const auto& info) { return std::to_string(info.index); });

// The table's plain step onto the same fork keeps NORTH; arriving by a jump from (1, 3) must give
// EAST.
TEST(StepAlongTrack, LandingOnAForkTakesTheSideBranch) {
  TrackGrid grid = Draw({"Y", ".", "A"});
  TileCatalog catalog = Catalog();
  catalog.tiles[FORK_NORTH_EAST].side_type[SOUTH] = 2;  // a fork one can land on
  PathCursor next = StepAlongTrack(grid, catalog, At(1, 3, NORTH, SOUTH), false);
  EXPECT_EQ(next.code, 0);
  EXPECT_EQ(next.y, 1);
  EXPECT_EQ(next.heading, EAST);
}

TEST(StepAlongTrack, HostileCatalogValuesStayInsideTheGrid) {
  TrackGrid grid = Draw({"--"});
  TileCatalog wide = Catalog();
  // A width of 255 reaches far past the border from column 1, so the cursor must stay where it
  // was.
  wide.tiles[STRAIGHT_EW].width = 255;
  PathCursor next = StepAlongTrack(grid, wide, At(1, 1, EAST, WEST), false);
  EXPECT_EQ(next.code, GRID_BORDER);
  EXPECT_EQ(next.x, 1);

  TileCatalog odd_exits = Catalog();
  // The low four bits are clear, so no side is left to leave by, and the heading falls back to
  // NORTH as in the table's row without exits.
  odd_exits.tiles[STRAIGHT_EW].exit_mask[WEST] = 0xF0;  // bits beyond the four sides
  next = StepAlongTrack(grid, odd_exits, At(1, 1, EAST, WEST), false);
  EXPECT_EQ(next.code, NO_EXIT);
  EXPECT_EQ(next.heading, NORTH);
}

}  // namespace

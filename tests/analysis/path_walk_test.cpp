/*
 * Draws small tracks as text, traces them and checks two readers of the resulting tables.
 * MeasurePath turns a numbered path into a length in tiles or tokens; PlanFollowPath lists the
 * cells a replay visits and where its cursor ends. The first row of a drawing is y = 1, its first
 * column x = 1, and paths count from 1. Traced runs the tracer once, and both readers then get its
 * tables with the same grid and catalog.
 */
#include "analysis/path_walk.h"

#include <gtest/gtest.h>

#include "analysis/check_code.h"
#include "analysis_fixtures.h"

namespace {

using namespace trace_fixture;
using Cells = std::vector<CellPosition>;

struct Traced {
  TrackGrid grid;
  TileCatalog catalog = Catalog();
  // Members initialise in declaration order, so tables must stay below grid and catalog, which
  // TraceAllPaths reads.
  PathTables tables;
  explicit Traced(TrackGrid g) : grid(g), tables(TraceAllPaths(grid, catalog)) {}
  int Tiles(int p) const { return MeasurePath(tables, grid, catalog, p, false); }
  int Tokens(int p) const { return MeasurePath(tables, grid, catalog, p, true); }
  FollowPlan Follow(int p, int stop_code) const { return PlanFollowPath(tables, grid, catalog, p, stop_code); }
};

TEST(MeasurePath, ClosedLoopOfTenElementsIsElevenTiles) {
  Traced t(Draw({"r--7", "^..|", "L--J"}));
  EXPECT_EQ(t.Tiles(1), 11);
  // Six straight pieces at 10, four corners at 12, and 10 for the start line met again on closing:
  // 118.
  EXPECT_EQ(t.Tokens(1), 6 * 10 + 4 * 12 + 10);
}

TEST(MeasurePath, LargeElementsCountTwoTiles) {
  Traced t(Draw({"Cf-7", "gh.|", "|..|", "^..|", "L--J"}));
  ASSERT_TRUE(t.tables.Path(1).complete);
  // Twelve elements, one extra tile for the large corner and the start line again make 14.
  EXPECT_EQ(t.Tiles(1), 11 + 2 + 1);
  EXPECT_EQ(t.Tokens(1), 136 + 10);
}

TEST(MeasurePath, RouteEndingAtAnErrorStopsAtTheLastGoodElement) {
  Traced t(Draw({"-", "|", "^"}));
  EXPECT_EQ(t.tables.Path(1).code, PATH_INTERRUPTED);
  EXPECT_EQ(t.Tiles(1), 2);
  EXPECT_EQ(t.Tokens(1), 20);
}

TEST(MeasurePath, SplitCellsCountOnceAndSharedStretchesOncePerPath) {
  Traced t(Draw({"r--7", "M7.|", "YJ.|", "^..|", "L--J"}));
  std::vector<PathMeasure> all = MeasureAllPaths(t.tables, t.grid, t.catalog);
  ASSERT_EQ(all.size(), 2u);
  // Fork, merge and the loop back; the east branch drives two cells more.
  EXPECT_EQ(t.Tiles(1), 1 + 1 + 12 + 1);
  EXPECT_EQ(t.Tiles(2), 1 + 3 + 12 + 1);
  // The vector counts from 0, so all[0] is path 1.
  EXPECT_EQ(all[0].tiles, t.Tiles(1));
  EXPECT_EQ(all[1].tiles, t.Tiles(2));
  EXPECT_EQ(all[1].tokens, t.Tokens(2));
}

TEST(PlanFollowPath, ClosedLoopRunsRoundToTheStart) {
  Traced t(Draw({"r--7", "^..|", "L--J"}));
  FollowPlan plan = t.Follow(1, 0);
  EXPECT_TRUE(plan.moves_cursor);
  EXPECT_EQ(plan.Cells(), (Cells{{1, 2}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}, {3, 3}, {2, 3}, {1, 3}}));
  EXPECT_EQ(plan.cursor, (CellPosition{1, 2}));
}

TEST(PlanFollowPath, StopsBeforeTheMismatchOfTheSecondSegment) {
  Traced t(Draw({"!..", "|..", "Y-.", "^.."}));
  ASSERT_EQ(t.tables.Path(1).code, TRACK_TYPE_MISMATCH);
  FollowPlan plan = t.Follow(1, TRACK_TYPE_MISMATCH);
  // The straight at 1,2 is the last good element; the cursor rests there and the list ends one
  // cell earlier.
  EXPECT_EQ(plan.Cells(), (Cells{{1, 4}, {1, 3}}));
  EXPECT_EQ(plan.cursor, (CellPosition{1, 2}));
}

TEST(PlanFollowPath, StopsOnTheTakeOffOfAnInfeasibleJump) {
  TrackGrid grid = Draw({"r--7", "V..|", "...|", "A..|", "^..|", "L--J"});
  SetTerrain(grid, 1, 4, 9);
  Traced t(grid);
  FollowPlan plan = t.Follow(1, JUMP_NOT_FEASIBLE);
  // Here the take-off cell is both the last one listed and the cursor.
  EXPECT_EQ(plan.Cells(), (Cells{{1, 5}, {1, 4}}));
  EXPECT_EQ(plan.cursor, (CellPosition{1, 4}));
  EXPECT_EQ(t.Follow(1, 0).cursor, (CellPosition{1, 5}));  // without a stop code it runs round
}

TEST(PlanFollowPath, NothingToReplayWhenTheFirstStepFails) {
  Traced t(Draw({"-", "^"}));
  EXPECT_FALSE(t.Follow(1, 0).moves_cursor);
  EXPECT_FALSE(t.Follow(2, 0).moves_cursor);  // no such path
}

TEST(PlanFollowPath, SegmentWithoutStepsLeavesTheCursorOnItsStart) {
  Traced t(Draw({"|.", "Y.", "^."}));
  ASSERT_EQ(t.tables.path_count, 2);
  FollowPlan plan = t.Follow(2, 0);
  // The east branch meets an empty cell at once, so path 2 is just the step from the start to the
  // fork.
  EXPECT_EQ(plan.Cells(), (Cells{{1, 3}}));
  EXPECT_EQ(plan.cursor, (CellPosition{1, 2}));
}

}  // namespace

// Random grids over the real catalog: whatever the bytes, the analysis ends,
// stays inside its tables and agrees with itself.
#include <gtest/gtest.h>

#include <random>

#include "analysis/nonstandard_content.h"
#include "analysis/path_statistics.h"
#include "analysis/path_tracer.h"
#include "analysis/path_walk.h"
#include "analysis/start_line.h"
#include "analysis/terrain_check.h"
#include "analysis/track_check.h"
#include "test_support.h"

namespace {

TEST(RandomTracks, AnalysisEndsAndStaysInsideItsTables) {
  TileCatalog catalog = LoadTileCatalog(BuiltHomeDirectory());
  // A zero side type here is taken as a catalog that was not built, and the test skips instead of
  // failing.
  if (catalog.tiles[1].side_type[NORTH] == 0) GTEST_SKIP() << "no built xlation.dat";
  // The fixed seed repeats the run, but the standard leaves the distributions' algorithm open, so
  // another library may draw other grids and shift the counts checked at the end.
  std::mt19937 random(20261222);
  int traced = 0, with_paths = 0, with_splits = 0;
  for (int round = 0; round < 300; ++round) {
    TrackGrid grid;
    // Mostly road pieces, so that splits, jumps and merges are common.
    std::uniform_int_distribution<int> piece(round % 3 == 0 ? 0 : 0x04, round % 3 == 0 ? 255 : 0x96);
    std::uniform_int_distribution<int> terrain(0, round % 5 == 0 ? 25 : 10);
    for (int y = 1; y <= GRID_SIZE; ++y)
      for (int x = 1; x <= GRID_SIZE; ++x) {
        grid.At(x, y).track = static_cast<std::uint8_t>(piece(random));
        // Odd rounds stay flat, so terrain codes above 10 can come up only in rounds 0, 10, 20 and
        // so on.
        grid.At(x, y).terrain = static_cast<std::uint8_t>(round % 2 ? 0 : terrain(random));
      }
    grid.At(15, 15).track = 0x01;  // one start line in most rounds
    // A second start line would be refused and leave nothing to trace, so strays become plain
    // road.
    for (int y = 1; y <= GRID_SIZE; ++y)
      for (int x = 1; x <= GRID_SIZE; ++x)
        if (StartLineHeading(grid.At(x, y).track) >= 0 && (x != 15 || y != 15)) grid.At(x, y).track = 0x04;
    // A slope under the start line would be refused too.
    grid.At(15, 15).terrain = 0;

    PathTables t = TraceAllPaths(grid, catalog);
    ++traced;
    with_splits += t.segment_count > 1;
    // ASSERT leaves the test on failure, so the indexing by path_count below relies on a count
    // that matches the vector.
    ASSERT_LE(t.path_count, MAX_PATHS);
    ASSERT_EQ(t.path_count, static_cast<int>(t.paths.size()));
    for (const TrackPath& path : t.paths)
      for (std::uint8_t n : path.segment_list) ASSERT_TRUE(n >= 1 && n <= MAX_SEGMENTS && n <= t.segment_count);
    std::vector<PathMeasure> all = MeasureAllPaths(t, grid, catalog);
    if (t.path_count > 0) {
      ++with_paths;
      int last = t.path_count;
      EXPECT_EQ(all[last - 1].tiles, MeasurePath(t, grid, catalog, last, false));
      EXPECT_EQ(all[last - 1].tokens, MeasurePath(t, grid, catalog, last, true));
      FollowPlan plan = PlanFollowPath(t, grid, catalog, last, 0);
      if (plan.moves_cursor) { EXPECT_TRUE(InGrid(plan.cursor.x, plan.cursor.y)); }
    }
    // The results of these three calls are dropped; they just have to return.
    ComputePathStatistics(t, all);
    DecideTrackCheck(grid, t);
    FindNonStandardContent(grid, catalog);
  }
  EXPECT_EQ(traced, 300);
  // Guards against a run that passes on empty tables. Two hundred rounds draw mostly road, so some
  // of the full-range rounds must yield paths too.
  EXPECT_GT(with_paths, 200);
  EXPECT_GT(with_splits, 20);
}

}  // namespace

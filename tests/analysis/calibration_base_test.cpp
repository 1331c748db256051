// The racer calibration's base on the players' tracks: their own shortest
// winning route when the track can be timed, the reference track otherwise.
#include "analysis/calibration_base.h"

#include <gtest/gtest.h>

#include "analysis/path_statistics.h"
#include "analysis/path_walk.h"
#include "files/track_file.h"
#include "test_support.h"

namespace {

struct BaseCase {
  const char* file;
  bool usable;
};

TEST(CalibrationBase, RealTracks) {
  REQUIRE_SHARED_TRACKS();
  const TileCatalog catalog = LoadTileCatalog(BuiltHomeDirectory());
  const BaseCase cases[] = {
      {"FONYOD.TRK", true},     // two winning routes: the shorter counts
      {"CYDONIA.TRK", true},    {"1st_Akoss_Poo.rpl", true},
      {"ZCT044.TRK", true},     // a slalom before its ramp keeps the run-up
      {"NEWTRACK.TRK", false},  // no start line
      {"PALETTE.TRK", false},   // many start lines
  };
  for (const BaseCase& c : cases) {
    SCOPED_TRACE(c.file);
    TrackGrid grid;
    ASSERT_TRUE(ReadTrackFromFile(SharedTracksDirectory() + c.file, grid));
    const CalibrationBase base = FindCalibrationBase(grid, catalog);
    EXPECT_EQ(base.usable, c.usable);
    if (!c.usable) {
      EXPECT_EQ(base.tokens, REFERENCE_TRACK_TOKENS);
      continue;
    }
    // The analysis screens' fewest tokens of a winning route, reached by their own walk.
    const PathTables tables = TraceAllPaths(grid, catalog);
    EXPECT_EQ(base.tokens, ComputePathStatistics(tables, MeasureAllPaths(tables, grid, catalog)).winning_tokens);
    EXPECT_GT(base.tokens, 10);
  }
}

TEST(CalibrationBase, TerrainErrorMakesATrackUnusable) {
  REQUIRE_SHARED_TRACKS();
  const TileCatalog catalog = LoadTileCatalog(BuiltHomeDirectory());
  TrackGrid grid;
  ASSERT_TRUE(ReadTrackFromFile(SharedTracksDirectory() + "VISEGRAD.TRK", grid));
  ASSERT_TRUE(FindCalibrationBase(grid, catalog).usable);
  // A terrain code the game cannot draw, in a corner away from the road.
  for (int x = 1; x <= GRID_SIZE; ++x)
    for (int y = 1; y <= GRID_SIZE; ++y)
      if (grid.At(x, y).track == 0 && grid.At(x, y).terrain == 0) {
        grid.At(x, y).terrain = 30;
        const CalibrationBase base = FindCalibrationBase(grid, catalog);
        EXPECT_FALSE(base.usable);
        EXPECT_EQ(base.tokens, REFERENCE_TRACK_TOKENS);
        return;
      }
  FAIL() << "no empty grass cell";
}

}  // namespace

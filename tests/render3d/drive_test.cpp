// The drive along the first winning route of each real track: the same
// elements, entry sides and headings as the replay on the grid, and a lap
// that lasts as long as the estimate says.
#include <gtest/gtest.h>

#include <filesystem>

#include "analysis/drive_plan.h"
#include "analysis/lap_time.h"
#include "analysis/path_walk.h"
#include "files/track_file.h"
#include "test_support.h"

namespace {

TEST(Drive, FollowsTheReplayAndLastsTheEstimatedLapOnEveryRealTrack) {
  REQUIRE_SHARED_TRACKS();
  const TileCatalog catalog = LoadTileCatalog(BuiltHomeDirectory());
  int driven = 0;
  for (const auto& entry : std::filesystem::directory_iterator(SharedTracksDirectory())) {
    TrackGrid grid;
    if (!ReadTrackFromFile(entry.path().string(), grid)) continue;
    const PathTables tables = TraceAllPaths(grid, catalog);
    for (double factor : {1.0, 1.25}) {
      const DrivePlan drive = PlanDrive(tables, grid, catalog, DEFAULT_CALIBRATION, factor);
      if (drive.path == 0) {
        for (int p = 1; p <= tables.path_count; ++p) EXPECT_FALSE(tables.Path(p).complete);
        continue;
      }
      ASSERT_TRUE(tables.Path(drive.path).complete);
      for (int p = 1; p < drive.path; ++p) EXPECT_FALSE(tables.Path(p).complete);
      const FollowPlan replay = PlanFollowPath(tables, grid, catalog, drive.path, 0);
      ASSERT_EQ(drive.steps.size(), replay.steps.size()) << entry.path();
      for (std::size_t i = 0; i < drive.steps.size(); ++i) {
        EXPECT_EQ(drive.steps[i].car.x, replay.steps[i].x);
        EXPECT_EQ(drive.steps[i].car.y, replay.steps[i].y);
        EXPECT_EQ(drive.steps[i].car.entry_side, replay.steps[i].entry_side);
        EXPECT_EQ(drive.steps[i].car.heading, replay.steps[i].heading);
      }
      const double estimate =
          EstimateLapTime(MeasurePath(tables, grid, catalog, drive.path, true), DEFAULT_CALIBRATION, factor) / 100.0;
      EXPECT_NEAR(drive.seconds, estimate, estimate * 0.01) << entry.path();
      double sum = 0;
      for (const DriveStep& step : drive.steps) sum += step.seconds;
      EXPECT_DOUBLE_EQ(sum, drive.seconds);
      ++driven;
    }
  }
  EXPECT_GE(driven, 16);  // eight or more of the tracks have a winning route
}

}  // namespace

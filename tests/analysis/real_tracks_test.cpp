// The players' tracks: the tracer's figures agree with an independent reading
// of them, and the check command's verdicts are the ones the game would give.
#include <gtest/gtest.h>

#include "analysis/path_statistics.h"
#include "analysis/path_tracer.h"
#include "analysis/path_walk.h"
#include "analysis/track_check.h"
#include "files/track_file.h"
#include "test_support.h"

namespace {

// One row per track file: the figures expected from the tracer and the text expected from the
// check. Zero segments and paths go with a start line that was refused, so nothing was traced.
struct RealTrack {
  const char* file;
  int segments;
  int paths;
  int complete;
  int shortest_tiles;  // 0 without a complete path
  const char* message;
};

const RealTrack REAL_TRACKS[] = {
    {"CYDONIA.TRK", 3, 1, 1, 120, "Found winning path"},
    {"FONYOD.TRK", 4, 2, 2, 93, "Found winning path"},
    {"VISEGRAD.TRK", 1, 1, 1, 57, "Found winning path"},
    // A slalom before a ramp keeps the run-up, as in the game.
    {"ZCT044.TRK", 1, 1, 1, 103, "Found winning path"},
    {"ZCT047.TRK", 4, 2, 2, 86, "Found winning path"},
    {"ZCT070.TRK", 1, 1, 1, 78, "Found winning path"},
    {"ZCT077.TRK", 1, 1, 1, 7, "Found winning path"},
    {"ZCT094.TRK", 1, 1, 1, 80, "Found winning path"},
    {"ZCT82.TRK", 1, 1, 1, 52, "Found winning path"},
    {"1st_Akoss_Poo.rpl", 3, 2, 1, 43, "Found winning path"},
    {"234zdup.rpl", 1, 1, 1, 69, "Found winning path"},
    {"gan_dup.rpl", 1, 1, 1, 44, "Found winning path"},
    {"PALETTE.TRK", 0, 0, 0, 0, "Too many start/finish lines!"},
    {"NEWTRACK.TRK", 0, 0, 0, 0, "Start/finish line not found"},
};

class RealTracks : public ::testing::TestWithParam<RealTrack> {};

TEST_P(RealTracks, TraceAndVerdict) {
  REQUIRE_SHARED_TRACKS();
  const RealTrack& t = GetParam();
  TileCatalog catalog = LoadTileCatalog(BuiltHomeDirectory());
  TrackGrid grid;
  // An unreadable file ends the case here, before a blank grid could be traced and compared.
  ASSERT_TRUE(ReadTrackFromFile(SharedTracksDirectory() + t.file, grid));
  PathTables tables = TraceAllPaths(grid, catalog);
  EXPECT_EQ(tables.segment_count, t.segments);
  EXPECT_EQ(tables.path_count, t.paths);
  PathStatistics stats = ComputePathStatistics(tables, MeasureAllPaths(tables, grid, catalog));
  EXPECT_EQ(stats.winning, t.complete);
  if (t.shortest_tiles != 0) { EXPECT_EQ(stats.shortest_winning_tiles, t.shortest_tiles); }
  TrackCheckDecision decision = DecideTrackCheck(grid, tables);
  EXPECT_EQ(decision.message, t.message);
  if (decision.outcome == CheckOutcome::PATH_PROBLEM) {
    // The replay stops on the element before the ramp: a real cell of the track.
    FollowPlan plan = PlanFollowPath(tables, grid, catalog, decision.path, decision.stop_code);
    EXPECT_TRUE(plan.moves_cursor);
    EXPECT_NE(grid.At(plan.cursor.x, plan.cursor.y).track, 0);
  }
}

// GoogleTest takes only letters, digits and underscores in these names, so ZCT82.TRK becomes
// ZCT82_TRK. File names that differ only in punctuation would collide.
INSTANTIATE_TEST_SUITE_P(Shared, RealTracks, ::testing::ValuesIn(REAL_TRACKS), [](const auto& info) {
  std::string name = info.param.file;
  // Without the cast a negative char would make isalnum undefined.
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

}  // namespace

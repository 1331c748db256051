// The check command on real and hand-built tracks: its message, the replay on
// the grid and where it leaves the keyboard cursor.
#include "app/check_track_command.h"

#include "analysis/path_walk.h"
#include "analysis/track_check.h"
#include "dialogs/headless_dialog.h"
#include "files/track_file.h"
#include "test_support.h"
#include "ui/message_box.h"

namespace {

class CheckTrackDialog : public HeadlessDialog {
 protected:
  void SetUp() override {
    HeadlessDialog::SetUp();
    program.catalog = LoadTileCatalog(PLYME_HOME_DIR);
  }

  // Runs the command, closing its message box with a key; returns the screen
  // as it was while the box was open, and the clock time the command took.
  // The replay reads keys, so the script ends in a long pause, not a key.
  std::vector<Colour> RunCheck(double& seconds, const std::vector<ScriptStep>& during_replay = {}) {
    std::vector<Colour> box;
    std::vector<ScriptStep> steps{WaitStep(0.005), RunStep([&] { box = ScreenPixels(); }), KeyStep(" ")};
    steps.insert(steps.end(), during_replay.begin(), during_replay.end());
    steps.push_back(WaitStep(1e6));
    SetHeadlessScript(steps);
    const double start = ReadClock();
    CheckTrackCommand(program);
    seconds = ReadClock() - start;
    SetHeadlessScript({});
    return box;
  }

  // The screen with the message box drawn directly, for comparison.
  std::vector<Colour> MessageBoxPixels(const std::string& message, const std::string& title) {
    const std::vector<Colour> saved = ScreenPixels();
    std::vector<Colour> box;
    SetScriptWithEnd({WaitStep(0.005), RunStep([&] { box = ScreenPixels(); }), KeyStep(" ")});
    MessageBox(message, title);
    EXPECT_EQ(NextKey(), END_KEY);
    ScreenImage()->pixels = saved;
    return box;
  }
};

TEST_F(CheckTrackDialog, BrokenRealTrackReplaysUpToTheFaultAndLeavesTheCursorThere) {
  REQUIRE_SHARED_TRACKS();
  const std::optional<Bytes> file = ReadWholeFile(SharedTracksDirectory() + "ZCT044.TRK");
  ASSERT_TRUE(file);
  ReadTrackBlock(*file, 0, program.grid);
  // Its slaloms before ramps made tunnels: the run-up before the jump is gone.
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) {
      std::uint8_t& code = program.grid.At(x, y).track;
      if (code == 0x73 || code == 0x74) code = code == 0x73 ? 0x42 : 0x43;
    }
  const PathTables tables = TraceAllPaths(program.grid, program.catalog);
  const TrackCheckDecision decision = DecideTrackCheck(program.grid, tables);
  ASSERT_EQ(decision.outcome, CheckOutcome::PATH_PROBLEM);
  const FollowPlan plan = PlanFollowPath(tables, program.grid, program.catalog, decision.path, decision.stop_code);
  ASSERT_TRUE(plan.moves_cursor);
  ASSERT_GT(plan.steps.size(), 3u);

  const std::vector<Colour> expected_box = MessageBoxPixels("Straightway before jump is too short", "Error!");
  double seconds = 0;
  const std::vector<Colour> box = RunCheck(seconds);
  EXPECT_EQ(box, expected_box);
  // Ten elements a second, one highlight per element of the route.
  EXPECT_GE(seconds, 0.1 * plan.steps.size());
  EXPECT_EQ(program.editor.keyboard_cursor, (Cell{plan.cursor.x, plan.cursor.y}));

  // A key during the replay ends it at once; the cursor ends up in the same place.
  program.editor.keyboard_cursor = Cell{1, 1};
  RunCheck(seconds, {WaitStep(0.15), KeyStep("x")});
  EXPECT_LT(seconds, 0.1 * 3);
  EXPECT_EQ(program.editor.keyboard_cursor, (Cell{plan.cursor.x, plan.cursor.y}));
}

TEST_F(CheckTrackDialog, OpenRouteIsReplayedAndTheCursorEndsOnItsLastSegment) {
  // Start/finish line at (5, 10) with two straights north of it, then nothing.
  program.grid.At(5, 10).track = 0x01;
  program.grid.At(5, 9).track = 0x04;
  program.grid.At(5, 8).track = 0x04;
  const PathTables tables = TraceAllPaths(program.grid, program.catalog);
  ASSERT_EQ(DecideTrackCheck(program.grid, tables).outcome, CheckOutcome::NO_CLOSED_PATH);
  const TrackPath& first = tables.Path(1);
  const CellPosition end = tables.Segment(first.segment_list.back()).end;

  const std::vector<Colour> expected_box = MessageBoxPixels("At least one path must be closed", "Error!");
  double seconds = 0;
  EXPECT_EQ(RunCheck(seconds), expected_box);
  EXPECT_GE(seconds, 0.1);
  EXPECT_EQ(program.editor.keyboard_cursor, (Cell{end.x, end.y}));
  EXPECT_EQ(program.grid.At(5, 10).track, 0x01);  // the command never changes the track
}

TEST_F(CheckTrackDialog, TerrainErrorPutsTheCursorOnTheCellWithoutAReplay) {
  program.grid.At(7, 3).terrain = 19;
  program.grid.At(2, 4).terrain = 25;
  const std::vector<Colour> expected_box = MessageBoxPixels("Non-standard terrain element", "Fatal Error!");
  double seconds = 0;
  EXPECT_EQ(RunCheck(seconds), expected_box);
  EXPECT_LT(seconds, 0.1);
  EXPECT_EQ(program.editor.keyboard_cursor, (Cell{7, 3}));
}

TEST_F(CheckTrackDialog, EmptyTrackHasNoStartLine) {
  const std::vector<Colour> expected_box = MessageBoxPixels("Start/finish line not found", "Error!");
  double seconds = 0;
  EXPECT_EQ(RunCheck(seconds), expected_box);
  EXPECT_EQ(program.editor.keyboard_cursor, (Cell{1, 1}));
}

}  // namespace

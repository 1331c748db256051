// The check command on real and hand-built tracks: its message, the replay on
// the grid and where it leaves the keyboard cursor.
#include "app/check_track_command.h"

#include "analysis/game_check.h"
#include "analysis/path_walk.h"
#include "analysis/track_check.h"
#include "app/program_instance.h"
#include "dialogs/headless_dialog.h"
#include "files/track_file.h"
#include "program/game_verdict_view.h"
#include "render/grid_drawing.h"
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
    RestoreScreenPixels(saved);
    return box;
  }
};

TEST_F(CheckTrackDialog, TheGamesRefusalComesFirstAtItsCell) {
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
  const GameVerdict game = RunGameCheck(program.grid);
  ASSERT_EQ(game.fault, GameFault::NO_RUN_UP);
  // The path rules find the short run-up too, and would replay the route to it.
  ASSERT_EQ(DecideTrackCheck(program.grid, TraceAllPaths(program.grid, program.catalog)).outcome,
            CheckOutcome::PATH_PROBLEM);

  const std::vector<Colour> expected_box = MessageBoxPixels("The game's check fails: " + GameFaultText(game), "Error!");
  double seconds = 0;
  EXPECT_EQ(RunCheck(seconds), expected_box);
  EXPECT_LT(seconds, 0.1);  // no replay
  EXPECT_EQ(program.editor.keyboard_cursor, (Cell{game.x, game.y}));
  // The cell stays framed on the grid until the next edit.
  EXPECT_EQ(GameFaultMark(program.game_verdict_view), (Cell{game.x, game.y}));
  const int px = GRID_X + CELL_SIZE * (game.x - 1), py = GRID_Y + CELL_SIZE * (game.y - 1);
  EXPECT_EQ(GetPixel(nullptr, px + 2, py + 10), FAULT_MARK_COLOUR);
  RefreshGameVerdictView(program, 0, 0);  // no edit: the mark stays
  EXPECT_EQ(GameFaultMark(program.game_verdict_view), (Cell{game.x, game.y}));
  program.grid.At(30, 30).track = 0x04;
  RefreshGameVerdictView(program, 0, 0);
  EXPECT_EQ(GameFaultMark(program.game_verdict_view), (Cell{0, 0}));
}

// A circuit the game races from the start at (5, 20), with a side route east
// of the fork at (5, 19) whose ramp at (8, 19) flies into nothing.
void DrawCircuitWithALongJumpAside(TrackGrid& grid) {
  for (auto [x, y, code] : {std::tuple{5, 20, 0x01}, {5, 19, 0x4F}, {5, 18, 0x07}, {4, 18, 0x06}, {4, 19, 0x04},
                            {4, 20, 0x04}, {4, 21, 0x08}, {5, 21, 0x09}, {6, 19, 0x05}, {7, 19, 0x05}, {8, 19, 0x24}})
    grid.At(x, y).track = static_cast<std::uint8_t>(code);
}

TEST_F(CheckTrackDialog, APathProblemTheGameRacesIsReplayedUpToTheFault) {
  DrawCircuitWithALongJumpAside(program.grid);
  ASSERT_TRUE(RunGameCheck(program.grid).Accepts());
  const PathTables tables = TraceAllPaths(program.grid, program.catalog);
  const TrackCheckDecision decision = DecideTrackCheck(program.grid, tables);
  ASSERT_EQ(decision.outcome, CheckOutcome::PATH_PROBLEM);
  const FollowPlan plan = PlanFollowPath(tables, program.grid, program.catalog, decision.path, decision.stop_code);
  ASSERT_TRUE(plan.moves_cursor);
  ASSERT_GT(plan.steps.size(), 3u);

  const std::vector<Colour> expected_box = MessageBoxPixels("Jump distance is too long", "Error!");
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
  // A circuit round (5..7, 1..3) from the start at (5, 2) whose east side holds
  // code 0xC7: the game reads it as a north-south road and races the track;
  // the tile catalog knows no such piece, so no route comes back.
  for (auto [x, y, code] : {std::tuple{5, 1, 0x06}, {6, 1, 0x05}, {7, 1, 0x07}, {5, 2, 0x01}, {7, 2, 0xC7},
                            {5, 3, 0x08}, {6, 3, 0x05}, {7, 3, 0x09}})
    program.grid.At(x, y).track = static_cast<std::uint8_t>(code);
  ASSERT_TRUE(RunGameCheck(program.grid).Accepts());
  const PathTables tables = TraceAllPaths(program.grid, program.catalog);
  ASSERT_EQ(DecideTrackCheck(program.grid, tables).outcome, CheckOutcome::NO_CLOSED_PATH);
  const TrackPath& first = tables.Path(1);
  const CellPosition end = tables.Segment(first.segment_list.back()).end;

  const std::vector<Colour> expected_box = MessageBoxPixels("At least one path must be closed", "Error!");
  double seconds = 0;
  EXPECT_EQ(RunCheck(seconds), expected_box);
  EXPECT_GE(seconds, 0.1);
  EXPECT_EQ(program.editor.keyboard_cursor, (Cell{end.x, end.y}));
  EXPECT_EQ(program.grid.At(5, 2).track, 0x01);  // the command never changes the track
}

TEST_F(CheckTrackDialog, ARoadThatEndsIsTheGamesNoPathAtItsEnd) {
  // Start/finish line at (5, 10) with two straights north of it, then nothing.
  program.grid.At(5, 10).track = 0x01;
  program.grid.At(5, 9).track = 0x04;
  program.grid.At(5, 8).track = 0x04;
  const std::vector<Colour> expected_box = MessageBoxPixels("The game's check fails: no path at (5, 7)", "Error!");
  double seconds = 0;
  EXPECT_EQ(RunCheck(seconds), expected_box);
  EXPECT_EQ(program.editor.keyboard_cursor, (Cell{5, 7}));
}

TEST_F(CheckTrackDialog, TerrainErrorPutsTheCursorOnTheCellWithoutAReplay) {
  // A terrain code the game cannot draw comes before its check (which would
  // find the seam below (7, 3) wrong).
  program.grid.At(7, 3).terrain = 19;
  program.grid.At(2, 4).terrain = 25;
  const std::vector<Colour> expected_box = MessageBoxPixels("Non-standard terrain element", "Fatal Error!");
  double seconds = 0;
  EXPECT_EQ(RunCheck(seconds), expected_box);
  EXPECT_LT(seconds, 0.1);
  EXPECT_EQ(program.editor.keyboard_cursor, (Cell{7, 3}));
}

TEST_F(CheckTrackDialog, EmptyTrackHasNoStartLine) {
  const std::vector<Colour> expected_box = MessageBoxPixels("The game's check fails: no start", "Error!");
  double seconds = 0;
  EXPECT_EQ(RunCheck(seconds), expected_box);
  EXPECT_EQ(program.editor.keyboard_cursor, (Cell{1, 1}));
}

}  // namespace

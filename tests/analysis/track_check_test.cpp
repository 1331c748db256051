/*
 * Checks how DecideTrackCheck turns a grid and its traced paths into one verdict with a title, a
 * message and, where it applies, a cell or a path to replay. The cases fix the ranking: terrain
 * errors come before start problems, and a path with an error outranks a winning one. A slope
 * finding alone does not stop the check. The last test reads the message table directly.
 */
#include "analysis/track_check.h"

#include <gtest/gtest.h>

#include "analysis/check_code.h"
#include "analysis_fixtures.h"

namespace {

using namespace trace_fixture;

// Traces first whatever the terrain or start line is like, since the decision takes the tables of
// the same grid as input.
TrackCheckDecision Decide(const TrackGrid& grid) { return DecideTrackCheck(grid, TraceAllPaths(grid, Catalog())); }

// The list's strings stay alive with this namespace-scope object, so several tests can draw from
// it.
const std::initializer_list<const char*> LOOP = {"r--7", "^..|", "L--J"};

TEST(DecideTrackCheck, NonStandardTerrainComesBeforeTheStartLine) {
  TrackGrid grid;
  grid.At(4, 2).terrain = 19;
  // A second bad cell further down: the cursor must go to the first in row order. The grid has no
  // start line either, which must not be reported.
  grid.At(9, 9).terrain = 25;
  TrackCheckDecision d = Decide(grid);
  EXPECT_EQ(d.outcome, CheckOutcome::TERRAIN_ERROR);
  EXPECT_EQ(d.title, "Fatal Error!");
  EXPECT_EQ(d.message, "Non-standard terrain element");
  EXPECT_EQ(d.cursor, (CellPosition{4, 2}));
}

TEST(DecideTrackCheck, MountainMismatchShowsItsCell) {
  TrackGrid grid = Draw(LOOP);
  // The loop itself would win, so this shows that the border mismatch is decided before any path.
  grid.At(10, 10).terrain = 6;
  TrackCheckDecision d = Decide(grid);
  EXPECT_EQ(d.outcome, CheckOutcome::TERRAIN_ERROR);
  EXPECT_EQ(d.title, "Error!");
  EXPECT_EQ(d.message, "Mountain borders mismatch");
  EXPECT_EQ(d.cursor, (CellPosition{10, 10}));
}

TEST(DecideTrackCheck, TerrainWarningsDoNotStopTheCheck) {
  TrackGrid grid = Draw(LOOP);
  for (int x = 1; x <= GRID_SIZE; ++x) grid.At(x, 30).terrain = 9;
  grid.At(15, 30).track = STRAIGHT_EW;  // across the slope: a warning only
  TrackCheckDecision d = Decide(grid);
  EXPECT_EQ(d.outcome, CheckOutcome::WINNING_PATH);
  EXPECT_EQ(d.title, "Track OK");
  EXPECT_EQ(d.message, "Found winning path");
  EXPECT_EQ(d.path, 1);
}

TEST(DecideTrackCheck, StartProblems) {
  TrackGrid sloped = Draw({"^"});
  // With only 1,1 sloped, the border mismatch would be reported and the start line never judged.
  for (int x = 1; x <= GRID_SIZE; ++x) SetTerrain(sloped, x, 1, 7);  // a whole slope: no border mismatch
  struct Case {
    TrackGrid grid;
    const char* message;
  } cases[] = {{Draw({"|"}), "Start/finish line not found"},
               {Draw({"^^"}), "Too many start/finish lines!"},
               {sloped, "Terrain at track start is inadequate"}};
  for (const Case& c : cases) {
    TrackCheckDecision d = Decide(c.grid);
    EXPECT_EQ(d.outcome, CheckOutcome::START_PROBLEM);
    EXPECT_EQ(d.title, "Error!");
    EXPECT_EQ(d.message, c.message);
  }
}

TEST(DecideTrackCheck, TooManySplits) {
  TrackCheckDecision d = Decide(Serpentine("DDDDDDDDDD"));
  EXPECT_EQ(d.outcome, CheckOutcome::TOO_COMPLEX);
  EXPECT_EQ(d.message, "Track is too complex. Too many splits!");
}

TEST(DecideTrackCheck, PathErrorOutranksAWinningBranch) {
  // Path 1 goes straight on at the fork and meets the elevated edge at 1,1. The east branch goes
  // round and closes, but the verdict still names path 1.
  TrackCheckDecision d = Decide(Draw({"!..", "Y-7", "|.|", "^.|", "L-J"}));
  EXPECT_EQ(d.outcome, CheckOutcome::PATH_PROBLEM);
  EXPECT_EQ(d.message, "Track type mismatch");
  EXPECT_EQ(d.path, 1);
  EXPECT_EQ(d.stop_code, TRACK_TYPE_MISMATCH);
}

TEST(DecideTrackCheck, JumpWarningWhenNoPathHasAnError) {
  // The ramp at 1,4 heads north over the gap at 1,3 to the landing at 1,2. The loop closes all the
  // same, so the warning takes the place of a win.
  TrackGrid grid = Draw({"r--7", "V..|", "...|", "A..|", "^..|", "L--J"});
  // Row 4 rises to a plateau that fills the rest of the grid; the ramp takes
  // off on the slope falling towards the landing.
  for (int x = 1; x <= GRID_SIZE; ++x) {
    SetTerrain(grid, x, 4, 9);
    for (int y = 5; y <= GRID_SIZE; ++y) SetTerrain(grid, x, y, 6);
  }
  TrackCheckDecision d = Decide(grid);
  EXPECT_EQ(d.outcome, CheckOutcome::PATH_PROBLEM);
  EXPECT_EQ(d.title, "Warning!");
  EXPECT_EQ(d.message, "Jump is not feasible in VOZAV");
  EXPECT_EQ(d.stop_code, JUMP_NOT_FEASIBLE);
}

TEST(DecideTrackCheck, OnlyPathEndsAtTheBorder) {
  TrackCheckDecision d = Decide(Draw({"|", "|", "^"}));
  EXPECT_EQ(d.outcome, CheckOutcome::NO_CLOSED_PATH);
  EXPECT_EQ(d.title, "Error!");
  EXPECT_EQ(d.message, "At least one path must be closed");
  // Running off the grid is no path problem of its own; the cursor shows the last element reached.
  EXPECT_EQ(d.cursor, (CellPosition{1, 1}));
}

TEST(CheckMessageFor, TitlesOfTheMessageBoxes) {
  // None of the decisions above expects these first four texts, so they are checked by code alone.
  EXPECT_STREQ(CheckMessageFor(SHORT_RUN_UP).message, "Straightway before jump is too short");
  EXPECT_STREQ(CheckMessageFor(WRONG_WAY).message, "Wrong way");
  EXPECT_STREQ(CheckMessageFor(JUMP_TOO_LONG).message, "Jump distance is too long");
  EXPECT_STREQ(CheckMessageFor(BRIDGE_INTERRUPTED).message, "Stunts won't allow interrupting this bridge");
  EXPECT_STREQ(CheckMessageFor(JUMP_NOT_FEASIBLE).title, "Warning!");
  EXPECT_STREQ(CheckMessageFor(NONSTANDARD_TERRAIN).title, "Fatal Error!");
}

}  // namespace

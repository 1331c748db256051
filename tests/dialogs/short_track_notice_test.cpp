// A track file too short for a whole track says so in the status lines.
#include <gtest/gtest.h>

#include "app/commands.h"
#include "app/main_loop.h"
#include "dialogs/headless_dialog.h"
#include "files/file_test_support.h"
#include "files/track_file.h"
#include "program/save_message.h"
#include "program/track_files.h"
#include "test_support.h"

namespace {

class ShortTrackMessage : public HeadlessDialog {
 protected:
  void SetUp() override {
    HeadlessDialog::SetUp();
    program.catalog = LoadTileCatalog(BuiltHomeDirectory());
  }
  // One pass of the main loop's pointer handling with the pointer on grid cell (x, y).
  std::string PassOver(int x, int y) {
    PrepareCommands(program, ComputePointerCell(GRID_X + CELL_SIZE * (x - 1) + 5, GRID_Y + CELL_SIZE * (y - 1) + 5, false, false),
                    0);
    return program.status_lines.shown;
  }
  ScratchDirectory scratch;
};

TEST_F(ShortTrackMessage, HoldsTheStatusLinesForAWhile) {
  ASSERT_TRUE(WriteFileAtomic(scratch.path + "CUT.TRK", Bytes(1000, 0)));
  ASSERT_TRUE(WriteFileAtomic(scratch.path + "WHOLE.TRK", Bytes(TRACK_BLOCK_SIZE, 0)));
  const std::string message = std::string(SHORT_TRACK_MESSAGE[0]) + "\n" + SHORT_TRACK_MESSAGE[1];
  const std::string over_cell = PassOver(4, 4);
  ASSERT_NE(over_cell, "");
  ASSERT_TRUE(LoadProgramTrack(program, scratch.path + "CUT.TRK"));
  EXPECT_EQ(PassOver(9, 9), message);
  EXPECT_EQ(PassOver(4, 4), message);
  // Once its time is up the pointer's cell takes the lines back.
  const double shown_at = CurrentInput().clock;
  SetHeadlessScript({WaitStep(SAVE_MESSAGE_SECONDS + 0.5), KeyStep("x"), KeyStep("y")});
  while (CurrentInput().clock < shown_at + SAVE_MESSAGE_SECONDS + 0.5) NextInputFrame();
  EXPECT_NE(PassOver(9, 9), message);
  EXPECT_EQ(PassOver(4, 4), over_cell);
  // A whole track says nothing.
  ASSERT_TRUE(LoadProgramTrack(program, scratch.path + "WHOLE.TRK"));
  EXPECT_NE(PassOver(9, 9), message);
}

}  // namespace

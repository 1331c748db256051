/*
 * Walks a history of whole-grid snapshots back and forth. RecordSnapshot is called after an edit,
 * so the newest snapshot equals the current grid and Undo steps to the one before it. Undo and
 * Redo return false at their ends. The ring is bounded, so old states fall out once it is full.
 */
#include "model/undo_history.h"

#include <gtest/gtest.h>

namespace {

TEST(UndoHistory, FreshHistoryUndoesToTheEmptyGridOnlyAfterAnEdit) {
  UndoHistory history;
  TrackGrid grid;
  grid.At(3, 3).track = 7;
  // With nothing recorded, a refused step must also leave the grid as it is.
  EXPECT_FALSE(Undo(history, grid));
  EXPECT_FALSE(Redo(history, grid));
  EXPECT_EQ(grid.At(3, 3).track, 7);
  RecordSnapshot(history, grid);
  // One step back reaches the empty grid that the unwritten slot 0 stands for.
  EXPECT_TRUE(Undo(history, grid));
  EXPECT_EQ(grid, TrackGrid{});
  EXPECT_FALSE(Undo(history, grid));
}

TEST(UndoHistory, LoadedTrackThenOnePlacement) {
  UndoHistory history;
  TrackGrid grid;
  grid.At(1, 1) = TrackCell{0x01, 6, 0xFF00FF00, 0xFF0000FF};
  RecordSnapshot(history, grid);  // the track loaded at start-up
  const TrackGrid loaded = grid;
  grid.At(2, 2).track = 0x04;
  RecordSnapshot(history, grid);
  const TrackGrid placed = grid;
  ASSERT_TRUE(Undo(history, grid));
  EXPECT_EQ(grid, loaded);
  ASSERT_TRUE(Undo(history, grid));
  EXPECT_EQ(grid, TrackGrid{});
  EXPECT_FALSE(Undo(history, grid));
  EXPECT_TRUE(Redo(history, grid));
  EXPECT_TRUE(Redo(history, grid));
  EXPECT_EQ(grid, placed);
  EXPECT_FALSE(Redo(history, grid));
}

TEST(UndoHistory, RingKeepsTwentyNineStatesAfterFortyEdits) {
  UndoHistory history;
  TrackGrid grid;
  for (int edit = 1; edit <= 40; ++edit) {
    // Each edit marks a cell of its own, so the cells show which state is in the grid: edit 12
    // sets (13, 1), edit 40 sets (11, 2).
    grid.At(edit % 30 + 1, edit / 30 + 1).track = static_cast<std::uint8_t>(edit);
    RecordSnapshot(history, grid);
  }
  const TrackGrid newest = grid;
  int undone = 0;
  while (Undo(history, grid)) ++undone;
  // From state 40, 28 steps lead to state 12; 12 to 40 are the 29 states kept.
  EXPECT_EQ(undone, 28);
  // The oldest reachable state is the one after edit 12.
  EXPECT_EQ(grid.At(12 % 30 + 1, 1).track, 12);
  EXPECT_EQ(grid.At(13 % 30 + 1, 1).track, 0);
  int redone = 0;
  while (Redo(history, grid)) ++redone;
  EXPECT_EQ(redone, 28);
  EXPECT_EQ(grid, newest);
}

TEST(UndoHistory, NewEditDropsWhatCouldBeRedoneAndBackgroundIsNotRestored) {
  UndoHistory history;
  TrackGrid grid;
  grid.At(5, 5).track = 1;
  RecordSnapshot(history, grid);
  grid.At(6, 5).track = 2;
  RecordSnapshot(history, grid);
  ASSERT_TRUE(Undo(history, grid));
  grid.At(7, 5).track = 3;
  RecordSnapshot(history, grid);
  EXPECT_FALSE(Redo(history, grid));
  grid.background = 3;
  // Goes back to the first edit: the snapshot with (6, 5) set was dropped when the third edit was
  // recorded. The background set above stays.
  ASSERT_TRUE(Undo(history, grid));
  EXPECT_EQ(grid.At(7, 5).track, 0);
  EXPECT_EQ(grid.At(6, 5).track, 0);
  EXPECT_EQ(grid.background, 3);
}

}  // namespace

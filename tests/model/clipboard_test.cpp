/*
 * Carries grid regions through the clipboard and its file, then through the paste preview.
 * CopySelection and CutSelection store the selected cells in clipboard.region and write them to a
 * file in the home directory behind a lead-in of one or two bytes. SyncClipboardFile compares the
 * file's length with the remembered one to notice another writer. A preview is written into the
 * grid itself, so the covered cells are kept in preview_under until the paste is moved, cancelled
 * or fixed.
 */
#include "model/clipboard.h"

#include <gtest/gtest.h>

#include "model/paste_preview.h"
#include "test_support.h"

namespace {

// A fresh home directory per test, removed afterwards.
struct TempHome : ScratchDirectory {
  std::string Clip() const { return path + CLIPBOARD_FILE_NAME; }
};

TEST(Clipboard, FileLengthAlternatesWithTheLeadIn) {
  TempHome home;
  TrackGrid grid;
  Clipboard clipboard;
  // Width 3, height 2, then one zero byte for each of the six empty cells.
  const Bytes grass{3, 2, 0, 0, 0, 0, 0, 0};
  // The 8 region bytes follow a lead-in of 1, 2 and again 1 bytes. Copying the same cells twice
  // thus still changes the length, which is what the sync looks at.
  const long long lengths[] = {9, 10, 9};
  for (long long expected : lengths) {
    // Made anew in each round because a successful copy clears the selection.
    Selection selection{3, 4, 5, 5};
    ASSERT_TRUE(CopySelection(selection, grid, clipboard, home.path));
    EXPECT_EQ(clipboard.region, grass);
    EXPECT_FALSE(selection.Exists());
    EXPECT_EQ(FileLength(home.Clip()), expected);
    EXPECT_EQ(clipboard.clipboard_file_length, expected);
    const Bytes file = *ReadWholeFile(home.Clip());
    Bytes lead_in = expected == 10 ? Bytes{1, 0} : Bytes{0};
    EXPECT_TRUE(std::equal(lead_in.begin(), lead_in.end(), file.begin()));
    EXPECT_TRUE(std::equal(grass.begin(), grass.end(), file.begin() + static_cast<long>(lead_in.size())));
  }
  Selection none;
  EXPECT_FALSE(CopySelection(none, grid, clipboard, home.path));
}

TEST(Clipboard, SyncPicksUpAnotherWriterUnlessPreviewing) {
  TempHome home;
  Clipboard mine, theirs;
  TrackGrid their_grid;
  their_grid.At(2, 2).track = 0x22;
  Selection s{2, 2, 3, 2};
  ASSERT_TRUE(CopySelection(s, their_grid, theirs, home.path));
  // In paste mode the sync must leave the region alone, even though the file is new to this
  // clipboard.
  mine.paste_mode = true;
  EXPECT_FALSE(SyncClipboardFile(mine, home.path));
  EXPECT_TRUE(mine.region.empty());
  mine.paste_mode = false;
  EXPECT_TRUE(SyncClipboardFile(mine, home.path));
  EXPECT_EQ(mine.region, theirs.region);
  EXPECT_FALSE(SyncClipboardFile(mine, home.path));  // same length: nothing new
  // Their second copy of the same size changes the length through the lead-in.
  their_grid.At(3, 2).track = 0x33;
  // Reversed corners: the same two cells as in the first copy.
  Selection again{3, 2, 2, 2};
  ASSERT_TRUE(CopySelection(again, their_grid, theirs, home.path));
  EXPECT_TRUE(SyncClipboardFile(mine, home.path));
  EXPECT_EQ(mine.region, theirs.region);
}

TEST(Clipboard, OddFilesGiveAnEmptyOrTolerantClipboard) {
  TempHome home;
  struct Case {
    const char* what;
    Bytes file;
    Bytes expected;
  } cases[] = {
      {"only the one-byte lead-in", {0}, {}},
      {"only the two-byte lead-in", {1, 0}, {}},
      {"lone nonzero byte", {7}, {}},
      {"empty file", {}, {}},
      {"size larger than the grid", {0, 31, 1, 0}, {}},
      {"short records kept for ApplyRegion", {0, 2, 2, 1, 5}, {2, 2, 1, 5}},
  };
  for (const Case& c : cases) {
    Clipboard clipboard;
    // A stale region and a length that fits none of the files: each sync must read the file and
    // replace what was there, even with nothing.
    clipboard.region = {1, 1, 0};
    clipboard.clipboard_file_length = 1000;
    ASSERT_TRUE(WriteFileAtomic(home.Clip(), c.file));
    EXPECT_TRUE(SyncClipboardFile(clipboard, home.path)) << c.what;
    EXPECT_EQ(clipboard.region, c.expected) << c.what;
    // Paste mode starts only when there is a region to paste.
    StartPaste(clipboard);
    EXPECT_EQ(clipboard.paste_mode, !c.expected.empty()) << c.what;
  }
}

TEST(Clipboard, CutEmptiesSwitchedLayersOnly) {
  TempHome home;
  TrackGrid grid;
  grid.At(4, 4) = TrackCell{0x0A, 7, 0xFF111111, 0xFF222222};
  grid.At(5, 4).track = FILLER_SIDE;
  Clipboard clipboard;
  Selection s{4, 4, 4, 4};
  // Of the three layers only the first, the track element, is switched on, so the cut zeroes that
  // field and leaves the other three as they were.
  ASSERT_TRUE(CutSelection(s, grid, clipboard, home.path, RegionLayers{true, false, false}));
  EXPECT_EQ(grid.At(4, 4), (TrackCell{0, 7, 0xFF111111, 0xFF222222}));
  EXPECT_EQ(grid.At(5, 4).track, FILLER_SIDE);  // outside the selection
  EXPECT_EQ(RegionWidth(clipboard.region), 1);
}

TEST(PastePreview, RectangleStaysOnTheGrid) {
  // Five columns by four rows: two size bytes and 20 empty cells of one byte each.
  Bytes clip{5, 4};
  clip.resize(2 + 20, 0);
  struct Case {
    // The cursor cell lies at the middle of the rectangle, whose corner is the cursor minus half
    // the size: (15, 15) gives 15 - 5 / 2 = 13 and 15 - 4 / 2 = 13. The corner is then held
    // between 1 and the last that fits, 30 - 5 + 1 = 26 across and 30 - 4 + 1 = 27 down.
    int cx, cy, x1, y1;
  } cases[] = {{30, 30, 26, 27}, {1, 1, 1, 1}, {15, 15, 13, 13}, {29, 2, 26, 1}};
  for (const Case& c : cases) {
    const CellRect r = PreviewRect(clip, c.cx, c.cy);
    EXPECT_EQ(r.x1, c.x1);
    EXPECT_EQ(r.y1, c.y1);
    EXPECT_EQ(r.x2, c.x1 + 4);
    EXPECT_EQ(r.y2, c.y1 + 3);
  }
}

TEST(PastePreview, MovingRestoresTheCellsUnderneath) {
  TrackGrid grid;
  grid.At(10, 10) = TrackCell{0x04, 3, 0, 0};
  const TrackGrid original = grid;
  const Bytes clip{2, 1, 0x01, 0x05, 0x00};  // element 5, then an empty cell
  PastePreview preview;
  Selection selection;
  const RegionLayers layers{true, false, false};
  // Width 2 and height 1 put the corner at 11 - 1 = 10 and 10 - 0 = 10. Only the element layer is
  // written, so the 3 in the cell survives.
  MovePastePreview(grid, preview, selection, clip, 11, 10, layers);
  EXPECT_EQ(selection, (Selection{10, 10, 11, 10}));
  EXPECT_EQ(grid.At(10, 10), (TrackCell{0x05, 3, 0, 0}));
  MovePastePreview(grid, preview, selection, clip, 21, 20, layers);
  EXPECT_EQ(grid.At(10, 10), original.At(10, 10));
  EXPECT_EQ(grid.At(20, 20).track, 0x05);
  // Restoring uses the corner the cells were taken at, even when the clipboard
  // has changed size since (a rotation in paste mode).
  const Bytes turned{1, 2, 0x01, 0x05, 0x00};
  // Now one column and two rows, so the corner is (21, 20 - 1 = 19): element 5 lands there and the
  // empty cell below it.
  MovePastePreview(grid, preview, selection, turned, 21, 20, layers);
  EXPECT_EQ(grid.At(21, 20).track, 0);
  EXPECT_EQ(grid.At(21, 19).track, 0x05);
  MovePastePreview(grid, preview, selection, turned, -100, 5, layers);  // off the grid
  EXPECT_EQ(grid, original);
  EXPECT_FALSE(selection.Exists());
  Clipboard clipboard{clip, true, 0};
  MovePastePreview(grid, preview, selection, clip, 10, 10, layers);
  // Cancelling puts the covered cells back and leaves paste mode.
  CancelPaste(grid, clipboard, preview, selection, layers);
  EXPECT_EQ(grid, original);
  EXPECT_FALSE(clipboard.paste_mode);
  clipboard.paste_mode = true;
  MovePastePreview(grid, preview, selection, clip, 10, 10, layers);
  // Fixing keeps the pasted cells in the grid and drops the saved ones, so no later move can take
  // the paste back. The corner was 10 - 1 = 9.
  FixPaste(clipboard, preview, selection);
  EXPECT_EQ(grid.At(9, 10).track, 0x05);
  EXPECT_TRUE(preview.preview_under.empty());
  EXPECT_FALSE(selection.Exists());
}

}  // namespace

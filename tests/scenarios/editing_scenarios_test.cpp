// A user at the editor, played from scripts: build, edit and undo, then look
// at the track the editor holds.
#include <gtest/gtest.h>

#include "edit/transforms.h"
#include "files/track_file.h"
#include "model/clipboard.h"
#include "scenarios/scenario_runner.h"

namespace {

// The grid lines between cells: line n lies at the left (top) edge of cell n + 1.
int LineX(int n) { return 352 + 22 * n; }
int LineY(int n) { return 86 + 22 * n; }

// The keyboard cursor, from (1, 1), to (x, y).
std::string CursorTo(int x, int y) { return Keys("right", x - 1) + Keys("down", y - 1); }

// Palette slot (column, row) of the page shown.
std::string PaletteSlot(int column, int row) { return Click(199 + 22 * column + 6, 548 + 22 * row + 6); }

TEST_F(EditorScenario, PaintingWhileDraggingIsOneUndoStep) {
  const std::string script = Cell(5, 5) + Cell(6, 5) + Cell(7, 5) + Cell(7, 5, "none") +
                             "wait 0.01\nsave-track painted.trk\n"
                             "key ctrl-z\n"
                             "wait 0.01\nsave-track undone.trk\n"
                             "key ctrl-y\n"
                             "wait 0.01\nsave-track redone.trk\n";
  ASSERT_EQ(Run(script), SCRIPT_ENDED);
  const TrackGrid painted = SavedTrack("painted.trk");
  for (int x = 5; x <= 7; ++x) EXPECT_EQ(painted.At(x, 5).track, 0x01) << x;
  EXPECT_EQ(painted.At(4, 5).track, 0);
  EXPECT_EQ(painted.At(8, 5).track, 0);
  EXPECT_EQ(SavedTrack("undone.trk"), TrackGrid{});
  EXPECT_EQ(SavedTrack("redone.trk"), painted);
}

TEST_F(EditorScenario, TwoCellElementsGoOnTheGridLinesWithTheMouseAndOnTheCursorWithEnter) {
  // Page 0, slot (0, 0): the paved large corner, 2 x 2.  The pointer rests in
  // cell (6, 6) just right of and below the lines 5, so the corner covers the
  // cells 5 and 6 each way; Enter puts it at the keyboard cursor cell itself.
  const std::string script = PaletteSlot(0, 0) + "mouse " + std::to_string(LineX(5) + 3) + " " +
                             std::to_string(LineY(5) + 3) + " left\n" + "mouse " + std::to_string(LineX(5) + 3) +
                             " " + std::to_string(LineY(5) + 3) + " none\n" + "wait 0.01\nsave-track mouse.trk\n" +
                             CursorTo(10, 10) + "key enter\nwait 0.01\nsave-track enter.trk\n";
  ASSERT_EQ(Run(script), SCRIPT_ENDED);
  const TrackGrid mouse = SavedTrack("mouse.trk");
  EXPECT_EQ(mouse.At(5, 5).track, 0x0A);
  EXPECT_EQ(mouse.At(6, 5).track, FILLER_SIDE);
  EXPECT_EQ(mouse.At(5, 6).track, FILLER_BOTTOM);
  EXPECT_EQ(mouse.At(6, 6).track, FILLER_CORNER);
  const TrackGrid enter = SavedTrack("enter.trk");
  EXPECT_EQ(enter.At(10, 10).track, 0x0A);
  EXPECT_EQ(enter.At(11, 11).track, FILLER_CORNER);
  EXPECT_EQ(enter.At(9, 9).track, 0);
}

TEST_F(EditorScenario, DeleteOfASelectionDraggedBackwards) {
  std::string script;
  for (int i = 4; i <= 11; ++i) script += Cell(i, i);
  script += Cell(11, 11, "none");
  script += "hold ctrl\n" + Cell(10, 10) + Cell(5, 5) + Cell(5, 5, "none") +
            "release ctrl\n"
            "key del\n"
            "wait 0.01\nsave-track deleted.trk\n"
            "key ctrl-z\n"
            "wait 0.01\nsave-track undone.trk\n";
  ASSERT_EQ(Run(script), SCRIPT_ENDED);
  const TrackGrid deleted = SavedTrack("deleted.trk");
  EXPECT_EQ(deleted.At(4, 4).track, 0x01);
  EXPECT_EQ(deleted.At(11, 11).track, 0x01);
  for (int i = 5; i <= 10; ++i) EXPECT_EQ(deleted.At(i, i).track, 0) << i;
  const TrackGrid undone = SavedTrack("undone.trk");
  for (int i = 4; i <= 11; ++i) EXPECT_EQ(undone.At(i, i).track, 0x01) << i;
}

TEST_F(EditorScenario, UndoRingAfterFortyEdits) {
  std::string script;
  for (int x = 1; x <= 30; ++x) script += "key enter\nkey right\n";
  script += "key down\n";
  for (int i = 0; i < 10; ++i) script += "key enter\nkey left\n";
  script += "wait 0.01\nsave-track newest.trk\n" + Keys("ctrl-z", 29) + "wait 0.01\nsave-track oldest.trk\n" + Keys("ctrl-y", 29) +
            "wait 0.01\nsave-track redone.trk\n";
  ASSERT_EQ(Run(script), SCRIPT_ENDED);
  const TrackGrid newest = SavedTrack("newest.trk");
  EXPECT_EQ(newest.At(30, 1).track, 0x01);
  EXPECT_EQ(newest.At(21, 2).track, 0x01);
  EXPECT_EQ(newest.At(20, 2).track, 0);
  // 28 steps back reach the state after the 12th edit; the 29th does nothing.
  TrackGrid after_twelve;
  for (int x = 1; x <= 12; ++x) after_twelve.At(x, 1).track = 0x01;
  EXPECT_EQ(SavedTrack("oldest.trk"), after_twelve);
  EXPECT_EQ(SavedTrack("redone.trk"), newest);
}

TEST_F(EditorScenario, MountainAndWaterAtGridCorners) {
  const std::string raise_10 = Click(LineX(10), LineY(10));
  const std::string script = "key shift-f2\nwait 0.01\n" + raise_10 + "wait 0.01\nsave-track hill.trk\n" +
                             Click(LineX(10), LineY(10), "right") + "wait 0.01\nsave-track flat.trk\n" + raise_10 +
                             Click(LineX(11), LineY(11)) + "wait 0.01\nsave-track plateau.trk\n" +
                             "key space\nwait 0.01\n" +  // the water tools
                             Click(LineX(3), LineY(3)) + "wait 0.01\nsave-track half.trk\n" + Click(LineX(4), LineY(4)) +
                             "wait 0.01\nsave-track water.trk\n";
  ASSERT_EQ(Run(script), SCRIPT_ENDED);
  const TrackGrid hill = SavedTrack("hill.trk");
  EXPECT_EQ(hill.At(10, 10).terrain, 13);
  EXPECT_EQ(hill.At(11, 10).terrain, 12);
  EXPECT_EQ(hill.At(10, 11).terrain, 14);
  EXPECT_EQ(hill.At(11, 11).terrain, 11);
  EXPECT_EQ(SavedTrack("flat.trk"), TrackGrid{});
  const TrackGrid plateau = SavedTrack("plateau.trk");
  EXPECT_EQ(plateau.At(11, 11).terrain, 6);
  EXPECT_EQ(plateau.At(11, 10).terrain, 9);  // raised by the spread to the corner (11, 10)
  EXPECT_EQ(plateau.At(10, 11).terrain, 10);
  EXPECT_EQ(SavedTrack("half.trk").At(4, 4).terrain, 5);
  const TrackGrid water = SavedTrack("water.trk");
  EXPECT_EQ(water.At(4, 4).terrain, 1);
  EXPECT_EQ(water.At(3, 3).terrain, 3);
}

TEST_F(EditorScenario, FlipAndRotateSelectionsInPlace) {
  // Page 6, slot (4, 0) is the loop N-S; r with nothing selected turns the
  // palette choice into the loop E-W (two wide).
  std::string script = "key f7\nwait 0.01\n" + PaletteSlot(4, 0) + "key r\n" + CursorTo(5, 5) +
                       "key enter\n"
                       "hold ctrl\nkey right\nkey right\nwait 0.01\nrelease ctrl\n"  // (5, 5)-(7, 5)
                       "key f\n"
                       "wait 0.01\nsave-track flipped.trk\n";
  // The large corner at (10, 10), selected 2 x 2 and turned clockwise.  The
  // selection stays after a flip; a right click clears it.
  script += Cell(25, 25, "right") + Cell(25, 25, "none") + "key f1\nwait 0.01\n" + PaletteSlot(0, 0) + Keys("right", 3) + Keys("down", 5) +
            "key enter\n"
            "hold ctrl\nkey right\nkey down\nwait 0.01\nrelease ctrl\n"
            "key r\n"
            "wait 0.01\nsave-track rotated.trk\n";
  // A 3 x 4 selection cannot be turned in place.
  script += "hold ctrl\n" + Keys("right", 2) + Keys("down", 3) + "wait 0.01\nrelease ctrl\nkey r\nkey esc\nwait 0.01\nsave-track refused.trk\n";
  ASSERT_EQ(Run(script), SCRIPT_ENDED);
  const TrackGrid flipped = SavedTrack("flipped.trk");
  EXPECT_EQ(flipped.At(5, 5).track, 0);
  EXPECT_EQ(flipped.At(6, 5).track, 0x41);
  EXPECT_EQ(flipped.At(7, 5).track, FILLER_SIDE);
  const TrackGrid rotated = SavedTrack("rotated.trk");
  EXPECT_EQ(rotated.At(10, 10).track, 0x0B);  // the corner S-W
  EXPECT_EQ(rotated.At(11, 10).track, FILLER_SIDE);
  EXPECT_EQ(rotated.At(10, 11).track, FILLER_BOTTOM);
  EXPECT_EQ(rotated.At(11, 11).track, FILLER_CORNER);
  EXPECT_EQ(SavedTrack("refused.trk"), rotated);
}

// Centre of menu button n.
std::string MenuButton(int n) { return Click(80 + 44 * (n % 4) + 22, 138 + 44 * (n / 4) + 22); }
constexpr int SELECT = 4, FLIP_HORIZONTALLY = 8, FLIP_VERTICALLY = 9, ROTATE_CLOCKWISE = 10,
              ROTATE_COUNTER_CLOCKWISE = 11;

// The grid with the rectangle (x1, y1)-(x2, y2) transformed and written back.
TrackGrid Transformed(TrackGrid grid, RegionTransform transform, int x1, int y1, int x2, int y2) {
  const Bytes region = SerializeRegion(grid, x1, y1, x2, y2);
  ApplyRegion(grid, x1, y1, TransformRegion(transform, region, LoadTileCatalog(BuiltHomeDirectory())), true,
              RegionLayers{});
  return grid;
}

// The menu's transform buttons with nothing selected turn the whole track,
// one undo step each; with a selection drawn at the keyboard (Select, then
// arrows) they turn that rectangle.  The keys keep turning the palette
// choice (above).
TEST_F(EditorScenario, MenuTransformsTakeTheWholeGridOrAKeyboardSelection) {
  REQUIRE_SHARED_TRACKS();
  const std::string pause = "wait 0.01\n";
  std::string script = MenuButton(FLIP_HORIZONTALLY) + pause + "save-track mirrored.trk\n" + "key ctrl-z\n" + pause +
                       "save-track undone.trk\n" + MenuButton(ROTATE_COUNTER_CLOCKWISE) + pause +
                       "save-track turned.trk\n" + "key ctrl-z\n";
  // The 2 x 2 piece at (10, 11) and its neighbours, selected at the keyboard.
  script += CursorTo(9, 9) + MenuButton(SELECT) + Keys("right", 5) + Keys("down", 5) + MenuButton(ROTATE_CLOCKWISE) +
            pause + "save-track selection_turned.trk\n" + MenuButton(FLIP_VERTICALLY) + pause +
            "save-track selection_mirrored.trk\n";
  ASSERT_EQ(Run(script, SharedTracksDirectory() + "ZCT070.TRK"), SCRIPT_ENDED);
  TrackGrid track;
  ASSERT_TRUE(ReadTrackFromFile(SharedTracksDirectory() + "ZCT070.TRK", track));
  const TrackGrid mirrored = Transformed(track, RegionTransform::FlipHorizontal, 1, 1, GRID_SIZE, GRID_SIZE);
  ASSERT_NE(mirrored, track);
  EXPECT_EQ(SavedTrack("mirrored.trk"), mirrored);
  EXPECT_EQ(SavedTrack("undone.trk"), track);
  EXPECT_EQ(SavedTrack("turned.trk"),
            Transformed(track, RegionTransform::RotateCounterClockwise, 1, 1, GRID_SIZE, GRID_SIZE));
  const TrackGrid selection_turned = Transformed(track, RegionTransform::RotateClockwise, 9, 9, 14, 14);
  ASSERT_NE(selection_turned, track);
  EXPECT_EQ(SavedTrack("selection_turned.trk"), selection_turned);
  EXPECT_EQ(SavedTrack("selection_mirrored.trk"),
            Transformed(selection_turned, RegionTransform::FlipVertical, 9, 9, 14, 14));
}

TEST_F(EditorScenario, ClipboardFileAlternatesNineTenNineBytes) {
  const std::string copy = "hold ctrl\n" + Cell(3, 4) + Cell(5, 5) + Cell(5, 5, "none") + "release ctrl\nkey ctrl-c\n";
  const Bytes grass{3, 2, 0, 0, 0, 0, 0, 0};
  for (long long expected : {9, 10, 9}) {
    ASSERT_EQ(Run(copy), SCRIPT_ENDED);
    EXPECT_EQ(FileLength(home + CLIPBOARD_FILE_NAME), expected);
    const Bytes file = *ReadWholeFile(home + CLIPBOARD_FILE_NAME);
    EXPECT_EQ(Bytes(file.end() - 8, file.end()), grass);
  }
}

TEST_F(EditorScenario, ClipboardOfAnotherCopyIsPastedAndFollowsPointerAndCursor) {
  // Another copy of the editor left a 2 x 1 loop E-W in the shared clipboard,
  // with the two-byte lead-in.
  ASSERT_TRUE(WriteFileAtomic(home + CLIPBOARD_FILE_NAME, Bytes{0x01, 0x00, 2, 1, 0x01, 0x41, 0x01, 0xFF}));
  const std::string script =
      "mouse -1 -1\nwait 0.5\n"  // idle: the clipboard file is read
      "key ctrl-v\nwait 0.01\n" +
      Cell(15, 15, "none") + Cell(20, 20, "none") + "wait 0.01\nsave-track previewed.trk\n" +
      Cell(20, 20) + Cell(20, 20, "none") + "wait 0.01\nsave-track fixed.trk\n" +
      // Paste again and steer the preview with the keyboard cursor, then turn it.
      "key ctrl-v\nwait 0.01\n" + Cell(9, 9, "none") + CursorTo(8, 3) + "key r\nkey enter\nwait 0.01\nsave-track keyboard.trk\n";
  ASSERT_EQ(Run(script), SCRIPT_ENDED);
  const TrackGrid previewed = SavedTrack("previewed.trk");
  EXPECT_EQ(previewed.At(19, 20).track, 0x41);  // centred on (20, 20)
  EXPECT_EQ(previewed.At(20, 20).track, FILLER_SIDE);
  EXPECT_EQ(previewed.At(14, 15).track, 0);      // the first preview was lifted again
  EXPECT_EQ(SavedTrack("fixed.trk"), previewed);
  const TrackGrid keyboard = SavedTrack("keyboard.trk");
  EXPECT_EQ(keyboard.At(19, 20).track, 0x41);
  EXPECT_EQ(keyboard.At(8, 2).track, 0x40);  // turned: two tall, centred on the cursor (8, 3)
  EXPECT_EQ(keyboard.At(8, 3).track, FILLER_BOTTOM);
  EXPECT_EQ(keyboard.At(8, 9).track, 0);
  EXPECT_EQ(keyboard.At(7, 3).track, 0);
}

TEST_F(EditorScenario, PasteLayersRebuildThePreviewAndCancelRestores) {
  // A one-point hill copied, previewed with elements only; Ctrl-T adds the
  // terrain to the preview at once; the right button cancels the paste.
  const std::string script = "key shift-f2\nwait 0.01\n" + Click(LineX(10), LineY(10)) + "hold ctrl\n" +
                             Cell(10, 10) + Cell(11, 11) + Cell(11, 11, "none") +
                             "release ctrl\nkey ctrl-c\nkey ctrl-v\nwait 0.01\n" + Cell(20, 20, "none") +
                             "wait 0.01\nsave-track elements.trk\nkey ctrl-t\nwait 0.01\nsave-track terrain.trk\n" +
                             Cell(20, 20, "right") + Cell(20, 20, "none") + "wait 0.01\nsave-track cancelled.trk\n";
  ASSERT_EQ(Run(script), SCRIPT_ENDED);
  const TrackGrid elements = SavedTrack("elements.trk");
  EXPECT_EQ(elements.At(19, 19).terrain, 0);
  const TrackGrid terrain = SavedTrack("terrain.trk");
  EXPECT_EQ(terrain.At(19, 19).terrain, 13);
  EXPECT_EQ(terrain.At(20, 20).terrain, 11);
  const TrackGrid cancelled = SavedTrack("cancelled.trk");
  EXPECT_EQ(cancelled.At(19, 19).terrain, 0);
  EXPECT_EQ(cancelled.At(20, 20).terrain, 0);
  EXPECT_EQ(cancelled.At(10, 10).terrain, 13);  // the original stays
}

TEST_F(EditorScenario, FunctionKeysRememberThePageBeforeF1) {
  // F3 shows page 2, F1 page 0, F1 again page 2 with the help, which Esc
  // closes; slot (0, 0) of page 2 is then the icy large corner.
  const std::string script = "key f3\nkey f1\nkey f1\nwait 0.01\nkey esc\nwait 0.01\n" + PaletteSlot(0, 0) + CursorTo(3, 3) +
                             "key enter\n"
                             "key shift-f1\nwait 0.01\n" +  // terrain page: slot (3, 0) is water
                             PaletteSlot(3, 0) + "key down\nkey enter\nwait 0.01\nsave-track pages.trk\n";
  ASSERT_EQ(Run(script), SCRIPT_ENDED);
  const TrackGrid pages = SavedTrack("pages.trk");
  EXPECT_EQ(pages.At(3, 3).track, 0x1E);
  EXPECT_EQ(pages.At(3, 4).terrain, 1);
  EXPECT_EQ(pages.At(3, 4).track, FILLER_BOTTOM);  // setting terrain leaves the element layer alone
}

TEST_F(EditorScenario, ChoosingElementsFromTheKeyboard) {
  const std::string script =
      // Tab gives the palette the arrows and Enter: slot (4, 0) of page 0 is
      // the paved corner E-S; Tab again and Enter places it at (1, 1).
      "key tab\n" + Keys("right", 4) + "key enter\nkey tab\nkey enter\n" +
      // m cycles the material: paved corner E-S (0x06) -> dirt (0x10).
      "key right\nkey m\nkey enter\n" +
      // x chooses the right part of two-cell pieces for placing by hand.
      "key right\nkey x\nkey enter\n" +
      // Space and a name: the first element whose name holds "loop".
      "key right\nkey space\ntext lOOp\nkey enter\nkey enter\n" +
      // With overlaps allowed, a backslash and two hex digits give a code; a
      // non-digit gives nothing; one digit counts once three seconds have passed.
      "key ctrl-e\nkey right\nkey \\\ntext 8a\nkey enter\n" +
      "key right\nkey \\\ntext 4g\nkey enter\n" +
      "key right\nkey \\\ntext 4\nwait 3.5\nkey enter\n" +
      "wait 0.01\nsave-track keyboard.trk\n";
  ASSERT_EQ(Run(script), SCRIPT_ENDED);
  const TrackGrid grid = SavedTrack("keyboard.trk");
  const std::uint8_t expected[] = {0x06, 0x10, FILLER_SIDE, 0x40, 0x8A, 0x8A, 0x04};
  for (int x = 1; x <= 7; ++x) EXPECT_EQ(grid.At(x, 1).track, expected[x - 1]) << "column " << x;
  EXPECT_EQ(grid.At(4, 2).track, FILLER_BOTTOM);  // the loop is two tall
}

TEST_F(EditorScenario, LinkingTwoRoadEnds) {
  // A straight N-S ending above (10, 10) and a straight E-W ending to its
  // right: u fills the cell with the corner that joins them, and Ctrl-Z takes
  // it away again (linking records an undo step).
  const std::string script = "key ctrl-e\nkey \\\ntext 04\n" + CursorTo(10, 9) +
                             "key enter\nkey \\\ntext 05\nkey down\nkey right\nkey enter\nkey left\n" +
                             Cell(10, 10, "none") + "key u\nwait 0.01\nsave-track linked.trk\n" +
                             "key ctrl-z\nwait 0.01\nsave-track undone.trk\n";
  ASSERT_EQ(Run(script), SCRIPT_ENDED);
  const TrackGrid linked = SavedTrack("linked.trk");
  EXPECT_EQ(linked.At(10, 9).track, 0x04);
  EXPECT_EQ(linked.At(11, 10).track, 0x05);
  EXPECT_EQ(linked.At(10, 10).track, 0x08);  // paved corner N-E
  EXPECT_EQ(SavedTrack("undone.trk").At(10, 10).track, 0);
}

TEST_F(EditorScenario, LinkingMarksTheTrackModified) {
  // A link on a freshly loaded track is a change like any other: quitting
  // afterwards asks first instead of dropping it.
  TrackGrid ends;
  ends.At(10, 9).track = 0x04;
  ends.At(11, 10).track = 0x05;
  ASSERT_EQ(WriteTrackToFile(home + "ends.trk", ends), TrackWriteResult::Written);
  EXPECT_EQ(Run(Cell(10, 10, "none") + "key esc\n", "ends.trk"), 0);
  EXPECT_EQ(Run(Cell(10, 10, "none") + "key u\nkey esc\n", "ends.trk"), SCRIPT_ENDED);
}

TEST_F(EditorScenario, QuitAsksOnlyAfterChanges) {
  // Esc on an untouched track ends the editor at once; after a change (even a
  // Ctrl-V with nothing to paste) the quit dialog waits, so the script ends first.
  EXPECT_EQ(Run("key esc\n"), 0);
  EXPECT_EQ(Run("key ctrl-v\nkey esc\n"), SCRIPT_ENDED);
  EXPECT_EQ(Run("key enter\nkey esc\n"), SCRIPT_ENDED);
  EXPECT_EQ(Run("key f\nkey m\nkey tab\nkey tab\nkey esc\n"), 0);  // choices only
}

}  // namespace

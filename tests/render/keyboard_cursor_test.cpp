/*
 * Checks when the keyboard cursor's frame, footprint and highlight appear on the grid and when
 * they go away again. The tests set the cursor cell, element or page in the editor state, call
 * Refresh, and read single pixels back from an off-screen image. SetUp draws the whole grid into
 * that image first, so each refresh changes an existing picture.
 */
#include "render/keyboard_cursor.h"

#include <gtest/gtest.h>

#include "drawing_fixture.h"

namespace {

constexpr Colour WHITE_FRAME = 0xFFFAFAFA;
constexpr Colour FOOTPRINT = 0xFFC8C8C8;

struct KeyboardCursorTest : DrawingTest {
  // Kept between the Refresh calls of one test, so a later call can find the place drawn before.
  KeyboardCursorTrace trace;
  // One pixel more than the cells need, for the closing grid line at index GRID_PIXELS.
  Image target = CreateImage(GRID_PIXELS + 1, GRID_PIXELS + 1, 0xFF101010);

  void SetUp() override {
    OpenTestScreen();
    DrawGrid(Grid());
  }
  GridScene Grid() { return GridSceneOf(&target); }
  void Refresh(bool force = false, bool button = false) {
    RefreshKeyboardCursor(Grid(), PanelSceneOf(), editor, trace, force, button);
  }
  // Cells count from 1 and are 22 pixels wide: Pixel(6, 5, 21, 10) reads x = 110 + 21 = 131, y =
  // 88 + 10 = 98.
  Colour Pixel(int x, int y, int dx, int dy) const { return target.At(22 * (x - 1) + dx, 22 * (y - 1) + dy); }
};

TEST_F(KeyboardCursorTest, DrawnOnlyWhenMovedOrForced) {
  Refresh();
  EXPECT_FALSE(editor.keyboard_cursor_shown);
  EXPECT_NE(Pixel(1, 1, 0, 10), WHITE_FRAME);
  // The cursor has not moved since the first call, so only the force flag can cause this drawing.
  Refresh(true);
  EXPECT_TRUE(editor.keyboard_cursor_shown);
  EXPECT_EQ(Pixel(1, 1, 0, 10), WHITE_FRAME);
  EXPECT_EQ(Pixel(1, 1, 1, 10), WHITE_FRAME);
}

TEST_F(KeyboardCursorTest, FootprintOfTheCurrentElementAndTheOldFrameRemoved) {
  editor.current_element = WIDE;
  editor.keyboard_cursor = {5, 5};
  Refresh();
  EXPECT_EQ(Pixel(5, 5, 0, 10), WHITE_FRAME);
  EXPECT_EQ(Pixel(6, 5, 21, 10), FOOTPRINT);  // two cells wide
  EXPECT_EQ(Pixel(6, 5, 10, 0), FOOTPRINT);
  EXPECT_EQ(trace.drawn_at, (Cell{5, 5}));

  editor.keyboard_cursor = {6, 5};
  Refresh();
  EXPECT_NE(Pixel(5, 5, 0, 10), WHITE_FRAME);  // the 3 x 3 block around the old place is redrawn
  EXPECT_EQ(Pixel(6, 5, 0, 10), WHITE_FRAME);

  editor.keyboard_cursor = {30, 5};
  Refresh();
  // Only one cell fits in column 30: the footprint stays inside the grid's outline.
  EXPECT_EQ(Pixel(30, 5, 21, 10), WHITE_FRAME);
  EXPECT_EQ(target.At(GRID_PIXELS, 22 * 4), GRID_LINE_COLOUR);
}

TEST_F(KeyboardCursorTest, TheElementUnderTheCursorIsHighlightedWhole) {
  grid.At(7, 5).track = WIDE;
  // The cursor stands on the filler half, yet cell 7, which holds the piece's code, must be tinted
  // too.
  grid.At(8, 5).track = FILLER_SIDE;
  editor.keyboard_cursor = {8, 5};
  Refresh();
  EXPECT_EQ(Pixel(7, 5, PROBE_X, PROBE_TINT), SpriteColour(8, 15));
  EXPECT_EQ(Pixel(8, 5, PROBE_X, PROBE_TINT), SpriteColour(8, 15));
  EXPECT_NE(Pixel(9, 5, PROBE_X, PROBE_TINT), SpriteColour(8, 15));
}

TEST_F(KeyboardCursorTest, FramesByPageAndHiddenByAMouseButton) {
  editor.palette_page = PAGE_TERRAIN_TOOLS;
  editor.keyboard_cursor = {3, 3};
  Refresh();
  EXPECT_TRUE(editor.keyboard_cursor_shown);
  EXPECT_NE(Pixel(3, 3, 0, 10), WHITE_FRAME);

  editor.palette_page = PAGE_TERRAIN;
  editor.current_element = WIDE;
  editor.keyboard_cursor = {4, 3};
  Refresh();
  EXPECT_EQ(Pixel(4, 3, 0, 10), WHITE_FRAME);
  EXPECT_NE(Pixel(5, 3, 21, 10), FOOTPRINT);  // terrain takes one cell: no footprint

  // Same cell as before and no force: the button alone takes the frame away.
  Refresh(false, true);
  EXPECT_FALSE(editor.keyboard_cursor_shown);
  EXPECT_NE(Pixel(4, 3, 0, 10), WHITE_FRAME);
}

}  // namespace

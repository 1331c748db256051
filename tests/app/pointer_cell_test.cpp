#include <gtest/gtest.h>

#include "app/main_loop.h"

namespace {

struct CellCase {
  int x, y;
  bool two_wide, two_high;
  int cx, cy, hx, hy, px, py;
};

TEST(PointerCell, FromPixels) {
  const CellCase cases[] = {
      {352, 86, false, false, 1, 1, 0, 0, 1, 1},          // top-left pixel of the grid
      {373, 107, false, false, 1, 1, 1, 1, 1, 1},         // last pixel of cell (1, 1)
      {374, 108, false, false, 2, 2, 1, 1, 2, 2},
      {351, 100, false, false, -100, 1, 0, 1, 1, 1},      // 1 px left of the grid
      {331, 100, false, false, -100, 1, 0, 1, 1, 1},      // 21 px left
      {330, 100, false, false, 0, 1, 0, 1, 1, 1},         // 22 px left: the panel column
      {309, 702, false, false, 0, 29, -1, 28, 1, 29},     // the page-10 tab
      {400, 85, false, false, 3, -100, 2, 0, 3, 1},       // just above the grid
      {1011, 745, false, false, 30, 30, 30, 30, 30, 30},  // bottom-right pixel of the grid
      {1012, 746, false, false, 31, 31, 30, 30, 30, 30},  // past it: clamped placement
      // Two-cell elements go to the nearest grid line, clamped to 1..30.
      {352 + 22 * 4 + 12, 86 + 22 * 6 + 3, true, false, 5, 7, 5, 6, 5, 7},
      {352 + 22 * 4 + 12, 86 + 22 * 6 + 3, true, true, 5, 7, 5, 6, 5, 6},
      {355, 90, true, true, 1, 1, 0, 0, 1, 1},
  };
  for (const CellCase& c : cases) {
    PointerCell cell = ComputePointerCell(c.x, c.y, c.two_wide, c.two_high);
    EXPECT_EQ(cell.cx, c.cx) << c.x << "," << c.y;
    EXPECT_EQ(cell.cy, c.cy) << c.x << "," << c.y;
    EXPECT_EQ(cell.hx, c.hx) << c.x << "," << c.y;
    EXPECT_EQ(cell.hy, c.hy) << c.x << "," << c.y;
    EXPECT_EQ(cell.px, c.px) << c.x << "," << c.y;
    EXPECT_EQ(cell.py, c.py) << c.x << "," << c.y;
  }
}

TEST(PointerCell, EveryPixelLeftOfTheGridWithinACellWidthIsNoCell) {
  for (int offset = 1; offset <= 21; ++offset) EXPECT_EQ(ComputePointerCell(352 - offset, 200, false, false).cx, -100);
}

TEST(IdlePolicy, PausesAfterASecondWithoutInput) {
  double last = 10.0;
  IdleDecision d = DecideIdle(10.05, last, false, false);
  EXPECT_FALSE(d.pause);
  EXPECT_FALSE(d.check_clipboard);
  d = DecideIdle(10.5, last, false, false);
  EXPECT_FALSE(d.pause);
  EXPECT_TRUE(d.check_clipboard);
  d = DecideIdle(11.2, last, false, false);
  EXPECT_TRUE(d.pause);
  EXPECT_TRUE(d.check_clipboard);
  // A pointer in the window counts as activity: the loop never pauses then.
  d = DecideIdle(20.0, last, true, false);
  EXPECT_FALSE(d.pause);
  EXPECT_EQ(last, 20.0);
  d = DecideIdle(25.0, last, false, true);
  EXPECT_FALSE(d.pause);
  EXPECT_EQ(last, 25.0);
}

}  // namespace

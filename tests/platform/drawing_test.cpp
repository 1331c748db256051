/*
 * Draws lines, boxes, circles and flood fills on small images or on the headless screen, then
 * reads the pixels back. The fixture opens a fresh screen for each test, and a null target stands
 * for that screen. Small images are compared as text through the row helper or pixel by pixel, so
 * a failure shows the shape that was drawn. Many cases use reversed corners, coordinates off the
 * target or values at the ends of the int range, where clipping and overflow matter.
 */
#include <gtest/gtest.h>

#include <climits>

#include "screen_fixture.h"

namespace {

// Only an exact match with the ink, alpha included, gives '#'; every other colour gives '.'.
std::string Row(const Image& image, int y, Colour ink) {
  std::string row;
  for (int x = 0; x < image.width; ++x) row += image.At(x, y) == ink ? '#' : '.';
  return row;
}

TEST_F(HeadlessScreen, LinesAndBoxesFollowTheDashPattern) {
  const Colour ink = 0xFFFFFFFF;
  Image image = CreateImage(20, 4, 0xFF000000);
  DrawLine(&image, 0, 0, 19, 0, ink, DASH_DOTTED);
  EXPECT_EQ(Row(image, 0, ink), ".#.#.#.#.#.#.#.#.#.#");
  // The highest bit of the pattern comes first: 0xF000 inks x = 19 to 16, skips twelve pixels,
  // then starts over and inks x = 3 to 0.
  DrawLine(&image, 19, 1, 0, 1, ink, 0xF000);  // the pattern starts at the first corner
  EXPECT_EQ(Row(image, 1, ink), "####............####");
  // Both corners belong to the box, so x = 2 to 5 is four pixels.
  FillBox(&image, 2, 2, 5, 3, ink);
  EXPECT_EQ(Row(image, 3, ink), "..####..............");
  Image box = CreateImage(5, 4, 0xFF000000);
  DrawBox(&box, 4, 3, 0, 0, ink);
  EXPECT_EQ(Row(box, 0, ink), "#####");
  EXPECT_EQ(Row(box, 1, ink), "#...#");
  EXPECT_EQ(Row(box, 3, ink), "#####");
}

// Upright lines drawn together are the same lines drawn one by one, clipped
// alike at every edge of the target.
TEST_F(HeadlessScreen, UprightLinesAreTheirLinesOneByOne) {
  struct Comb {
    int x, spacing, count, y1, y2;
  };
  // The cases cover combs that start left of the target or run past its right edge, swapped or
  // outlying y ends, a count of zero, and columns that leave the int range.
  const Comb combs[] = {{1, 3, 3, 0, 3},          {-5, 3, 6, 1, 2},         {4, 2, 9, -3, 9},
                        {0, 1, 12, 3, 0},         {11, 5, 2, 0, 3},         {12, 3, 4, 0, 3},
                        {-9, 4, 2, 0, 3},         {INT_MIN, 7, 3, 0, 3},    {2, 3, 0, 0, 3},
                        {2, INT_MAX, 3, 0, 3},    {-2, 1, INT_MAX, 2, 2}};
  for (const Comb c : combs) {
    SCOPED_TRACE(testing::Message() << c.x << " " << c.spacing << " " << c.count);
    Image together = CreateImage(12, 4, 0xFF000000), alone = together;
    DrawUprightLines(&together, c.x, c.spacing, c.count, c.y1, c.y2, 0xFFFFFFFF);
    // Twenty lines are enough for the comb with INT_MAX lines: from -2 in steps of 1 they reach
    // column 17, past the width of 12.
    for (long long k = 0; k < c.count && k < 20; ++k) {
      // The 64-bit k keeps the sum from overflowing: 2 + INT_MAX is no int, and such a column is
      // skipped because it cannot lie on the target.
      const long long column = c.x + k * c.spacing;
      if (column >= INT_MIN && column <= INT_MAX)
        DrawLine(&alone, static_cast<int>(column), c.y1, static_cast<int>(column), c.y2, 0xFFFFFFFF);
    }
    for (int y = 0; y < 4; ++y) EXPECT_EQ(Row(together, y, 0xFFFFFFFF), Row(alone, y, 0xFFFFFFFF)) << y;
  }
}

TEST_F(HeadlessScreen, DrawingIsClippedToTheTarget) {
  FillBox(nullptr, -50, -50, 5000, 5000, 0xFF1E1E32);
  DrawLine(nullptr, -100, 384, 2000, 384, 0xFFFFFFFF);
  DrawCircle(nullptr, 0, 0, 30, 0xFFFFFFFF);
  SetPixel(nullptr, 1024, 768, 0xFFFFFFFF);
  EXPECT_EQ(GetPixel(nullptr, 0, 0), 0xFF1E1E32u);
  EXPECT_EQ(GetPixel(nullptr, 1023, 384), 0xFFFFFFFFu);
  // The centre is the screen's corner, so just a quarter of the circle is visible, ending at (30,
  // 0) and (0, 30).
  EXPECT_EQ(GetPixel(nullptr, 30, 0), 0xFFFFFFFFu);
  EXPECT_EQ(GetPixel(nullptr, 0, 30), 0xFFFFFFFFu);
}

TEST_F(HeadlessScreen, BoxesWhollyOffTheTargetDrawNothing) {
  Image image = CreateImage(8, 4, 0xFF000000);
  const Image before = image;
  struct Box {
    int x1, y1, x2, y2;
  };
  // The last box has its x corners swapped and spans 8 to 20; column 8 is the first one outside an
  // image 8 wide.
  for (Box b : {Box{9, 0, 15, 3}, Box{-9, 0, -2, 3}, Box{0, 5, 7, 9}, Box{0, -6, 7, -1}, Box{20, 1, 8, 2}}) {
    SCOPED_TRACE(b.x1);
    FillBox(&image, b.x1, b.y1, b.x2, b.y2, 0xFFFFFFFF);
    FillBox(&image, b.x1, b.y1, b.x2, b.y2, 0xFFFFFFFF, DASH_DOTTED);
    DrawBox(&image, b.x1, b.y1, b.x2, b.y2, 0xFFFFFFFF);
    DrawLine(&image, b.x1, b.y1, b.x2, b.y2, 0xFFFFFFFF, DASH_DOTTED);
    EXPECT_EQ(image.pixels, before.pixels);
  }
  // End points at the ends of the int range: the part on the target, at once.
  DrawLine(&image, 0, 0, INT_MAX, INT_MAX, 0xFFFFFFFF, 0xFFFE);  // not solid: the walk
  DrawLine(&image, INT_MIN, 3, INT_MAX, 3, 0xFFFFFFFF);
  EXPECT_EQ(Row(image, 0, 0xFFFFFFFF), "#.......");
  EXPECT_EQ(Row(image, 2, 0xFFFFFFFF), "..#.....");
  EXPECT_EQ(Row(image, 3, 0xFFFFFFFF), "########");
}

TEST_F(HeadlessScreen, CircleIsSymmetricAndFloodFillStopsAtItsBorder) {
  const Colour border = 0xFFFF0000, fill = 0xFF00FF00;
  Image image = CreateImage(21, 21, 0xFF000000);
  DrawCircle(&image, 10, 10, 8, border);
  // Column 10 is the axis, so x mirrors to 20 - x.
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) EXPECT_EQ(image.At(x, y), image.At(20 - x, y)) << x << "," << y;
  EXPECT_EQ(image.At(18, 10), border);
  EXPECT_EQ(image.At(10, 2), border);
  FloodFill(&image, 10, 10, fill, border);
  EXPECT_EQ(image.At(10, 10), fill);
  EXPECT_EQ(image.At(16, 10), fill);
  EXPECT_EQ(image.At(0, 0), 0xFF000000u);  // outside the circle
  EXPECT_EQ(image.At(20, 10), 0xFF000000u);
}

TEST_F(HeadlessScreen, FloodFillCoversTheWholeScreenWithoutRecursion) {
  // A maze-like comb of one-pixel walls gives the longest spans a fill can meet.
  FillBox(nullptr, 0, 0, 1023, 767, 0xFF000000);
  // Walls alternate between a gap in the bottom row (x = 1, 5, ...) and one in the top row (x = 3,
  // 7, ...), leaving a single winding corridor from column 0 to column 1022.
  for (int x = 1; x < 1024; x += 2)
    DrawLine(nullptr, x, x % 4 == 1 ? 0 : 1, x, x % 4 == 1 ? 766 : 767, 0xFFFFFFFF);
  FloodFill(nullptr, 0, 0, 0xFF0000FF, 0xFFFFFFFF);
  EXPECT_EQ(GetPixel(nullptr, 0, 767), 0xFF0000FFu);
  EXPECT_EQ(GetPixel(nullptr, 1022, 0), 0xFF0000FFu);
  EXPECT_EQ(GetPixel(nullptr, 1, 5), 0xFFFFFFFFu);
}

TEST_F(HeadlessScreen, FloodFillIntoItsOwnColourEnds) {
  Image image = CreateImage(8, 8, 0xFF00FF00);
  // The filled pixels look just like unfilled ones here, so a fill that checked for the border
  // alone would never finish.
  FloodFill(&image, 3, 3, 0xFF00FF00, 0xFFFFFFFF);
  EXPECT_EQ(image.At(7, 7), 0xFF00FF00u);
  FloodFill(&image, 3, 3, 0xFF0000FF, 0xFF00FF00);  // starting on the border: nothing
  EXPECT_EQ(image.At(3, 3), 0xFF00FF00u);
}

}  // namespace

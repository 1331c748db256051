// The picture in windows of every size: whole factors when it fits, scaled
// down to fit otherwise, and the pointer mapped to exactly the pixel it is over.
#include "platform/window_fit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

namespace {

constexpr int W = 1024, H = 768;

TEST(WindowFit, WholeFactorsWhenTheImageFitsAndScaledDownOtherwise) {
  struct Case {
    int window_width, window_height;
    WindowFit expected;
  } cases[] = {
      {1024, 768, {0, 0, 1024, 768, false}},
      {1280, 1024, {128, 128, 1024, 768, false}},   // room for 1x only: centred
      {2100, 1600, {26, 32, 2048, 1536, false}},    // 2x, borders on both sides
      {700, 500, {17, 0, 666, 500, true}},          // a user's small window: the height limits
      {1366, 704, {214, 0, 938, 704, true}},        // a laptop with a panel
      {600, 1000, {0, 275, 600, 450, true}},        // the width limits
      {1023, 768, {0, 0, 1023, 767, true}},
      {0, 500, {0, 0, 0, 0, false}},
  };
  for (const Case& c : cases) {
    const WindowFit fit = FitImage(c.window_width, c.window_height, W, H);
    EXPECT_EQ(fit.left, c.expected.left) << c.window_width << " x " << c.window_height;
    EXPECT_EQ(fit.top, c.expected.top) << c.window_width << " x " << c.window_height;
    EXPECT_EQ(fit.width, c.expected.width) << c.window_width << " x " << c.window_height;
    EXPECT_EQ(fit.height, c.expected.height) << c.window_width << " x " << c.window_height;
    EXPECT_EQ(fit.smooth, c.expected.smooth) << c.window_width << " x " << c.window_height;
  }
}

TEST(WindowFit, EveryWindowPixelOfThePictureMapsInsideTheImageAndTheBordersMapToNothing) {
  for (auto [ww, wh] : {std::pair{700, 500}, std::pair{2100, 1600}, std::pair{1024, 768}}) {
    const WindowFit fit = FitImage(ww, wh, W, H);
    int x = 0, y = 0, last_x = -1;
    for (int wx = fit.left; wx < fit.left + fit.width; ++wx) {
      ASSERT_TRUE(ImagePixelAt(fit, W, H, wx, fit.top, x, y));
      EXPECT_GE(x, last_x);  // left to right, none skipped backwards
      last_x = x;
    }
    EXPECT_EQ(last_x, W - 1);
    ASSERT_TRUE(ImagePixelAt(fit, W, H, fit.left, fit.top + fit.height - 1, x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, H - 1);
    EXPECT_FALSE(ImagePixelAt(fit, W, H, fit.left - 1, fit.top, x, y));
    EXPECT_FALSE(ImagePixelAt(fit, W, H, fit.left + fit.width, fit.top, x, y));
    EXPECT_FALSE(ImagePixelAt(fit, W, H, fit.left, fit.top + fit.height, x, y));
  }
}

TEST(WindowFit, ThePointerPutOnAPixelReadsBackAsThatPixel) {
  // Enlarged, every image pixel has window pixels of its own; scaled down, the
  // centre of a pixel still reads back as it whenever the pixel shows at all.
  for (auto [ww, wh] : {std::pair{2100, 1600}, std::pair{700, 500}, std::pair{1366, 704}}) {
    const WindowFit fit = FitImage(ww, wh, W, H);
    int misses = 0;
    for (int x = 0; x < W; ++x) {
      int wx = 0, wy = 0, back_x = -1, back_y = -1;
      WindowPixelOf(fit, W, H, x, 383, wx, wy);
      ASSERT_TRUE(ImagePixelAt(fit, W, H, wx, wy, back_x, back_y));
      misses += back_x != x;
      EXPECT_LE(std::abs(back_x - x), 1);
      EXPECT_LE(std::abs(back_y - 383), 1);
    }
    if (!fit.smooth) {
      EXPECT_EQ(misses, 0);
    }
  }
}

}  // namespace

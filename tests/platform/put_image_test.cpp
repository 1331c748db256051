#include <gtest/gtest.h>

#include "platform/colour_depth.h"
#include "screen_fixture.h"

namespace {

struct PutCase {
  PutMode mode;
  Colour source, destination, expected;
};

// The half-transparent row is the one with arithmetic: alpha 0x80 is 128, so red becomes 255 * 128
// / 255 = 0x80 and blue keeps 255 * 127 / 255 = 0x7F. Copy carries the source alpha over
// unchanged, whereas And and Or leave the destination opaque.
TEST_F(HeadlessScreen, PutImageModesCombineOnePixel) {
  const PutCase cases[] = {
      {PutMode::Copy, 0x80123456, 0xFF000000, 0x80123456},
      {PutMode::Transparent, TRANSPARENT_KEY, 0xFFABCDEF, 0xFFABCDEF},
      {PutMode::Transparent, 0xFFFF00FE, 0xFFABCDEF, 0xFFFF00FE},
      {PutMode::AlphaBlend, 0xFFFF0000, 0xFF0000FF, 0xFFFF0000},
      {PutMode::AlphaBlend, 0x00FF0000, 0xFF0000FF, 0xFF0000FF},
      {PutMode::AlphaBlend, 0x80FF0000, 0xFF0000FF, 0xFF80007F},
      {PutMode::And, 0xFFF0F0F0, 0xFF3C3C3C, 0xFF303030},
      {PutMode::Or, 0x00F00F00, 0xFF0000F0, 0xFFF00FF0},
  };
  for (const PutCase& c : cases) {
    Image target = CreateImage(1, 1, c.destination);
    Image source = CreateImage(1, 1, c.source);
    PutImage(&target, 0, 0, source, c.mode);
    EXPECT_EQ(target.At(0, 0), c.expected) << "mode " << static_cast<int>(c.mode) << std::hex
                                           << " source " << c.source;
  }
}

// Rows of every width up to 40 blend pixel by pixel as the mode says, in
// the patterns sprite rows have: all solid, all clear, solid or clear but for
// one pixel at either end, and mixed throughout.  Each row is put over a
// destination of its own, and the pixels right of it stay as they were.
TEST_F(HeadlessScreen, AlphaBlendOfEveryRowWidthIsThatOfItsPixels) {
  // Source over destination with the source's alpha, each channel rounded to nearest.
  auto one_pixel = [](Colour source, Colour destination) {
    const Colour a = source >> 24;
    auto mix = [a](Colour s, Colour d) { return (s * a + d * (255 - a) + 127) / 255; };
    Colour out = (a + ((destination >> 24) * (255 - a) + 127) / 255) << 24;
    for (int shift : {16, 8, 0}) out |= mix(source >> shift & 0xFF, destination >> shift & 0xFF) << shift;
    return out;
  };
  const auto pattern = [](int kind, int x, int width) -> Colour {
    const Colour rgb = 0x00102030u + 0x00070503u * static_cast<Colour>(x);
    const Colour alphas[] = {0x00, 0x01, 0x40, 0x80, 0xC3, 0xFE, 0xFF};
    switch (kind) {
      case 0: return 0xFF000000u | rgb;
      case 1: return rgb;
      case 2: return (x == width - 1 ? 0x80000000u : 0xFF000000u) | rgb;
      case 3: return (x == 0 ? 0x80000000u : 0x00000000u) | rgb;
      case 4: return (x == width - 1 ? 0x00000000u : 0xFF000000u) | rgb;
      default: return alphas[(x * 5 + kind) % 7] << 24 | rgb;
    }
  };
  for (int width = 1; width <= 40; ++width)
    for (int kind = 0; kind <= 6; ++kind) {
      Image source = CreateImage(width, 1);
      Image target = CreateImage(width + 8, 1);
      for (int x = 0; x < width + 8; ++x) {
        if (x < width) source.At(x, 0) = pattern(kind, x, width);
        target.At(x, 0) = (x % 3 == 0 ? 0x7F000000u : 0xFF000000u) | (0x00F0E0D0u - 0x00030507u * static_cast<Colour>(x));
      }
      const Image before = target;
      PutImage(&target, 0, 0, source, PutMode::AlphaBlend);
      for (int x = 0; x < width + 8; ++x) {
        const Colour expected = x < width ? one_pixel(source.At(x, 0), before.At(x, 0)) : before.At(x, 0);
        ASSERT_EQ(target.At(x, 0), expected) << "width " << width << ", pattern " << kind << ", pixel " << x;
      }
    }
}

TEST_F(HeadlessScreen, PutImageClipsAndTakesTheSourceRectangle) {
  Image source = CreateImage(4, 4, 0xFF000000);
  // Each pixel records its own position, y in the high digit and x in the low one, so 0x12 can
  // only have come from (2, 1).
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) source.At(x, y) = 0xFF000000 | (y << 4) | x;
  // Source x lands on x - 1 - 1 and source y on y - 1 + 1, so target (0, 1) shows source (2, 1)
  // and target (1, 2) shows source (3, 2).
  Image target = CreateImage(3, 3, 0xFFFFFFFF);
  // The rectangle (1,1)-(3,3) put at (-1, 1): its first column falls off the left.
  PutImage(&target, -1, 1, source, Rect{1, 1, 3, 3}, PutMode::Copy);
  EXPECT_EQ(target.At(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(target.At(0, 1), 0xFF000012u);
  EXPECT_EQ(target.At(1, 2), 0xFF000023u);
  EXPECT_EQ(target.At(2, 1), 0xFFFFFFFFu);  // the rectangle is only 2 wide after clipping
  // Entirely outside: nothing happens, nothing is touched out of bounds.
  PutImage(&target, 5, 5, source, PutMode::Copy);
  PutImage(&target, -10, -10, source, PutMode::Copy);
  EXPECT_EQ(target.At(2, 2), 0xFFFFFFFFu);
}

TEST_F(HeadlessScreen, CreateAndGrabImage) {
  Image fresh = CreateImage(2, 3);
  ASSERT_EQ(fresh.pixels.size(), 6u);
  for (Colour c : fresh.pixels) EXPECT_EQ(c, TRANSPARENT_KEY);
  FillBox(nullptr, 10, 10, 12, 12, 0xFF112233);
  Image grabbed;
  // Both corners are inclusive: 9 to 12 gives 4 pixels a side. The box began at 10, so the grabbed
  // (0, 0) is still the black screen and (1, 1) is the box's first pixel.
  GrabImage(nullptr, Rect{12, 12, 9, 9}, grabbed);  // corners in either order
  ASSERT_EQ(grabbed.width, 4);
  ASSERT_EQ(grabbed.height, 4);
  EXPECT_EQ(grabbed.At(0, 0), 0xFF000000u);
  EXPECT_EQ(grabbed.At(1, 1), 0xFF112233u);
  EXPECT_EQ(grabbed.At(3, 3), 0xFF112233u);
  GrabImage(nullptr, Rect{-1, 0, 0, 0}, grabbed);
  EXPECT_EQ(grabbed.At(0, 0), TRANSPARENT_KEY);  // outside the screen
}

TEST_F(LowColourScreen, ColoursAreReducedToWhatSixteenBitsHold) {
  EXPECT_EQ(GetScreenDepth(), 16);
  SetPixel(nullptr, 0, 0, 0xFF123456);
  EXPECT_EQ(GetPixel(nullptr, 0, 0), WidenFrom565(ReduceTo565(0xFF123456)));
  // 0x12 >> 3 = 2, 0x34 >> 2 = 13 and 0x56 >> 3 = 10, packed as 2 << 11 | 13 << 5 | 10 = 0x11AA.
  EXPECT_EQ(ReduceTo565(GetPixel(nullptr, 0, 0)), 0x11AA);
  EXPECT_EQ(ReduceTo565(0xFF1E1E32), ReduceTo565(WidenFrom565(ReduceTo565(0xFF1E1E32))));
  SetPixel(nullptr, 1, 0, 0xFFFFFFFF);
  EXPECT_EQ(GetPixel(nullptr, 1, 0), 0xFFFFFFFFu);
  EXPECT_EQ(CreateImage(1, 1).At(0, 0), TRANSPARENT_KEY);
}

TEST_F(LowColourScreen, TransparentSkipsWhatReducesToTheKeyAndAlphaBlendActsLikeIt) {
  Image source = CreateImage(3, 1, TRANSPARENT_KEY);
  source.At(1, 0) = 0xFFFC03FC;  // not the key in 32 bits, but 0xF81F in 5-6-5
  source.At(2, 0) = 0x10FF0000;  // nearly transparent red: no alpha at 16 bits
  for (PutMode mode : {PutMode::Transparent, PutMode::AlphaBlend}) {
    Image target = CreateImage(3, 1, 0xFF00FF00);
    PutImage(&target, 0, 0, source, mode);
    EXPECT_EQ(target.At(0, 0), 0xFF00FF00u);
    EXPECT_EQ(target.At(1, 0), 0xFF00FF00u);
    EXPECT_EQ(target.At(2, 0), 0xFFFF0000u);
  }
}

TEST_F(LowColourScreen, AndOrWorkOnSixteenBitValues) {
  Image target = CreateImage(1, 1, 0xFF0F0F0F);
  Image source = CreateImage(1, 1, 0xFFF0F0F0);
  PutImage(&target, 0, 0, source, PutMode::Or);
  // The operands reduce to 0x0861 and 0xF79E, which together set every one of the sixteen bits.
  EXPECT_EQ(ReduceTo565(target.At(0, 0)), ReduceTo565(0xFF0F0F0F) | ReduceTo565(0xFFF0F0F0));
  PutImage(&target, 0, 0, CreateImage(1, 1, 0xFF000000), PutMode::And);
  EXPECT_EQ(target.At(0, 0), 0xFF000000u);
}

}  // namespace

// The software rasterizer: no cracks between triangles that share an edge,
// the nearer surface wins whatever the order, geometry through the eye's
// plane is clipped instead of wrapping round, and the background fills only
// what is left.
#include <gtest/gtest.h>

#include "render3d/model_proportions.h"
#include "render3d/rasterizer.h"

namespace {

constexpr Colour RED = 0xFFFF0000, BLUE = 0xFF0000FF, GREY = 0xFF808080, BLACK = 0xFF000000;

int CountOf(const Image& image, Colour colour) {
  int n = 0;
  for (Colour p : image.pixels) n += p == colour;
  return n;
}

struct Canvas {
  Image image;
  RenderTarget target;
  Projection projection = MakeProjection(64, 48, 90);

  Canvas() {
    image.width = 64;
    image.height = 48;
    image.pixels.assign(64 * 48, BLACK);
    target.image = &image;
    ClearDepth(target);
  }
  // A quad facing the eye at depth z, x and y in camera units.
  void Quad(float x0, float y0, float x1, float y1, float z, Colour colour, FillMode mode = FillMode::Depth) {
    const Colour c[3] = {colour, colour, colour};
    DrawTriangle(target, projection, {Vec3{x0, y0, z}, Vec3{x1, y0, z}, Vec3{x1, y1, z}}, c, mode);
    DrawTriangle(target, projection, {Vec3{x0, y0, z}, Vec3{x1, y1, z}, Vec3{x0, y1, z}}, c, mode);
  }
  int Count(Colour colour) const { return CountOf(image, colour); }
};

TEST(Rasterizer, TwoTrianglesCoverTheScreenWithoutCracks) {
  Canvas canvas;
  canvas.Quad(-10, -10, 10, 10, 1, RED);
  EXPECT_EQ(canvas.Count(RED), 64 * 48);
}

TEST(Rasterizer, AQuadCoversThePixelsWhoseCentresItHolds) {
  Canvas canvas;
  // At z = 1 and a 90-degree field, one unit is 32 pixels: x 0..0.5 is columns 32..47.
  canvas.Quad(0, 0, 0.5f, 0.25f, 1, RED);
  EXPECT_EQ(canvas.Count(RED), 16 * 8);
  EXPECT_EQ(canvas.image.At(32, 23), RED);
  EXPECT_EQ(canvas.image.At(47, 16), RED);
  EXPECT_EQ(canvas.image.At(48, 16), BLACK);
  EXPECT_EQ(canvas.image.At(32, 24), BLACK);
}

TEST(Rasterizer, TheNearerSurfaceWinsInEitherOrder) {
  for (bool near_first : {true, false}) {
    Canvas canvas;
    if (near_first) canvas.Quad(-10, -10, 10, 10, 1, BLUE);
    canvas.Quad(-10, -10, 10, 10, 3, RED);
    if (!near_first) canvas.Quad(-10, -10, 10, 10, 1, BLUE);
    EXPECT_EQ(canvas.Count(BLUE), 64 * 48) << near_first;
  }
}

TEST(Rasterizer, OfTwoSurfacesAtOneDepthTheFirstDrawnStays) {
  // The track draws its ground first and lifts what lies on it: a tie must
  // keep the first, so that nothing drawn later at the same depth flickers in.
  Canvas canvas;
  canvas.Quad(-10, -10, 10, 10, 2, RED);
  canvas.Quad(-10, -10, 10, 10, 2, BLUE);
  EXPECT_EQ(canvas.Count(RED), 64 * 48);
}

TEST(Rasterizer, ARoadLiftedOffTheGroundWinsEvenFarAway) {
  // Ground seen at a slant from the overview's height, a road a hair above it
  // drawn afterwards: at every distance up to the far side of a track the
  // depths keep the two apart.
  Image image;
  image.width = 256;
  image.height = 192;
  image.pixels.assign(256 * 192, BLACK);
  RenderTarget target;
  target.image = &image;
  ClearDepth(target);
  const Projection projection = MakeProjection(256, 192, 70);
  const Vec3 eye{0, 40, 30};
  const Vec3 forward = Normalized(Vec3{0, -40, -60}), right{1, 0, 0}, up = Cross(right, forward);
  const auto view = [&](Vec3 p) {
    const Vec3 d = p - eye;
    return Vec3{Dot(d, right), Dot(d, up), Dot(d, forward)};
  };
  const auto quad = [&](float y, Colour colour) {
    const Colour c[3] = {colour, colour, colour};
    DrawTriangle(target, projection, {view({-40, y, -40}), view({40, y, -40}), view({40, y, 40})}, c, FillMode::Depth);
    DrawTriangle(target, projection, {view({-40, y, -40}), view({40, y, 40}), view({-40, y, 40})}, c, FillMode::Depth);
  };
  quad(0, GREY);
  quad(ROAD_LIFT, BLUE);
  EXPECT_EQ(CountOf(image, GREY), 0);
  EXPECT_GT(CountOf(image, BLUE), 256 * 192 / 3);
}

TEST(Rasterizer, GeometryReachingBehindTheEyeIsClippedAtTheNearPlane) {
  Canvas canvas;
  // A floor under the eye running from behind it far ahead: it fills the
  // lower half of the picture and nothing of the upper half.
  const Colour c[3] = {GREY, GREY, GREY};
  DrawTriangle(canvas.target, canvas.projection, {Vec3{-50, -1, -5}, Vec3{50, -1, -5}, Vec3{50, -1, 100}}, c,
               FillMode::Depth);
  DrawTriangle(canvas.target, canvas.projection, {Vec3{-50, -1, -5}, Vec3{50, -1, 100}, Vec3{-50, -1, 100}}, c,
               FillMode::Depth);
  for (int x = 0; x < 64; ++x) {
    EXPECT_EQ(canvas.image.At(x, 47), GREY) << x;
    EXPECT_EQ(canvas.image.At(x, 20), BLACK) << x;
  }
  // Wholly behind the eye: nothing.
  Canvas behind;
  behind.Quad(-1, -1, 1, 1, -2, RED);
  EXPECT_EQ(behind.Count(RED), 0);
}

TEST(Rasterizer, TheBackgroundFillsOnlyWhatNothingCovers) {
  Canvas canvas;
  canvas.Quad(0, -10, 10, 10, 2, BLUE);
  canvas.Quad(-5000, -5000, 5000, 5000, 500, RED, FillMode::Background);
  EXPECT_EQ(canvas.Count(BLUE), 32 * 48);
  EXPECT_EQ(canvas.Count(RED), 32 * 48);
  EXPECT_EQ(canvas.image.At(0, 0), RED);
  EXPECT_EQ(canvas.image.At(63, 0), BLUE);
}

}  // namespace

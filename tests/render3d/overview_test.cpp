// The overview frames the box around the track's elements: a small track in
// a corner of the grid fills the picture as a track over the whole grid does,
// and nothing of either is cut off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/editor_state.h"
#include "render3d/overview.h"
#include "render3d/scene_drawing.h"
#include "render3d/track_scene.h"
#include "test_support.h"

namespace {

constexpr std::uint8_t STRAIGHT_ROAD = 0x04;
constexpr float ASPECT = 4.0f / 3;

TEST(Overview, FramesTheBoxAroundTheElementsWhereverTheyStand) {
  const TileCatalog catalog = LoadTileCatalog(BuiltHomeDirectory());
  const PieceShapes shapes = LoadPieceShapes(BuiltHomeDirectory());
  const PieceModels models = BuildPieceModels(catalog, shapes, DefaultModelPalette());
  const struct {
    const char* what;
    std::vector<Cell> roads;
    float fill;  // of the picture's width or height, at least (a tiny track is framed as six cells)
  } cases[] = {
      {"one road in the north-west corner", {{3, 3}}, 0.08f},
      {"a short row in the south-east", {{24, 27}, {25, 27}, {26, 27}, {27, 27}}, 0.3f},
      {"roads in opposite corners", {{1, 1}, {30, 30}}, 0.75f},
  };
  const float tan_x = std::tan(VIEW_FIELD_DEGREES * PI / 360), tan_y = tan_x / ASPECT;
  for (const auto& c : cases) {
    TrackGrid grid;
    for (const Cell& cell : c.roads) grid.At(cell.x, cell.y).track = STRAIGHT_ROAD;
    const TrackScene scene = BuildTrackScene(grid, catalog, models, DefaultModelPalette());
    const Camera camera = OrbitCamera(OverviewOrbit(scene, ASPECT));
    // Where the corners of the elements' box fall, in fractions of the
    // picture's half-width and half-height from its middle.
    float left = 1, right = -1, top = -1, bottom = 1;
    for (int i = 0; i < 8; ++i) {
      const Vec3 corner{(i & 1) ? scene.pieces_high.x : scene.pieces_low.x, (i & 2) ? scene.pieces_high.y : scene.pieces_low.y,
                        (i & 4) ? scene.pieces_high.z : scene.pieces_low.z};
      const Vec3 v = camera.ToView(corner);
      ASSERT_GT(v.z, 0) << c.what;
      const float x = v.x / (v.z * tan_x), y = v.y / (v.z * tan_y);
      left = std::min(left, x), right = std::max(right, x), top = std::max(top, y), bottom = std::min(bottom, y);
    }
    EXPECT_GE(left, -1) << c.what;
    EXPECT_LE(right, 1) << c.what;
    EXPECT_GE(bottom, -1) << c.what;
    EXPECT_LE(top, 1) << c.what;
    // In the middle of the picture, filling it one way or the other.
    EXPECT_LT(std::fabs(left + right), 0.3f) << c.what;
    EXPECT_LT(std::fabs(top + bottom), 0.5f) << c.what;
    EXPECT_GT(std::max(right - left, top - bottom) / 2, c.fill) << c.what;
  }
}

}  // namespace

// The light on the models: a quad takes one shade even when it is twisted
// (the bands of loops, corkscrews and pipes), and a face of a solid turned
// away from the sun is darker than one lit by it, whichever way round its
// corners run.
#include <gtest/gtest.h>

#include "render3d/track_scene.h"
#include "test_support.h"

namespace {

constexpr std::uint8_t STRAIGHT_ROAD = 0x04;
constexpr Colour GREY = 0xFF808080;

int Brightness(Colour c) { return static_cast<int>(((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF)); }

// The scene of a grid holding one element whose model is `mesh`.
TrackScene SceneOf(const ModelMesh& mesh) {
  static const TileCatalog catalog = LoadTileCatalog(BuiltHomeDirectory());
  static PieceModels models;
  models[STRAIGHT_ROAD].mesh = mesh;
  TrackGrid grid;
  grid.At(10, 10).track = STRAIGHT_ROAD;
  return BuildTrackScene(grid, catalog, models, DefaultModelPalette());
}

std::vector<Colour> ElementColours(const TrackScene& scene) {
  std::vector<Colour> colours;
  for (const SceneTriangle& t : scene.triangles)
    if (t.cell >= 0) colours.push_back(t.colour);
  return colours;
}

TEST(Shading, ATwistedQuadTakesOneShade) {
  // One corner raised: the quad's two triangles lean different ways.
  for (const Vec3 outward : {Vec3{0, 1, 0}, Vec3{}}) {
    ModelMesh mesh;
    mesh.Quad({0, 0, 0}, {1, 0, 0}, {1, 0.6f, 1}, {0, 0, 1}, GREY, true, outward);
    const std::vector<Colour> colours = ElementColours(SceneOf(mesh));
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_EQ(colours[0], colours[1]);
  }
}

TEST(Shading, AFaceTurnedFromTheSunIsDarkerWhicheverWayItsCornersRun) {
  // The sun stands in the north-west: a wall facing north-west against one
  // facing south-east, each with its corners in both orders.
  const Vec3 north_west{-1, 0, -1}, south_east{1, 0, 1};
  for (bool reversed : {false, true}) {
    const auto wall = [&](Vec3 facing) {
      ModelMesh mesh;
      const Vec3 along{facing.z, 0, -facing.x}, base = Vec3{0.5f, 0, 0.5f} + facing * 0.2f;
      Vec3 a = base - along * 0.2f, b = base + along * 0.2f, c = b + Vec3{0, 0.3f, 0}, d = a + Vec3{0, 0.3f, 0};
      if (reversed) std::swap(a, b), std::swap(c, d);
      mesh.Quad(a, b, c, d, GREY, false, facing);
      return ElementColours(SceneOf(mesh)).at(0);
    };
    EXPECT_GT(Brightness(wall(north_west)), Brightness(wall(south_east)) + 60) << reversed;
  }
}

}  // namespace

// The sky and the ground beyond the grid: the ground continues the terrain
// of the grid's edge without a step in colour (no carpet floating on another
// ground), takes the edge's own terrain on each side, leaves what the track
// covers alone, and leaves the depth buffer empty for the next frame.
#include <gtest/gtest.h>

#include <cstdlib>

#include "render3d/model_colours.h"
#include "render3d/scene_drawing.h"
#include "render3d/track_scene.h"

namespace {

constexpr int WIDTH = 160, HEIGHT = 120;

int ChannelDifference(Colour a, Colour b) {
  int most = 0;
  for (int shift : {0, 8, 16}) most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  return most;
}

struct Frame {
  TileCatalog catalog;
  PieceModels models;
  TrackScene scene;
  Image image;
  RenderTarget target;

  explicit Frame(const TrackGrid& grid) {
    scene = BuildTrackScene(grid, catalog, models, DefaultModelPalette());
    image.width = WIDTH;
    image.height = HEIGHT;
    image.pixels.assign(WIDTH * HEIGHT, 0);
    target.image = &image;
  }
  void Draw(const Camera& camera) { DrawTrackScene(target, camera, scene); }
};

// Grass everywhere, the last column of the grid water.
TrackGrid GrassWithWaterInTheEast() {
  TrackGrid grid;
  for (int y = 1; y <= GRID_SIZE; ++y) grid.At(GRID_SIZE, y).terrain = 1;
  grid.background = 4;
  return grid;
}

TEST(SkyAndGround, TheGroundBeyondTheSouthEdgeContinuesTheGrassWithoutAStep) {
  Frame frame(GrassWithWaterInTheEast());
  // Above the middle of the grid near its south edge, looking south and down
  // so steeply that the horizon stays above the picture: the edge crosses it.
  frame.Draw(YawPitchCamera(Vec3{15, 3, 27}, PI, 0.5f));
  // The columns over the grass (the water of the east lies to the left), the
  // rows nearer than the far haze, which changes quickly towards the horizon.
  for (int x = 50; x < WIDTH; x += 20)
    for (int y = 10; y < HEIGHT; ++y)
      EXPECT_LE(ChannelDifference(frame.image.At(x, y - 1), frame.image.At(x, y)), 3)
          << "column " << x << " row " << y << ": " << std::hex << frame.image.At(x, y - 1) << " over "
          << frame.image.At(x, y);
}

TEST(SkyAndGround, EachSideOfTheGroundBeyondTakesTheTerrainOfItsEdge) {
  Frame frame(GrassWithWaterInTheEast());
  const auto lower_middle = [&] { return frame.image.At(WIDTH / 2, HEIGHT * 3 / 4); };
  // From above the grid's east edge, looking east: water beyond.
  frame.Draw(YawPitchCamera(Vec3{31, 2, 15}, PI / 2, 0.4f));
  const Colour east = lower_middle();
  EXPECT_GT(east & 0xFF, (east >> 8) & 0xFF) << std::hex << east;
  // From above the south edge, looking south: grass beyond.
  frame.Draw(YawPitchCamera(Vec3{15, 2, 31}, PI, 0.4f));
  const Colour south = lower_middle();
  EXPECT_GT((south >> 8) & 0xFF, south & 0xFF) << std::hex << south;
  EXPECT_GT((south >> 8) & 0xFF, (south >> 16) & 0xFF) << std::hex << south;
}

TEST(SkyAndGround, WhatTheTrackCoversIsKeptAndTheNextFrameStartsEmpty) {
  Frame frame(GrassWithWaterInTheEast());
  // A red wall standing in the way, then the same frame again: a depth
  // buffer left full would hide the second frame's wall behind the first.
  frame.scene.triangles.push_back(SceneTriangle{{{14, 0, 20}, {16, 0, 20}, {16, 2, 20}}, 0xFFFF0000});
  frame.scene.triangles.push_back(SceneTriangle{{{14, 0, 20}, {16, 2, 20}, {14, 2, 20}}, 0xFFFF0000});
  const Camera camera = YawPitchCamera(Vec3{15, 1, 28}, 0, 0);
  frame.Draw(camera);
  const Image first = frame.image;
  frame.image.pixels.assign(WIDTH * HEIGHT, 0);
  frame.Draw(camera);
  EXPECT_EQ(frame.image.pixels, first.pixels);
  int red = 0;
  for (Colour c : first.pixels) red += ChannelDifference(c, 0xFFFF0000) < 40;
  EXPECT_GT(red, 100);
  for (float d : frame.target.depth) ASSERT_EQ(d, 0.0f);
}

}  // namespace

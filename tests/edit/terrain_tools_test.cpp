#include "edit/terrain_tools.h"

#include <gtest/gtest.h>

namespace {

struct Expect {
  int x, y;
  int terrain;
};

void ExpectTerrain(const TrackGrid& grid, std::initializer_list<Expect> cells, const char* what) {
  for (const Expect& e : cells) EXPECT_EQ(grid.At(e.x, e.y).terrain, e.terrain) << what << " at " << e.x << "," << e.y;
}

TEST(MountainTools, OnePointHillAndBack) {
  TrackGrid grid;
  RaiseMountain(grid, 10, 10);
  ExpectTerrain(grid, {{10, 10, 13}, {11, 10, 12}, {10, 11, 14}, {11, 11, 11}}, "raised");
  LowerMountain(grid, 10, 10);
  EXPECT_EQ(grid, TrackGrid{});
}

TEST(MountainTools, OppositeCornersBecomePlateau) {
  TrackGrid grid;
  RaiseMountain(grid, 10, 10);
  RaiseMountain(grid, 11, 11);
  EXPECT_EQ(grid.At(11, 11).terrain, 6);
  // The spread raised the points (10, 11) and (11, 10) too: the 3 x 3 block
  // around the plateau is a consistent hill.
  ExpectTerrain(grid,
                {{10, 10, 13}, {11, 10, 9}, {12, 10, 12}, {10, 11, 10}, {12, 11, 8}, {10, 12, 14}, {11, 12, 7},
                 {12, 12, 11}},
                "diagonal");
  // Lowering the plateau's four points takes the whole hill away again.
  for (int y = 10; y <= 11; ++y)
    for (int x = 10; x <= 11; ++x) LowerMountain(grid, x, y);
  EXPECT_EQ(grid, TrackGrid{});
}

TEST(MountainTools, CornersOfTheGrid) {
  TrackGrid grid;
  RaiseMountain(grid, 0, 0);
  EXPECT_EQ(grid.At(1, 1).terrain, 11);
  RaiseMountain(grid, 30, 30);
  EXPECT_EQ(grid.At(30, 30).terrain, 13);
  grid.At(1, 1).terrain = 0;
  grid.At(30, 30).terrain = 0;
  EXPECT_EQ(grid, TrackGrid{});
}

TEST(MountainTools, LargeMountainNeedsNoDeepCallStack) {
  // Raising every other corner point leaves each cell with two opposite raised
  // corners, so the spread raises all the others: the whole grid becomes one
  // plateau, worked off a list rather than the call stack.
  TrackGrid grid;
  for (int y = 0; y <= 30; ++y)
    for (int x = (y % 2); x <= 30; x += 2) RaiseMountain(grid, x, y);
  for (int y = 1; y <= 30; ++y)
    for (int x = 1; x <= 30; ++x) EXPECT_EQ(grid.At(x, y).terrain, 6) << x << "," << y;
  for (int y = 0; y <= 30; ++y)
    for (int x = 0; x <= 30; ++x) LowerMountain(grid, x, y);
  EXPECT_EQ(grid, TrackGrid{});
}

TEST(WaterTools, HalvesAndDiamond) {
  TrackGrid grid;
  AddWater(grid, 3, 3);
  EXPECT_EQ(grid.At(4, 4).terrain, 5);
  AddWater(grid, 4, 4);
  EXPECT_EQ(grid.At(4, 4).terrain, 1);

  TrackGrid sea;
  for (int y = 1; y <= 30; ++y)
    for (int x = 1; x <= 30; ++x) sea.At(x, y).terrain = 1;
  RemoveWater(sea, 3, 3);
  ExpectTerrain(sea, {{4, 4, 3}, {3, 3, 5}, {3, 4, 2}, {4, 3, 4}}, "diamond");
  // Mountains are not water tools' business, and the other way round.
  TrackGrid hill;
  hill.At(5, 5).terrain = 13;
  AddWater(hill, 5, 5);
  RemoveWater(hill, 5, 5);
  EXPECT_EQ(hill.At(5, 5).terrain, 13);
  TrackGrid pond;
  pond.At(5, 5).terrain = 3;
  LowerMountain(pond, 5, 5);
  EXPECT_EQ(pond.At(5, 5).terrain, 3);
  RaiseMountain(pond, 5, 5);
  EXPECT_EQ(pond.At(5, 5).terrain, 13);
  // Codes past the table are left alone.
  TrackGrid odd;
  odd.At(2, 2).terrain = 25;
  RaiseMountain(odd, 1, 1);
  AddWater(odd, 1, 1);
  EXPECT_EQ(odd.At(2, 2).terrain, 25);
}

}  // namespace

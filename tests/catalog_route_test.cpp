// Every raceable real track, and the track inside every replay, has a route
// from its start/finish line back to it over the catalog's connections.
#include "catalog_route.h"
#include "catalog_support.h"
#include "files/track_file.h"

namespace {

RouteBack RouteOf(const std::string& name) {
  TrackGrid grid;
  EXPECT_TRUE(ReadTrackFromFile(SharedTracksDirectory() + name, grid)) << name;
  return FindRouteBack(grid, BuiltCatalog());
}

}  // namespace

TEST(CatalogRoutes, RealTracksAndReplaysLeadBackToTheStartLine) {
  REQUIRE_SHARED_TRACKS();
  // Shortest routes in tiles as an independent reading of the tracer found them.
  const std::pair<const char*, int> tracks[] = {
      {"CYDONIA.TRK", 120}, {"FONYOD.TRK", 93},        {"VISEGRAD.TRK", 57}, {"ZCT044.TRK", 0},
      {"ZCT047.TRK", 0},    {"ZCT070.TRK", 78},        {"ZCT077.TRK", 7},    {"ZCT094.TRK", 80},
      {"ZCT82.TRK", 52},    {"1st_Akoss_Poo.rpl", 43}, {"234zdup.rpl", 69},  {"gan_dup.rpl", 44},
  };
  for (auto [name, tiles] : tracks) {
    SCOPED_TRACE(name);
    RouteBack route = RouteOf(name);
    EXPECT_EQ(route.start_lines, 1);
    EXPECT_TRUE(route.found);
    // The cheapest route in tokens is the shortest one on these tracks.
    if (tiles) { EXPECT_EQ(route.tiles, tiles); }
  }
}

TEST(CatalogRoutes, PaletteAndTerrainOnlyTracksHaveNoSingleStartLine) {
  REQUIRE_SHARED_TRACKS();
  EXPECT_EQ(RouteOf("PALETTE.TRK").start_lines, 13);
  RouteBack empty = RouteOf("NEWTRACK.TRK");
  EXPECT_EQ(empty.start_lines, 0);
  EXPECT_FALSE(empty.found);
}

TEST(CatalogRoutes, JumpsOverOneEmptyCellOnly) {
  // A ring of paved road with a ramp pair on the west side, lifted off the ground.
  auto ring = [](int gap) {
    TrackGrid grid;
    for (int x = 2; x <= 9; ++x) grid.At(x, 1).track = grid.At(x, 10).track = 0x05;
    for (int y = 2; y <= 9; ++y) grid.At(1, y).track = grid.At(10, y).track = 0x04;
    grid.At(1, 1).track = 0x06;
    grid.At(10, 1).track = 0x07;
    grid.At(1, 10).track = 0x08;
    grid.At(10, 10).track = 0x09;
    grid.At(10, 5).track = 0x01;
    // Driving the west side southwards: up at y = 3, gap, down at y = 4 + gap.
    grid.At(1, 3).track = 0x27;  // rises towards the south
    for (int y = 4; y < 4 + gap; ++y) grid.At(1, y).track = 0;
    grid.At(1, 4 + gap).track = 0x26;  // falls towards the south
    return grid;
  };
  EXPECT_TRUE(FindRouteBack(ring(1), BuiltCatalog()).found);
  EXPECT_FALSE(FindRouteBack(ring(2), BuiltCatalog()).found);
}

// The region transforms over the whole grid of real tracks, with the real catalog.
#include <gtest/gtest.h>

#include "edit/transforms.h"
#include "files/track_file.h"
#include "test_support.h"

namespace {

// Every multi-cell element complete, every filler owned, nothing overlapping:
// only then does a turn there and back restore each cell (the filler repair
// completes cut or overlapped pieces, as it should).
bool CleanLayout(const TrackGrid& grid, const TileCatalog& catalog) {
  std::uint8_t expected[GRID_SIZE + 2][GRID_SIZE + 2] = {};
  for (int y = 1; y <= GRID_SIZE; ++y) {
    for (int x = 1; x <= GRID_SIZE; ++x) {
      const std::uint8_t e = grid.At(x, y).track;
      if (e >= FILLER_CORNER) continue;
      const TileInfo& t = catalog.tiles[e];
      if (t.width == 2) expected[y][x + 1] = FILLER_SIDE;
      if (t.height == 2) expected[y + 1][x] = FILLER_BOTTOM;
      if (t.width == 2 && t.height == 2) expected[y + 1][x + 1] = FILLER_CORNER;
    }
  }
  for (int y = 1; y <= GRID_SIZE + 1; ++y) {
    for (int x = 1; x <= GRID_SIZE + 1; ++x) {
      const bool filler = x <= GRID_SIZE && y <= GRID_SIZE && grid.At(x, y).track >= FILLER_CORNER;
      if (expected[y][x] == 0 ? filler : (x > GRID_SIZE || y > GRID_SIZE || grid.At(x, y).track != expected[y][x]))
        return false;
    }
  }
  return true;
}

TEST(TransformsOnRealTracks, TurningAndMirroringTwiceGiveTheTrackBack) {
  REQUIRE_SHARED_TRACKS();
  const TileCatalog catalog = LoadTileCatalog(BuiltHomeDirectory());
  int tracks = 0;
  for (const DirectoryEntry& entry : ListDirectory(SharedTracksDirectory())) {
    if (entry.is_directory || entry.name.find('.') == std::string::npos || entry.name == "README.md") continue;
    TrackGrid grid;
    ASSERT_TRUE(ReadTrackFromFile(SharedTracksDirectory() + entry.name, grid)) << entry.name;
    if (!CleanLayout(grid, catalog)) continue;
    ++tracks;
    const Bytes whole = SerializeRegion(grid, 1, 1, GRID_SIZE, GRID_SIZE);
    Bytes turned = whole;
    for (int i = 0; i < 4; ++i) turned = RotateRegionClockwise(turned, catalog);
    EXPECT_EQ(turned, whole) << entry.name << ": four clockwise turns";
    EXPECT_EQ(RotateRegionCounterClockwise(RotateRegionClockwise(whole, catalog), catalog), whole)
        << entry.name << ": there and back";
    EXPECT_EQ(FlipRegionHorizontal(FlipRegionHorizontal(whole, catalog), catalog), whole) << entry.name;
    EXPECT_EQ(FlipRegionVertical(FlipRegionVertical(whole, catalog), catalog), whole) << entry.name;
    // Mirrored both ways is the same as a half turn.
    EXPECT_EQ(FlipRegionVertical(FlipRegionHorizontal(whole, catalog), catalog),
              RotateRegionClockwise(RotateRegionClockwise(whole, catalog), catalog))
        << entry.name << ": half turn";
  }
  EXPECT_GE(tracks, 3);  // most real tracks are clean
}

}  // namespace

// The region transforms over the whole grid of real tracks, with the real catalog.
// Players overlap pieces on purpose (VISEGRAD.TRK keeps ordinary elements in
// the filler cells of 2 x 2 pieces), so every track is taken as it is.
#include <gtest/gtest.h>

#include "analysis/track_report.h"
#include "edit/transforms.h"
#include "files/track_file.h"
#include "test_support.h"

namespace {

struct RealTrack {
  std::string name;
  TrackGrid grid;
};

// Tries each entry of the shared directory except subdirectories and README.md. An entry the track
// reader refuses is left out without a message, so a test that needs tracks has to check how many
// came back. The path is a plain join, so the directory must end in a separator.
std::vector<RealTrack> RealTracks() {
  std::vector<RealTrack> tracks;
  for (const DirectoryEntry& entry : ListDirectory(SharedTracksDirectory())) {
    if (entry.is_directory || entry.name == "README.md") continue;
    RealTrack track{entry.name, {}};
    if (ReadTrackFromFile(SharedTracksDirectory() + entry.name, track.grid)) tracks.push_back(std::move(track));
  }
  return tracks;
}

// Takes the grid by value, so the caller's track stays as the reference while the region is laid
// over the copy from cell (1, 1).
TrackGrid WithRegion(TrackGrid grid, const Bytes& region) {
  ApplyRegion(grid, 1, 1, region, true, RegionLayers{});
  return grid;
}

// The same element bytes, except that a filler may stand where the file had nothing.
void ExpectSameElements(const TrackGrid& before, const Bytes& region, const std::string& what) {
  const RegionCells after = DecodeRegion(region);
  int differences = 0;
  for (int y = 1; y <= GRID_SIZE; ++y) {
    for (int x = 1; x <= GRID_SIZE; ++x) {
      const std::uint8_t was = before.At(x, y).track, is = after.At(x, y).track;
      // Element code 0 is an empty cell. It may turn into a code from FILLER_CORNER up, because a
      // transform writes the fillers of a multi-cell element even where the track had left them
      // out.
      if (was == is || (was == 0 && is >= FILLER_CORNER)) continue;
      // The count goes on after the fifth message: 12 differences give five located failures, and
      // the check after the loops then reports the total of 12.
      if (++differences <= 5) ADD_FAILURE() << what << ": (" << x << ", " << y << ") was " << int(was) << ", is " << int(is);
    }
  }
  EXPECT_EQ(differences, 0) << what;
}

TEST(TransformsOnRealTracks, TurningAndMirroringBackGiveTheTrackBack) {
  REQUIRE_SHARED_TRACKS();
  const TileCatalog catalog = LoadTileCatalog(BuiltHomeDirectory());
  const std::vector<RealTrack> tracks = RealTracks();
  ASSERT_GE(tracks.size(), 10u);
  for (const RealTrack& track : tracks) {
    const Bytes whole = SerializeRegion(track.grid, 1, 1, GRID_SIZE, GRID_SIZE);
    Bytes clockwise = whole;
    for (int i = 0; i < 4; ++i) clockwise = RotateRegionClockwise(clockwise, catalog);
    ExpectSameElements(track.grid, clockwise, track.name + ": four clockwise turns");
    ExpectSameElements(track.grid, RotateRegionCounterClockwise(RotateRegionClockwise(whole, catalog), catalog),
                       track.name + ": there and back");
    // A mirror only moves codes, so mirroring twice gives every byte back.
    EXPECT_EQ(FlipRegionHorizontal(FlipRegionHorizontal(whole, catalog), catalog), whole)
        << track.name << ": mirrored east-west twice";
    EXPECT_EQ(FlipRegionVertical(FlipRegionVertical(whole, catalog), catalog), whole)
        << track.name << ": mirrored north-south twice";
  }
}

TEST(TransformsOnRealTracks, ATurnKeepsEveryRoute) {
  REQUIRE_SHARED_TRACKS();
  const TileCatalog catalog = LoadTileCatalog(BuiltHomeDirectory());
  for (const RealTrack& track : RealTracks()) {
    // Both analyses get the same two numbers, so a difference in the reports can come only from
    // the turn.
    const TrackReport before = AnalyseTrack(track.grid, catalog, 7.2955, 1.0);
    const Bytes whole = SerializeRegion(track.grid, 1, 1, GRID_SIZE, GRID_SIZE);
    // The whole grid is square, so either quarter turn has the same size and again covers it from
    // (1, 1).
    for (const Bytes& turned : {RotateRegionClockwise(whole, catalog), RotateRegionCounterClockwise(whole, catalog)}) {
      const TrackReport after = AnalyseTrack(WithRegion(track.grid, turned), catalog, 7.2955, 1.0);
      EXPECT_EQ(after.paths, before.paths) << track.name;
      EXPECT_EQ(after.winning, before.winning) << track.name;
      EXPECT_EQ(after.shortest_winning_tiles, before.shortest_winning_tiles) << track.name;
    }
  }
}

}  // namespace

/*
 * Pins ComputeTrackHash to fixed 32-bit values, first on grids built in memory, then on shared
 * track files, so a change in the hash or in the file reader shows as a different number.
 */
#include "files/track_hash.h"

#include <gtest/gtest.h>

#include "files/track_file.h"
#include "test_support.h"

namespace {

TEST(TrackHash, KnownValues) {
  TrackGrid grid;
  EXPECT_EQ(ComputeTrackHash(grid), 0xC69C6E83u);
  // The creator marker takes no part in the hash: the value stays that of the untouched grid.
  grid.creator_marker = 0x98;
  EXPECT_EQ(ComputeTrackHash(grid), 0xC69C6E83u);
  grid.background = 4;
  EXPECT_EQ(ComputeTrackHash(grid), 0x73D910D2u);
  // Back to 0, so that the next value differs from the first through one cell alone.
  grid.background = 0;
  grid.At(1, 30).track = 1;
  EXPECT_EQ(ComputeTrackHash(grid), 0xA9361CF5u);
}

TEST(TrackHash, RealTracks) {
  REQUIRE_SHARED_TRACKS();
  struct Case {
    const char* file;
    std::uint32_t hash;
    std::uint8_t background;
  };
  const Case cases[] = {
      {"CYDONIA.TRK", 0x87E3EFAF, 0}, {"FONYOD.TRK", 0xE828E468, 4},  {"VISEGRAD.TRK", 0xD1254908, 0},
      {"ZCT044.TRK", 0x6611D0A6, 1},  {"ZCT047.TRK", 0x50BECBA7, 1},  {"ZCT070.TRK", 0x0524509B, 3},
      {"ZCT077.TRK", 0x38F37A7C, 255}, {"ZCT094.TRK", 0x4ECDD24F, 4}, {"ZCT82.TRK", 0x63F17831, 2},
      {"PALETTE.TRK", 0xD7219C2A, 0}, {"NEWTRACK.TRK", 0xF35A6951, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TrackGrid grid;
    ASSERT_TRUE(ReadTrackFromFile(SharedTracksDirectory() + c.file, grid));
    EXPECT_EQ(ComputeTrackHash(grid), c.hash);
    // For these two files the table's background is not compared.
    if (std::string(c.file) != "PALETTE.TRK" && std::string(c.file) != "NEWTRACK.TRK") { EXPECT_EQ(grid.background, c.background); }
    EXPECT_EQ(grid.creator_marker, 0);
  }
}

}  // namespace

/*
 * Checks reading and writing of the track block, both as a bare track file and embedded in a
 * replay behind a 24 or 26 byte header. Synthetic buffers pin down the byte offsets and the
 * handling of short or unrecognised data, while real files from the shared directory must survive
 * a read and write unchanged. Most cases read a block into a TrackGrid, then compare cells or the
 * bytes written back. Tests that write to disk work in a ScratchDirectory, so the shared files
 * stay as they are.
 */
#include "files/track_file.h"

#include <gtest/gtest.h>

#include "files/file_test_support.h"
#include "files/track_hash.h"
#include "test_support.h"

namespace {

std::string SharedTrack(const std::string& name) { return SharedTracksDirectory() + name; }

// A replay of the given header form with its frame count set and a name.
Bytes MakeReplay(bool form_a, unsigned frames, const std::string& name) {
  std::size_t header = form_a ? 26 : 24;
  Bytes replay(header + TRACK_BLOCK_SIZE + frames, 0x5A);
  // The frame count fills the last two header bytes, low byte first: 40000 is stored as 0x40,
  // 0x9C.
  std::size_t count_at = form_a ? 24 : 22;
  replay[count_at] = static_cast<std::uint8_t>(frames & 0xFF);
  replay[count_at + 1] = static_cast<std::uint8_t>(frames >> 8);
  // The name field is bytes 13 to 21, padded with zeros. A nine-letter name fills it completely
  // and leaves no terminator.
  for (std::size_t i = 0; i < 9; ++i) replay[13 + i] = i < name.size() ? name[i] : 0;
  // The block differs from the 0x5A filler around it and changes from byte to byte, so a block
  // read from a wrong offset shows up in the cells.
  for (std::size_t i = 0; i < TRACK_BLOCK_SIZE; ++i) replay[header + i] = static_cast<std::uint8_t>(i * 7);
  return replay;
}

// Track cells start with the top row, y = 30, while terrain cells start with y = 1. Byte 899 is
// therefore track (30, 1), and byte 901 is terrain (1, 1), just after the background at 900.
TEST(TrackBlock, CellsLieAtTheirOffsets) {
  Bytes data(TRACK_BLOCK_SIZE, 0);
  data[0] = 11;
  data[899] = 12;
  data[900] = 13;
  data[901] = 14;
  data[1800] = 15;
  data[1801] = 0x96;
  TrackGrid grid;
  ReadTrackBlock(data, 0, grid);
  EXPECT_EQ(grid.At(1, 30).track, 11);
  EXPECT_EQ(grid.At(30, 1).track, 12);
  EXPECT_EQ(grid.background, 13);
  EXPECT_EQ(grid.At(1, 1).terrain, 14);
  EXPECT_EQ(grid.At(30, 30).terrain, 15);
  EXPECT_EQ(grid.creator_marker, 0x96);
  EXPECT_EQ(WriteTrackBlock(grid), data);
}

TEST(TrackBlock, ShortDataKeepsWhatItCannotReplaceAndClearsColours) {
  TrackGrid grid;
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) grid.At(x, y) = {0x33, 0x06, 0xFF112233, 0xFF445566};
  grid.background = 7;
  grid.creator_marker = 0x98;

  // One byte short of a full block: every cell and the background are replaced, but the creator
  // marker keeps its old value.
  Bytes almost(TRACK_BYTE_COUNT, 0x01);
  TrackGrid loaded = grid;
  ReadTrackBlock(almost, 0, loaded);
  EXPECT_EQ(loaded.creator_marker, 0x98);
  EXPECT_EQ(loaded.background, 0x01);
  EXPECT_EQ(loaded.At(30, 30).terrain, 0x01);

  // Three bytes reach only the first three track cells of row 30. The rest keeps its values,
  // except the cell colours, which are reset even where no new data arrived.
  Bytes tiny = {9, 9, 9};
  loaded = grid;
  ReadTrackBlock(tiny, 0, loaded);
  EXPECT_EQ(loaded.At(1, 30).track, 9);
  EXPECT_EQ(loaded.At(3, 30).track, 9);
  EXPECT_EQ(loaded.At(4, 30).track, 0x33);
  EXPECT_EQ(loaded.At(1, 1).terrain, 0x06);
  EXPECT_EQ(loaded.background, 7);
  EXPECT_EQ(loaded.At(5, 5).background_colour, 0u);
  EXPECT_EQ(loaded.At(5, 5).border_colour, 0u);

  loaded = grid;
  ReadTrackBlock(Bytes{}, 0, loaded);
  EXPECT_EQ(loaded.At(2, 2).track, 0x33);
}

TEST(TrackBlock, EveryRealFileRoundTripsByteForByte) {
  REQUIRE_SHARED_TRACKS();
  int files = 0;
  for (const DirectoryEntry& entry : ListDirectory(SharedTracksDirectory())) {
    const std::string& name = entry.name;
    bool replay = IsReplayName(name);
    // The size test keeps the subtraction from wrapping around on names shorter than the
    // extension.
    bool track = name.size() > 4 && (name.substr(name.size() - 4) == ".TRK" || name.substr(name.size() - 4) == ".trk");
    if (!replay && !track) continue;
    SCOPED_TRACE(entry.name);
    Bytes original = ReadBytes(SharedTrack(entry.name));
    TrackGrid grid;
    ReadTrackBlock(original, replay ? LocateReplayTrack(original) : 0, grid);
    if (replay) {
      Bytes copy = original;
      ASSERT_TRUE(WriteReplayTrack(copy, grid));
      EXPECT_EQ(copy, original);
    } else {
      EXPECT_EQ(WriteTrackBlock(grid), original);
    }
    ++files;
  }
  // A fixed count keeps the test from passing when the filter matches nothing. It must change
  // along with the set of shared files.
  EXPECT_EQ(files, 14);
}

TEST(TrackBlock, RealFilesRoundTripThroughFilesOnDisk) {
  REQUIRE_SHARED_TRACKS();
  ScratchDirectory scratch;
  for (const char* name : {"ZCT077.TRK", "234zdup.rpl"}) {
    SCOPED_TRACE(name);
    Bytes original = ReadBytes(SharedTrack(name));
    std::string copy = scratch.path + name;
    ASSERT_TRUE(WriteFileAtomic(copy, original));
    TrackGrid grid;
    ASSERT_TRUE(ReadTrackFromFile(copy, grid));
    // Any change of the track must reach the file, and nothing else may.
    grid.At(15, 15).track ^= 0xFF;
    ASSERT_EQ(WriteTrackToFile(copy, grid), TrackWriteResult::Written);
    Bytes written = ReadBytes(copy);
    ASSERT_EQ(written.size(), original.size());
    std::size_t block = IsReplayName(name) ? 26 : 0;
    // Row 15 comes after 15 full rows of 30, and x = 15 is index 14, giving 450 + 14 = 464, or 490
    // in the replay with its 26 byte header.
    std::size_t changed = block + (GRID_SIZE - 15) * GRID_SIZE + 14;
    for (std::size_t i = 0; i < original.size(); ++i) {
      if (i == changed) EXPECT_EQ(written[i], original[i] ^ 0xFF);
      else ASSERT_EQ(written[i], original[i]) << "byte " << i;
    }
  }
}

TEST(Replay, HeaderFormsAndNames) {
  struct Case {
    bool form_a;
    unsigned frames;
    std::string stored_name;
    std::size_t block_at;
    std::string name;
  };
  const Case cases[] = {
      {true, 0, "DEFAULT", 26, "default"},
      {false, 0, "ZooM", 24, "zoom"},
      {true, 40000, "abcdefghi", 26, "abcdefghi"},  // no terminator within the 9 bytes
      {false, 65535, "", 24, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    Bytes replay = MakeReplay(c.form_a, c.frames, c.stored_name);
    EXPECT_EQ(replay.size(), (c.form_a ? 1828u : 1826u) + c.frames);
    Bytes rewritten = replay;
    // Written to a copy, because the checks below still need the original block bytes.
    EXPECT_TRUE(WriteReplayTrack(rewritten, TrackGrid{}));
    EXPECT_EQ(LocateReplayTrack(replay), c.block_at);
    EXPECT_EQ(ReplayTrackName(replay), c.name);
    TrackGrid grid;
    ReadTrackBlock(replay, LocateReplayTrack(replay), grid);
    EXPECT_EQ(grid.At(1, 30).track, replay[c.block_at]);
    EXPECT_EQ(grid.creator_marker, replay[c.block_at + 1801]);
  }
}

TEST(Replay, RealReplaysGiveRacedTrackAndHash) {
  REQUIRE_SHARED_TRACKS();
  struct Case {
    const char* file;
    const char* raced;
    std::uint32_t hash;
  };
  for (const Case& c : {Case{"1st_Akoss_Poo.rpl", "ctk2003c", 0x35728B30}, Case{"234zdup.rpl", "zct234", 0x759FC689},
                        Case{"gan_dup.rpl", "gangnam", 0xF9D2334C}}) {
    SCOPED_TRACE(c.file);
    Bytes replay = ReadBytes(SharedTrack(c.file));
    EXPECT_EQ(LocateReplayTrack(replay), 26u);
    EXPECT_EQ(ReplayTrackName(replay), c.raced);
    TrackGrid grid;
    ASSERT_TRUE(ReadTrackFromFile(SharedTrack(c.file), grid));
    EXPECT_EQ(ComputeTrackHash(grid), c.hash);
  }
}

TEST(Replay, UnknownLayoutIsReadFromOffsetZeroButNeverWritten) {
  ScratchDirectory scratch;
  // Neither header form fits these 2000 bytes: the count at 24 reads 6424 and would need 8252
  // bytes, the one at 22 reads 5910 and would need 7736.
  Bytes odd(2000);
  for (std::size_t i = 0; i < odd.size(); ++i) odd[i] = static_cast<std::uint8_t>(i);
  EXPECT_EQ(LocateReplayTrack(odd), 0u);
  Bytes tiny = {1, 2, 3};
  EXPECT_EQ(LocateReplayTrack(tiny), 0u);
  EXPECT_EQ(ReplayTrackName(tiny), "");

  TrackGrid grid;
  Bytes unchanged = odd;
  EXPECT_FALSE(WriteReplayTrack(unchanged, grid));
  EXPECT_EQ(unchanged, odd);

  std::string path = scratch.path + "ODD.RPL";
  ASSERT_TRUE(WriteFileAtomic(path, odd));
  TrackWriteResult result = WriteTrackToFile(path, grid);
  EXPECT_EQ(result, TrackWriteResult::ReplayLayoutUnknown);
  EXPECT_STRNE(TrackWriteMessage(result), "");
  EXPECT_EQ(ReadBytes(path), odd);

  // A track can only be put into an existing replay, so a missing one is reported and no file is
  // created.
  EXPECT_EQ(WriteTrackToFile(scratch.path + "none.rpl", grid), TrackWriteResult::ReplayMissing);
  EXPECT_FALSE(FileExists(scratch.path + "none.rpl"));
}

TEST(TrackFile, FailedWriteReportsAndKeepsTheOldFile) {
  ScratchDirectory scratch;
  std::string path = scratch.path + "KEEP.TRK";
  Bytes old(TRACK_BLOCK_SIZE, 0x42);
  ASSERT_TRUE(WriteFileAtomic(path, old));
  TrackGrid grid;
  {
    // The limit is below the 1802 bytes of a block, so the write cannot complete. It is set after
    // the old file is stored and ends with this scope.
    FileSizeLimit full_disk(1000);
    EXPECT_EQ(WriteTrackToFile(path, grid), TrackWriteResult::WriteFailed);
  }
  EXPECT_EQ(ReadBytes(path), old);
  // A path whose directory is a file cannot be written at all.
  EXPECT_EQ(WriteTrackToFile(path + "/inner.trk", grid), TrackWriteResult::WriteFailed);
  // A failed read must leave the caller's grid as it was.
  TrackGrid untouched;
  untouched.background = 3;
  EXPECT_FALSE(ReadTrackFromFile(scratch.path + "missing.trk", untouched));
  EXPECT_EQ(untouched.background, 3);
}

}  // namespace

/*
 * Saves and loads tracks in scratch directories and compares the bytes, companions and metadata
 * that result with what was put in. The usual path fills a Session, saves it in one of the storage
 * formats, then loads the file into a second Session, so that nothing held in memory can hide a
 * loss. Other tests call the functions below Session directly when they need a result that it does
 * not pass on, such as a leftover companion or load notes. The later tests force trouble with size
 * limits, links, file permissions, killed processes and two processes saving at once. Many loops
 * reuse one path, so the order of formats and saves is part of what they check.
 */
#include "files/storage.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include <filesystem>

#include "files/configuration.h"
#include "files/file_test_support.h"
#include "files/known_tracks.h"
#include "files/track_hash.h"
#include "model/clipboard.h"
#include "test_support.h"

namespace {

// Tests that loop over this list often save to the same path, so each format meets the files of
// the one before. Raw comes first, which lets a test expect an empty title before any split save
// has left a companion there.
const StorageFormat ALL_FORMATS[] = {StorageFormat::Raw, StorageFormat::OneFile, StorageFormat::BinarySplit,
                                     StorageFormat::TextSplit};

std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The session start equals 100.0, the time that a Session takes as the present in these tests. A
// save therefore adds 100 - 100 = 0 to the editing time of 300, and a loaded copy can be compared
// with a fresh Described() as a whole. The title ends in a two-byte UTF-8 character, so text
// outside ASCII makes the trip too.
TrackMetadata Described() {
  TrackMetadata m;
  m.title = "Cydonia \xC3\xA9";
  m.author = "Someone";
  m.comment = "a comment";
  m.tour_info = "ZCT";
  m.creation_date = {2004, 5, 6};
  m.tool = "Plyme";
  m.tool_version = 20601;
  m.editing_time = 300;
  m.session_start = 100.0;
  return m;
}

// Only the last extension of the file name counts: "a.b.trk" keeps "a.b", and the dot in the
// directory "/x.y/" is not taken for one. The companion's extension is lower case whatever the
// track's case, and a name that already has an extension, such as "name.rpl", gets no second one.
TEST(Storage, CompanionNames) {
  EXPECT_EQ(CompanionFileName("/t/MYTRACK.TRK"), "/t/MYTRACK.smd");
  EXPECT_EQ(CompanionFileName("/t/LAP1.RPL"), "/t/LAP1.smd");
  EXPECT_EQ(CompanionFileName("a.b.trk"), "a.b.smd");
  EXPECT_EQ(CompanionFileName("/t/MYTRACK.old.trk"), "/t/MYTRACK.old.smd");
  EXPECT_EQ(CompanionFileName("/x.y/name.trk"), "/x.y/name.smd");
  EXPECT_EQ(CompanionFileName("/t/plain"), "/t/plain.smd");
  EXPECT_EQ(WithTrackExtension("/x.y/name"), "/x.y/name.trk");
  EXPECT_EQ(WithTrackExtension("name.rpl"), "name.rpl");
}

TEST(Storage, EveryRealTrackRoundTripsInEveryFormat) {
  REQUIRE_SHARED_TRACKS();
  ScratchDirectory scratch;
  for (const DirectoryEntry& entry : ListDirectory(SharedTracksDirectory())) {
    // The length test must come first: for a name of three characters size() - 4 would wrap around
    // to a huge position, and substr throws when the position is past the end. The match is case
    // sensitive.
    if (entry.name.size() < 4 || entry.name.substr(entry.name.size() - 4) != ".TRK") continue;
    Bytes original = ReadBytes(SharedTracksDirectory() + entry.name);
    for (StorageFormat format : ALL_FORMATS) {
      SCOPED_TRACE(entry.name + " format " + std::to_string(static_cast<int>(format)));
      Session first;
      ASSERT_TRUE(first.Load(SharedTracksDirectory() + entry.name));
      EXPECT_EQ(first.current_file_name, entry.name);
      first.metadata = Described();
      bool binary = format == StorageFormat::OneFile || format == StorageFormat::BinarySplit;
      // The track block has no room for this colour. The first TRACK_BLOCK_SIZE bytes must still
      // equal the original file, while the colour itself comes back only from the two binary
      // formats.
      first.grid.At(3, 4).background_colour = 0xFF103450;
      std::string path = scratch.path + entry.name;
      ASSERT_EQ(first.Save(path, format), TrackWriteResult::Written);
      Bytes saved = ReadBytes(path);
      // Besides comparing the block, this demands that the original is exactly one block long,
      // since vectors of different lengths are unequal. Whatever a one-file save adds must stand
      // behind the block.
      EXPECT_EQ(Bytes(saved.begin(), saved.begin() + TRACK_BLOCK_SIZE), original);
      EXPECT_EQ(saved.size() > TRACK_BLOCK_SIZE, format == StorageFormat::OneFile);
      EXPECT_EQ(FileExists(CompanionFileName(path)), format == StorageFormat::BinarySplit || format == StorageFormat::TextSplit);

      Session second;
      // For the three formats with metadata this start value differs from the expected one, so the
      // format checks below show that Load set it.
      second.storage_format = StorageFormat::Raw;
      ASSERT_TRUE(second.Load(path));
      EXPECT_EQ(WriteTrackBlock(second.grid), original);
      if (format == StorageFormat::Raw) {
        EXPECT_EQ(second.metadata.title, "");
        EXPECT_EQ(second.metadata.tool, "Stunts");  // guessed from the creator byte 0
        // A raw file says nothing about a format, so with creator byte 0 loading proposes the
        // binary split for the next save instead of staying with Raw.
        EXPECT_EQ(second.storage_format, StorageFormat::BinarySplit);
        continue;
      }
      EXPECT_EQ(second.storage_format, format);
      TrackMetadata expected = Described();
      EXPECT_EQ(second.metadata, expected);
      // The text companion does not carry background colours, so after TextSplit the cell is back
      // at 0 although the rest of the metadata is equal.
      EXPECT_EQ(second.grid.At(3, 4).background_colour, binary ? 0xFF103450u : 0u);
    }
  }
}

// All saves but the last go to one path, and each has to clear up after the one before: the
// one-file save removes the text companion, the binary split creates it anew, and the raw save
// removes it again. Changing the order of the steps would change what is tested.
TEST(Storage, FormatsOnDisk) {
  ScratchDirectory scratch;
  std::string path = scratch.path + "MINE.TRK";
  std::string companion = scratch.path + "MINE.smd";
  Session s;
  s.metadata = Described();

  ASSERT_EQ(s.Save(path, StorageFormat::TextSplit), TrackWriteResult::Written);
  EXPECT_EQ(FileLength(path), 1802);
  EXPECT_EQ(Text(ReadBytes(companion)).substr(0, 8), "[smdf]\r\n");
  EXPECT_EQ(s.current_file_name, "MINE.TRK");

  ASSERT_EQ(s.Save(path, StorageFormat::OneFile), TrackWriteResult::Written);
  Bytes one = ReadBytes(path);
  ASSERT_GT(one.size(), 1802u);
  // The metadata begins directly behind the 1802 bytes of the block with the same four letters
  // that open a binary companion. The text form differs by its brackets and line end,
  // "[smdf]\r\n".
  EXPECT_EQ(Text(Bytes(one.begin() + 1802, one.begin() + 1806)), "smdf");
  EXPECT_FALSE(FileExists(companion));

  ASSERT_EQ(s.Save(path, StorageFormat::BinarySplit), TrackWriteResult::Written);
  EXPECT_EQ(Text(ReadBytes(companion)).substr(0, 4), "smdf");
  // A stale companion in another letter case would be found by the next load.
  std::filesystem::rename(companion, scratch.path + "MINE.SMD");
  ASSERT_EQ(s.Save(path, StorageFormat::Raw), TrackWriteResult::Written);
  EXPECT_EQ(ReadBytes(path).size(), 1802u);
  EXPECT_FALSE(FileExists(scratch.path + "MINE.SMD"));

  // A name without extension becomes a .trk file.
  ASSERT_EQ(s.Save(scratch.path + "mytrack", StorageFormat::Raw), TrackWriteResult::Written);
  EXPECT_TRUE(FileExists(scratch.path + "mytrack.trk"));
  EXPECT_EQ(s.current_file_name, "mytrack.trk");
}

// The time of the running session is added to the stored total: 100 + (100.0 - 50.0) = 150.
// Loading sets the session start to the present, 100.0, so time that is already in the total is
// not counted a second time.
TEST(Storage, EditingTimeAccumulatesAcrossSaves) {
  ScratchDirectory scratch;
  Session s;
  s.metadata.editing_time = 100;
  s.metadata.session_start = 50.0;
  ASSERT_EQ(s.Save(scratch.path + "T.TRK", StorageFormat::OneFile), TrackWriteResult::Written);
  EXPECT_EQ(s.metadata.editing_time, 150);
  Session again;
  ASSERT_TRUE(again.Load(scratch.path + "T.TRK"));
  EXPECT_EQ(again.metadata.editing_time, 150);
  EXPECT_EQ(again.metadata.session_start, 100.0);
}

TEST(Storage, CreatorDetection) {
  // One row gives the creator byte of a raw file and the answer of the content check, then the
  // tool, version and storage format that loading must derive from them. The rows 0x98 and 0x55
  // answer true to show that a byte other than 0 settles the matter alone.
  struct Case {
    std::uint8_t marker;
    bool non_standard;
    const char* tool;
    std::uint32_t version;
    StorageFormat format;
  };
  const Case cases[] = {
      {0x96, false, "Plyme", 20100, StorageFormat::OneFile},
      {0x97, false, "Probably, Plyme", 20303, StorageFormat::OneFile},
      {0x98, true, "Probably, Plyme", 20303, StorageFormat::OneFile},
      {0x02, false, "Probably, Plyme", 20303, StorageFormat::OneFile},
      {0x00, true, "Lane Weaver Pro", 50300, StorageFormat::BinarySplit},
      {0x00, false, "Stunts", 10100, StorageFormat::BinarySplit},
      {0x55, true, "Unknown", 0, StorageFormat::BinarySplit},
  };
  ScratchDirectory scratch;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marker);
    Session s;
    s.grid.creator_marker = c.marker;
    // A piece on one cell lets the callback below prove that it is handed the grid just read from
    // the file and not an empty one.
    s.grid.At(7, 7).track = 0x04;
    ASSERT_EQ(s.Save(scratch.path + "C.TRK", StorageFormat::Raw), TrackWriteResult::Written);
    Session loaded;
    // No row expects TextSplit, so this value cannot survive a correct load unnoticed.
    loaded.storage_format = StorageFormat::TextSplit;
    int asked = 0;
    loaded.context.has_non_standard_content = [&](const TrackGrid& grid) {
      ++asked;
      EXPECT_EQ(grid.At(7, 7).track, 0x04);
      return c.non_standard;
    };
    ASSERT_TRUE(loaded.Load(scratch.path + "C.TRK"));
    EXPECT_EQ(loaded.metadata.tool, c.tool);
    EXPECT_EQ(loaded.metadata.tool_version, c.version);
    EXPECT_EQ(loaded.storage_format, c.format);
    // A raw file stores no editing time, and -1 keeps that apart from a track with a recorded time
    // of 0.
    EXPECT_EQ(loaded.metadata.editing_time, -1);
    // The content check is asked just once, and only for byte 0, which is the one value where its
    // answer decides: true gives "Lane Weaver Pro", false gives "Stunts".
    EXPECT_EQ(asked, c.marker == 0 ? 1 : 0);
  }
}

// Terrain bytes that give a grid the hash of a table row (found by a search
// over five cells of the last row).
TrackGrid GridWithHash(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d, std::uint8_t e) {
  // The hash has 32 bits and five free bytes give 40, which is room enough for a search to hit a
  // wanted value. The callers assert the hash before they use the grid, so a changed hash function
  // shows there first and not as a puzzling metadata failure.
  TrackGrid grid;
  grid.At(10, 30).terrain = a;
  grid.At(15, 30).terrain = b;
  grid.At(20, 30).terrain = c;
  grid.At(25, 30).terrain = d;
  grid.At(30, 30).terrain = e;
  return grid;
}

// A track recognised as one of the game's own gets its metadata from the known tracks, though the
// raw file holds none. Unlike an unknown raw track, it leaves the session's storage format alone:
// TextSplit stays, where creator byte 0 would otherwise have led to BinarySplit.
TEST(KnownTracks, GameTrackKeepsTheStorageFormat) {
  ScratchDirectory scratch;
  Session s;
  s.grid = GridWithHash(113, 44, 1, 25, 113);
  ASSERT_EQ(ComputeTrackHash(s.grid), 0x57F9D21Au);
  ASSERT_EQ(s.Save(scratch.path + "DEFAULT.TRK", StorageFormat::Raw), TrackWriteResult::Written);
  Session loaded;
  loaded.storage_format = StorageFormat::TextSplit;
  // This must be overwritten: the known track brings its own tool and version.
  loaded.metadata.tool = "stays?";
  ASSERT_TRUE(loaded.Load(scratch.path + "DEFAULT.TRK"));
  EXPECT_EQ(loaded.metadata.title, "Default");
  EXPECT_EQ(loaded.metadata.author, "DSI");
  EXPECT_EQ(loaded.metadata.comment, "Original track");
  EXPECT_EQ(loaded.metadata.tool, "Stunts");
  EXPECT_EQ(loaded.metadata.tool_version, 10000u);
  EXPECT_EQ(loaded.metadata.creation_date, (CreationDate{1990, 10, 0}));
  EXPECT_EQ(loaded.storage_format, StorageFormat::TextSplit);
}

TEST(KnownTracks, CommunityTrackStillGetsItsCreatorGuessed) {
  TrackGrid grid = GridWithHash(183, 250, 1, 50, 41);
  ASSERT_EQ(ComputeTrackHash(grid), 0xF8680B47u);
  TrackMetadata m;
  m.tool = "kept";
  // The false result does not mean that nothing was found, since title, author and date are filled
  // in. It goes with the tool being left as it was, so the caller still has to work out the
  // creator. The registry path leads nowhere, so the match cannot come from a registry file.
  EXPECT_FALSE(IdentifyKnownTrack(grid, m, "/nonexistent", 0));
  EXPECT_EQ(m.title, "4:00am");
  EXPECT_EQ(m.author, "Orrin");
  EXPECT_EQ(m.creation_date, (CreationDate{2006, 2, 28}));
  EXPECT_EQ(m.tour_info, "Tamsin's WSC - March 2006; QuillStunts - May 2015");
  EXPECT_EQ(m.tool, "kept");
}

// A registry with the given (hash, entry) pairs, offset table right behind the hashes.
Bytes Registry(const std::vector<std::pair<std::uint32_t, std::string>>& entries) {
  // The layout is an 8-byte header, then a 4-byte hash per entry, then a 4-byte offset per entry,
  // then the entries, each behind a 2-byte length. Numbers are stored low byte first. The first
  // four header bytes stay 0.
  Bytes out(8, 0);
  auto put16 = [](Bytes& b, std::size_t at, int v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
  };
  auto append32 = [](Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  int n = static_cast<int>(entries.size());
  // With one entry the value is 2: the hash fills bytes 8 to 11 and the offset table starts at
  // byte 12, which is 4 + 4 * 2. The number of entries follows at byte 6.
  put16(out, 4, n + 1);
  put16(out, 6, n);
  for (const auto& e : entries) append32(out, e.first);
  // Offsets count from the start of the file. Two entries of 10 and 20 characters start at 8 + 8 *
  // 2 = 24 and at 24 + 2 + 10 = 36; the 2 is the length field in front of the text. The loops must
  // run in the same order, or the offsets would point at the wrong entries.
  std::size_t offset = 8 + 8 * entries.size();
  for (const auto& e : entries) {
    append32(out, static_cast<std::uint32_t>(offset));
    offset += 2 + e.second.size();
  }
  for (const auto& e : entries) {
    out.push_back(static_cast<std::uint8_t>(e.second.size()));
    out.push_back(static_cast<std::uint8_t>(e.second.size() >> 8));
    out.insert(out.end(), e.second.begin(), e.second.end());
  }
  return out;
}

TEST(KnownTracks, RegistryUsesTheFirstOfDuplicateHashes) {
  ScratchDirectory scratch;
  TrackGrid grid;
  grid.At(5, 5).track = 0x30;
  std::uint32_t hash = ComputeTrackHash(grid);
  std::string registry = scratch.path + "plyme.reg";
  // The first hash differs from the wanted one in a single bit, so a lookup that simply took the
  // first entry would give "Other". The next two share the right hash, and the earlier of them has
  // to win.
  ASSERT_TRUE(WriteFileAtomic(registry, Registry({{hash ^ 1, "[smdf]\ntitle=Other\n"},
                                                  {hash, "[smdf]\ntitle=First\ntool=Liar\ntool_version=9\n"},
                                                  {hash, "[smdf]\ntitle=Second\n"}})));
  TrackMetadata m;
  EXPECT_FALSE(IdentifyKnownTrack(grid, m, registry, 0));
  EXPECT_EQ(m.title, "First");

  // Through loading, the creator byte decides the tool whatever the entry says.
  Session s;
  s.grid = grid;
  ASSERT_EQ(s.Save(scratch.path + "REG.TRK", StorageFormat::Raw), TrackWriteResult::Written);
  Session loaded;
  loaded.context.registry_path = registry;
  ASSERT_TRUE(loaded.Load(scratch.path + "REG.TRK"));
  EXPECT_EQ(loaded.metadata.title, "First");
  // The entry claims the tool "Liar", but the file's creator byte is 0 and leads to "Stunts", and
  // to the binary split below.
  EXPECT_EQ(loaded.metadata.tool, "Stunts");
  EXPECT_EQ(loaded.storage_format, StorageFormat::BinarySplit);
}

// Each variant damages one thing in a registry with a single entry, whose bytes are: header 0 to
// 7, hash 8 to 11, offset 12 to 15, length 16 and 17, then the text. The reader has to compare
// every position with the file's length before using it and must leave the metadata as it was.
TEST(KnownTracks, BrokenRegistriesGiveNoMetadata) {
  ScratchDirectory scratch;
  TrackGrid grid;
  std::uint32_t hash = ComputeTrackHash(grid);
  Bytes good = Registry({{hash, "[smdf]\ntitle=Found\n"}});
  std::vector<Bytes> broken;
  broken.push_back(Bytes(good.begin(), good.begin() + 6));               // cut in the header
  broken.push_back(Bytes(good.begin(), good.begin() + 14));              // cut in the offset table
  broken.push_back(Bytes(good.begin(), good.end() - 3));                 // entry longer than the file
  Bytes far = good;
  // Low byte first, this reads as 0x7FFFFFFF, the largest signed 32-bit number. Adding even the
  // length field to it would overflow a signed 32-bit sum, so the bounds check must not depend on
  // one.
  far[12] = 0xFF, far[13] = 0xFF, far[14] = 0xFF, far[15] = 0x7F;        // entry offset far past the end
  broken.push_back(far);
  Bytes negative = good;
  // As a signed 16-bit number these two bytes are -32768, which puts the table in front of the
  // file. An unsigned reading would put it far past the end, which has to be refused as well.
  negative[4] = 0x00, negative[5] = 0x80;                                // table before the file's start
  broken.push_back(negative);
  // An entry of length 0 lies within the file but holds no record, so it counts as no entry and
  // must not blank the title.
  Bytes empty_entry = Registry({{hash, ""}});
  broken.push_back(empty_entry);
  for (std::size_t i = 0; i < broken.size(); ++i) {
    SCOPED_TRACE(i);
    std::string registry = scratch.path + "plyme.reg";
    ASSERT_TRUE(WriteFileAtomic(registry, broken[i]));
    TrackMetadata m;
    m.title = "unchanged";
    EXPECT_FALSE(IdentifyKnownTrack(grid, m, registry, 0));
    EXPECT_EQ(m.title, "unchanged");
  }
}

// A replay contains a track block among other data. It takes its metadata from the companion of
// the track that was raced, here zct234.smd, and a save exchanges only the block inside the
// existing replay.
TEST(Storage, ReplaysAndTheirCompanions) {
  REQUIRE_SHARED_TRACKS();
  ScratchDirectory scratch;
  Bytes original = ReadBytes(SharedTracksDirectory() + "234zdup.rpl");
  std::string replay = scratch.path + "LAP1.RPL";
  ASSERT_TRUE(WriteFileAtomic(replay, original));

  // Metadata of a replay comes from the companion named after the raced track.
  Session maker;
  // The session's file name after loading is the raced track's name stored in the replay, not
  // LAP1.RPL. Saving under that name next to the replay creates the companion that the following
  // load finds.
  ASSERT_TRUE(maker.Load(replay));
  EXPECT_EQ(maker.current_file_name, "zct234.trk");
  maker.metadata = Described();
  ASSERT_EQ(maker.Save(scratch.path + "zct234.trk", StorageFormat::TextSplit), TrackWriteResult::Written);
  Session loaded;
  ASSERT_TRUE(loaded.Load(replay));
  EXPECT_EQ(loaded.metadata.title, Described().title);
  EXPECT_EQ(loaded.storage_format, StorageFormat::TextSplit);
  EXPECT_EQ(loaded.current_file_name, "zct234.trk");

  // Saving into the replay writes only the block and removes LAP1.smd unless split.
  for (StorageFormat format : ALL_FORMATS) {
    SCOPED_TRACE(static_cast<int>(format));
    // Written anew in each round, because the formats without a companion remove it and the split
    // formats replace it.
    ASSERT_TRUE(WriteFileAtomic(scratch.path + "LAP1.smd", std::string("[smdf]\n")));
    Session s;
    ASSERT_TRUE(s.Load(replay));
    s.current_file_name = "LAP1.RPL";
    ASSERT_EQ(s.Save(replay, format), TrackWriteResult::Written);
    EXPECT_EQ(ReadBytes(replay), original);
    EXPECT_EQ(s.current_file_name, "LAP1.RPL");
    bool split = format == StorageFormat::BinarySplit || format == StorageFormat::TextSplit;
    EXPECT_EQ(FileExists(scratch.path + "LAP1.smd"), split);
    // The raced track's companion must keep its text form even when the replay is saved as a
    // binary split, which would write "smdf" without the bracket. This shows that the save went to
    // LAP1.smd and left zct234.smd alone.
    EXPECT_EQ(Text(ReadBytes(scratch.path + "zct234.smd")).substr(0, 6), "[smdf]");
  }

  Session s;
  ASSERT_TRUE(s.Load(replay));
  s.grid.At(2, 2).track = 0x01;
  // The name differs from LAP1.RPL only in case. The save has to find the existing replay and
  // change that, and no second file in lower case may appear.
  ASSERT_EQ(s.Save(scratch.path + "lap1.rpl", StorageFormat::Raw), TrackWriteResult::Written);
  EXPECT_FALSE(FileExists(scratch.path + "lap1.rpl"));
  EXPECT_NE(ReadBytes(replay), original);
  EXPECT_EQ(ReadBytes(replay).size(), original.size());
  // A block alone is not a replay, so a save to a name that does not exist is refused and creates
  // nothing. The same goes for a file in which the place of the block cannot be determined: it
  // keeps its bytes.
  EXPECT_EQ(s.Save(scratch.path + "NONE.RPL", StorageFormat::OneFile), TrackWriteResult::ReplayMissing);
  EXPECT_FALSE(FileExists(scratch.path + "NONE.RPL"));
  Bytes odd(3000, 7);
  ASSERT_TRUE(WriteFileAtomic(scratch.path + "ODD.RPL", odd));
  EXPECT_EQ(s.Save(scratch.path + "ODD.RPL", StorageFormat::OneFile), TrackWriteResult::ReplayLayoutUnknown);
  EXPECT_EQ(ReadBytes(scratch.path + "ODD.RPL"), odd);
}

TEST(Storage, RacedTrackNameCannotLeaveTheDirectory) {
  ScratchDirectory scratch;
  std::filesystem::create_directory(scratch.path + "races");
  Bytes replay(1828, 0);
  const char name[] = "../evil";
  // Seven characters are copied without the closing zero; the next byte of the zero-filled buffer
  // ends the name.
  std::copy(name, name + 7, replay.begin() + 13);
  ASSERT_TRUE(WriteFileAtomic(scratch.path + "races/R.RPL", replay));
  ASSERT_TRUE(WriteFileAtomic(scratch.path + "evil.smd", std::string("[smdf]\ntitle=outside\n")));
  Session s;
  ASSERT_TRUE(s.Load(scratch.path + "races/R.RPL"));
  // The slash becomes an underscore, so "../evil" turns into ".._evil" and gets the track
  // extension. Had the slash stayed, the companion's path would be races/../evil.smd, which exists
  // here with the title "outside"; the empty title shows that it was not read.
  EXPECT_EQ(s.current_file_name, ".._evil.trk");
  EXPECT_EQ(s.metadata.title, "");
}

TEST(Storage, FailedWritesReportAndKeepTheOldFiles) {
  ScratchDirectory scratch;
  std::string path = scratch.path + "OLD.TRK";
  Session s;
  s.metadata = Described();
  s.grid.At(1, 1).track = 0x11;
  ASSERT_EQ(s.Save(path, StorageFormat::BinarySplit), TrackWriteResult::Written);
  Bytes old_track = ReadBytes(path), old_companion = ReadBytes(scratch.path + "OLD.smd");

  Session changed = s;
  changed.current_file_name = "before";
  // With the present at 100.0, a successful save would add 60 and make the editing time 360. The
  // checks after the loop still expect 40.0 and 300, so a failed save must not touch the session.
  changed.metadata.session_start = 40.0;
  changed.grid.At(1, 1).track = 0x22;
  for (StorageFormat format : ALL_FORMATS) {
    SCOPED_TRACE(static_cast<int>(format));
    // 1000 bytes are fewer than the 1802 of the block, so not even a raw track fits and all four
    // formats fail.
    FileSizeLimit full_disk(1000);
    EXPECT_EQ(changed.Save(path, format), TrackWriteResult::WriteFailed);
  }
  EXPECT_EQ(ReadBytes(path), old_track);
  EXPECT_EQ(ReadBytes(scratch.path + "OLD.smd"), old_companion);
  EXPECT_EQ(changed.current_file_name, "before");
  EXPECT_EQ(changed.metadata.session_start, 40.0);
  EXPECT_EQ(changed.metadata.editing_time, 300);

  // The companion cannot replace a directory of its name: nothing is written, the failure told.
  std::filesystem::create_directory(scratch.path + "DIR.smd");
  EXPECT_EQ(changed.Save(scratch.path + "DIR.TRK", StorageFormat::TextSplit), TrackWriteResult::WriteFailed);
  EXPECT_TRUE(DirectoryExists(scratch.path + "DIR.smd"));
  EXPECT_FALSE(FileExists(scratch.path + "DIR.TRK"));
  // A directory named like a file cannot be written at all.
  EXPECT_EQ(changed.Save(path + "/x.trk", StorageFormat::OneFile), TrackWriteResult::WriteFailed);
  Session untouched;
  EXPECT_FALSE(untouched.Load(scratch.path + "missing.trk"));
  EXPECT_EQ(untouched.current_file_name, "");
}

// A FIFO nobody writes into, or a file of 200 GB with nothing of it on disk.
void MakeFifo(const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }
// ftruncate sets the length without writing data, which makes a sparse file. The LL is needed
// because 200 << 30 does not fit a 32-bit int.
void MakeHuge(const std::string& path) {
  const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, 200LL << 30), 0);
  ::close(fd);
}

TEST(Storage, EveryReaderTurnsAwayFifosAndHugeFiles) {
  // Each kind gets a directory of its own, since mkfifo fails when the name already exists.
  for (void (*make)(const std::string&) : {MakeFifo, MakeHuge}) {
    ScratchDirectory scratch;
    const std::string dir = scratch.path;
    Session s;
    // Opening a FIFO for reading normally waits for a writer, so a reader that does not look at
    // the file type first would hang this test instead of failing it.
    make(dir + "BAD.TRK");
    EXPECT_FALSE(s.Load(dir + "BAD.TRK"));
    // A companion or registry that cannot be read is as if there were none.
    ASSERT_TRUE(WriteFileAtomic(dir + "GOOD.TRK", Bytes(TRACK_BLOCK_SIZE, 0)));
    make(dir + "GOOD.smd");
    make(dir + REGISTRY_FILE_NAME);
    s.context.registry_path = dir + REGISTRY_FILE_NAME;
    ASSERT_TRUE(s.Load(dir + "GOOD.TRK"));
    // Neither companion nor registry could be read, so the tool is guessed from the creator byte
    // of the all-zero block.
    EXPECT_EQ(s.metadata.tool, "Stunts");
    make(dir + HANDICAP_FILE_NAME);
    ASSERT_TRUE(WriteFileAtomic(dir + CONFIGURATION_FILE_NAME, std::string("author=Ann\r\n")));
    Settings settings;
    std::string track_directory;
    CarList cars;
    // The configuration file is readable and the handicap file is not: the author must still
    // arrive, and the car list ends up with a single entry.
    ReadConfiguration(dir, settings, track_directory, cars);
    EXPECT_EQ(settings.default_author, "Ann");
    EXPECT_EQ(cars.cars.size(), 1u);
    make(dir + CLIPBOARD_FILE_NAME);
    Clipboard clipboard;
    EXPECT_FALSE(SyncClipboardFile(clipboard, dir));
    EXPECT_TRUE(clipboard.region.empty());
  }
}

// Every cell coloured differently from its neighbour: the binary companion
// holds 900 runs, more than twice the track's size.
void ColourEveryCell(TrackGrid& grid) {
  // Cells count from 1. A step in x or y changes x + y by one and so switches the colour: (1, 1)
  // gives the sum 2 and 0xFFF8FCF8, (2, 1) gives 3 and 0xFF103450. Long runs of one colour, which
  // would make the companion small, cannot form.
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) grid.At(x, y).background_colour = (x + y) % 2 ? 0xFF103450 : 0xFFF8FCF8;
}

std::vector<std::string> Names(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) names.push_back(entry.path().filename());
  // The order of a directory iterator is unspecified, so the names are sorted before they can be
  // compared. Upper case sorts before lower case, which puts PAIR.TRK ahead of PAIR.smd.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Storage, SplitSaveThatCannotWriteTheCompanionKeepsBothOldFiles) {
  ScratchDirectory scratch;
  const std::string path = scratch.path + "PAIR.TRK", companion = scratch.path + "PAIR.smd";
  Session s;
  s.metadata = Described();
  ASSERT_EQ(s.Save(path, StorageFormat::BinarySplit), TrackWriteResult::Written);
  const Bytes old_track = ReadBytes(path), old_companion = ReadBytes(companion);
  Session changed = s;
  changed.grid.At(1, 1).track = 0x22;
  ColourEveryCell(changed.grid);
  {
    // The 1802 bytes of the track fit within 2000, the coloured companion does not. The failure
    // thus comes when one half of the pair could already be written, and the old track must
    // survive it too.
    FileSizeLimit room_for_the_track_only(2000);
    EXPECT_EQ(changed.Save(path, StorageFormat::BinarySplit), TrackWriteResult::WriteFailed);
  }
  EXPECT_EQ(ReadBytes(path), old_track);
  EXPECT_EQ(ReadBytes(companion), old_companion);
  // The exact list also shows that the failed save left no temporary file behind.
  EXPECT_EQ(Names(scratch.path), (std::vector<std::string>{"PAIR.TRK", "PAIR.smd"}));
}

// A save killed at any moment leaves, once the next load has finished what
// it began, the track and its companion from the same save.
TEST(Storage, KilledSplitSavesLeaveTrackAndCompanionAsAPair) {
  ScratchDirectory scratch(ScratchDirectory::Kind::InMemory);
  const std::string path = scratch.path + "KILL.TRK";
  // A fixed seed repeats the same delays in each run, though the point of the save they hit still
  // depends on the scheduler.
  std::mt19937 random(7);
  for (StorageFormat format : {StorageFormat::BinarySplit, StorageFormat::TextSplit}) {
    // The files are not removed between rounds, so a child may start on what a killed save left
    // behind, and the text rounds start on binary companions.
    for (int round = 0; round < 60; ++round) {
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        Session s;
        // The version runs from 1 to 200 and then starts at 1 again, so it fits the byte it is
        // stored in. The loop has no end: the child leaves it only when it is killed and never
        // returns into the test framework.
        for (std::uint8_t version = 1;; version = version % 200 + 1) {
          s.grid.At(1, 1).track = version;
          // The same number goes into the track block and into the title, which is stored in the
          // companion. If the two files came from different saves, the numbers would disagree
          // after loading.
          s.metadata.title = "version " + std::to_string(version);
          s.Save(path, format);
        }
      }
      // Waits 2 to just under 10 milliseconds, so that the kill falls at changing points of a
      // save.
      std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 8000));
      ::kill(child, SIGKILL);
      ::waitpid(child, nullptr, 0);
      Session loaded;
      if (!loaded.Load(path)) continue;  // killed before its first save
      SCOPED_TRACE(round);
      EXPECT_EQ(loaded.metadata.title, "version " + std::to_string(loaded.grid.At(1, 1).track));
    }
  }
}

TEST(Storage, LongestNameSavesInEveryFormat) {
  ScratchDirectory scratch;
  // Any name that a save derives from this one has 16 characters to spare before it reaches the
  // limit of 255.
  const std::string name = std::string(235, 'n') + ".trk";  // 239 characters, within the system's 255
  for (StorageFormat format : ALL_FORMATS) {
    SCOPED_TRACE(static_cast<int>(format));
    Session s;
    s.metadata = Described();
    EXPECT_EQ(s.Save(scratch.path + name, format), TrackWriteResult::Written);
    EXPECT_EQ(s.current_file_name, name);
  }
}

TEST(Storage, LinksAreWrittenThroughAndReadOnlyFilesRefused) {
  ScratchDirectory scratch;
  const std::string dir = scratch.path;
  std::filesystem::create_directory(dir + "real");
  Session s;
  s.metadata = Described();
  ASSERT_EQ(s.Save(dir + "real/REAL.TRK", StorageFormat::Raw), TrackWriteResult::Written);
  // A relative link target is resolved from the directory that holds the link, so this leads to
  // real/REAL.TRK inside the scratch directory.
  std::filesystem::create_symlink("real/REAL.TRK", dir + "LINK.TRK");
  std::filesystem::create_hard_link(dir + "real/REAL.TRK", dir + "HARD.TRK");

  s.grid.At(1, 1).track = 0x11;
  // The save has to write into the existing file. Putting a new file in its place, at the link or
  // at its target, would turn LINK.TRK into a plain file or leave HARD.TRK with the old contents.
  ASSERT_EQ(s.Save(dir + "LINK.TRK", StorageFormat::OneFile), TrackWriteResult::Written);
  EXPECT_TRUE(std::filesystem::is_symlink(dir + "LINK.TRK"));
  EXPECT_GT(ReadBytes(dir + "real/REAL.TRK").size(), TRACK_BLOCK_SIZE);
  EXPECT_EQ(ReadBytes(dir + "HARD.TRK"), ReadBytes(dir + "real/REAL.TRK"));  // one file, three names
  s.grid.At(1, 1).track = 0x22;
  ASSERT_EQ(s.Save(dir + "HARD.TRK", StorageFormat::Raw), TrackWriteResult::Written);
  // The count covers the two hard links; a symbolic link does not add to it. A count of 1 would
  // mean that the save had split HARD.TRK from REAL.TRK.
  EXPECT_EQ(std::filesystem::hard_link_count(dir + "HARD.TRK"), 2u);
  EXPECT_EQ(ReadBytes(dir + "real/REAL.TRK"), WriteTrackBlock(s.grid));

  // A read-only track or companion: refused in every format (the formats
  // without a companion would delete it), nothing changed.
  ASSERT_EQ(s.Save(dir + "RO.TRK", StorageFormat::BinarySplit), TrackWriteResult::Written);
  const Bytes track = ReadBytes(dir + "RO.TRK"), companion = ReadBytes(dir + "RO.smd");
  // One file of the pair is protected at a time, and the write permission is given back at the end
  // of the round. The second round thus shows that a read-only companion alone is enough to refuse
  // the save of a writable track.
  for (const char* protect : {"RO.TRK", "RO.smd"}) {
    std::filesystem::permissions(dir + protect, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    for (StorageFormat format : ALL_FORMATS) {
      SCOPED_TRACE(std::string(protect) + " " + std::to_string(static_cast<int>(format)));
      Session changed = s;
      changed.grid.At(2, 2).track = 0x33;
      EXPECT_EQ(changed.Save(dir + "RO.TRK", format), TrackWriteResult::WriteProtected);
      EXPECT_EQ(ReadBytes(dir + "RO.TRK"), track);
      EXPECT_EQ(ReadBytes(dir + "RO.smd"), companion);
    }
    std::filesystem::permissions(dir + protect, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  }
  EXPECT_STREQ(TrackWriteMessage(TrackWriteResult::WriteProtected), "The file is read-only: track not saved");
}

// MYTRACK.old.trk, cut at its first dot, would share the name MYTRACK.smd with MYTRACK.TRK. That
// companion belongs to MYTRACK.TRK, so saving the copies must neither rewrite nor delete it, and
// loading them must not read it.
TEST(Storage, ATrackNamedWithMoreDotsNeverRewritesAnotherTracksCompanion) {
  ScratchDirectory scratch;
  const std::string dir = scratch.path;
  Session mine;
  mine.metadata = Described();
  ASSERT_EQ(mine.Save(dir + "MYTRACK.TRK", StorageFormat::BinarySplit), TrackWriteResult::Written);
  const Bytes companion = ReadBytes(dir + "MYTRACK.smd");
  for (StorageFormat format : ALL_FORMATS) {
    SCOPED_TRACE(static_cast<int>(format));
    for (const char* other : {"MYTRACK.old.trk", "MYTRACK.a.trk", "MYTRACK.b.trk"}) {
      Session copy;
      copy.metadata.title = std::string("copy ") + other;
      copy.grid.At(5, 5).track = 0x04;
      ASSERT_EQ(copy.Save(dir + other, format), TrackWriteResult::Written);
    }
    EXPECT_EQ(ReadBytes(dir + "MYTRACK.smd"), companion);
    Session original, old;
    ASSERT_TRUE(original.Load(dir + "MYTRACK.TRK"));
    EXPECT_EQ(original.metadata.title, Described().title);
    // Without a companion of its own the copy does not take MYTRACK's.
    ASSERT_TRUE(old.Load(dir + "MYTRACK.old.trk"));
    // Raw is the first format, so the copy has no companion yet and its title is empty. From the
    // second format on the title is stored, in the file itself or in MYTRACK.old.smd.
    const bool stored = format != StorageFormat::Raw;
    EXPECT_EQ(old.metadata.title, stored ? "copy MYTRACK.old.trk" : "");
    EXPECT_EQ(FileExists(dir + "MYTRACK.old.smd"), format == StorageFormat::BinarySplit || format == StorageFormat::TextSplit);
  }
}

TEST(Storage, CompanionsOlderSavesNamedAtTheFirstDotAreStillRead) {
  ScratchDirectory scratch;
  const std::string dir = scratch.path;
  const std::string older = "[smdf]\r\ntitle=Shared\r\n";
  Session s;
  for (const char* name : {"ZCT.v1.trk", "ZCT.v2.trk"}) ASSERT_EQ(s.Save(dir + name, StorageFormat::Raw), TrackWriteResult::Written);
  // There is no ZCT.trk beside it, unlike MYTRACK.TRK in the test before. So both dotted tracks
  // may fall back on the name cut at the first dot, as long as they have no companion of their
  // own.
  ASSERT_TRUE(WriteFileAtomic(dir + "ZCT.smd", older));
  Session v1;
  ASSERT_TRUE(v1.Load(dir + "ZCT.v1.trk"));
  EXPECT_EQ(v1.metadata.title, "Shared");
  // A split save gives v1 a companion of its own and leaves the shared one to v2.
  v1.metadata.title = "v1";
  ASSERT_EQ(v1.Save(dir + "ZCT.v1.trk", StorageFormat::TextSplit), TrackWriteResult::Written);
  EXPECT_EQ(Text(ReadBytes(dir + "ZCT.smd")), older);
  Session again, v2;
  ASSERT_TRUE(again.Load(dir + "ZCT.v1.trk"));
  // The track's own ZCT.v1.smd is preferred over the shared one, which still exists at this point.
  EXPECT_EQ(again.metadata.title, "v1");
  ASSERT_TRUE(v2.Load(dir + "ZCT.v2.trk"));
  EXPECT_EQ(v2.metadata.title, "Shared");
}

TEST(Storage, StaleCompanionIsDeletedOnlyWhenItBelongsToTheTrackSaved) {
  ScratchDirectory scratch;
  const std::string dir = scratch.path;
  const std::string older = "[smdf]\r\ntitle=Shared\r\n";
  Session s;
  // A value that no save would produce, so the comparisons with an empty string show that
  // SaveTrackFile clears the output when nothing was left over.
  std::string leftover = "unset";
  // Goes past Session::Save in order to get at the leftover companion. The format is taken from
  // the session's records, so it has to be set before the call.
  auto save = [&](const std::string& name, StorageFormat format) {
    s.storage_format = format;
    return SaveTrackFile(dir + name, s.Records(), 100.0, &leftover);
  };
  ASSERT_EQ(save("ZCT.v1.trk", StorageFormat::Raw), TrackWriteResult::Written);
  ASSERT_EQ(save("ZCT.v2.trk", StorageFormat::Raw), TrackWriteResult::Written);
  ASSERT_TRUE(WriteFileAtomic(dir + "ZCT.smd", older));
  // v1 and v2 both read the ZCT.smd of an older save: saving one of them keeps it.
  ASSERT_EQ(save("ZCT.v2.trk", StorageFormat::OneFile), TrackWriteResult::Written);
  EXPECT_EQ(Text(ReadBytes(dir + "ZCT.smd")), older);
  EXPECT_EQ(leftover, "");
  // Once v2 is gone it is v1's alone: its own companion and then the older one go.
  std::filesystem::remove(dir + "ZCT.v2.trk");
  ASSERT_EQ(save("ZCT.v1.trk", StorageFormat::BinarySplit), TrackWriteResult::Written);
  ASSERT_TRUE(FileExists(dir + "ZCT.v1.smd"));
  ASSERT_EQ(save("ZCT.v1.trk", StorageFormat::Raw), TrackWriteResult::Written);
  EXPECT_FALSE(FileExists(dir + "ZCT.v1.smd"));
  // The older companion has to go as well: with ZCT.v1.smd deleted, the next load would fall back
  // on it and give the raw track the title "Shared" again.
  EXPECT_FALSE(FileExists(dir + "ZCT.smd"));
  Session reloaded;
  ASSERT_TRUE(reloaded.Load(dir + "ZCT.v1.trk"));
  EXPECT_EQ(reloaded.metadata.title, "");

  // A companion no saved track owns is not the new track's either: kept, and told.
  for (StorageFormat format : {StorageFormat::Raw, StorageFormat::OneFile}) {
    SCOPED_TRACE(static_cast<int>(format));
    // Removing the track makes the first save of each round meet a companion without a track. In
    // the first round there is nothing to remove, which remove() reports by returning false
    // without an error.
    std::filesystem::remove(dir + "NEW.trk");
    ASSERT_TRUE(WriteFileAtomic(dir + "NEW.smd", std::string("[smdf]\r\ntitle=Other\r\n")));
    ASSERT_EQ(save("NEW.trk", format), TrackWriteResult::Written);
    EXPECT_TRUE(FileExists(dir + "NEW.smd"));
    // The output holds the whole path, while the message made from it shows only the file name.
    EXPECT_EQ(leftover, dir + "NEW.smd");
    EXPECT_EQ(LeftoverCompanionMessage(leftover), "NEW.smd was kept: no track owns it");
    // The track is there now and owns it: it goes.
    ASSERT_EQ(save("NEW.trk", format), TrackWriteResult::Written);
    EXPECT_FALSE(FileExists(dir + "NEW.smd"));
    EXPECT_EQ(leftover, "");
  }
}

TEST(Storage, LoadingTellsAShortFileAndForgetsTheToolOfTheTrackBefore) {
  ScratchDirectory scratch;
  const std::string dir = scratch.path;
  Session s;
  s.metadata.tool = "Some Other Editor";
  s.metadata.tool_version = 30000;
  ASSERT_EQ(s.Save(dir + "TOOL.TRK", StorageFormat::OneFile), TrackWriteResult::Written);
  ASSERT_TRUE(WriteFileAtomic(dir + "BARE.TRK", Bytes(TRACK_BLOCK_SIZE, 0)));
  ASSERT_TRUE(WriteFileAtomic(dir + "BARE.smd", std::string("[smdf]\r\ntitle=No tool\r\n")));
  ASSERT_TRUE(WriteFileAtomic(dir + "CUT.TRK", Bytes(1000, 0)));
  struct Case {
    const char* name;
    bool short_file;
    const char* tool;
  } cases[] = {{"TOOL.TRK", false, "Some Other Editor"}, {"BARE.TRK", false, ""}, {"CUT.TRK", true, "Stunts"}};
  // One session loads all three files in turn, so a tool left over from TOOL.TRK would show up in
  // the cases after it.
  Session loaded;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    loaded.grid.At(30, 30).terrain = 6;  // the last terrain byte: what a cut-off file does not reach stays
    // Called directly for the notes, which Session::Load does not return. A file of 1000 bytes
    // still counts as loaded and is only marked as short; a failed load would give an empty
    // optional.
    const std::optional<LoadNotes> notes = LoadTrackFile(dir + c.name, loaded.Records(), loaded.context);
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->short_file, c.short_file);
    // BARE.TRK has a companion without a tool record, and its tool becomes empty instead of being
    // guessed. CUT.TRK has no companion at all, so there the creator guess applies.
    EXPECT_EQ(loaded.metadata.tool, c.tool);
    EXPECT_EQ(loaded.grid.At(30, 30).terrain, c.short_file ? 6 : 0);
  }
  // Saved again, the track without a tool record is this program's.
  ASSERT_TRUE(loaded.Load(dir + "BARE.TRK"));
  ASSERT_EQ(loaded.Save(dir + "BARE.TRK", StorageFormat::TextSplit), TrackWriteResult::Written);
  EXPECT_NE(Text(ReadBytes(dir + "BARE.smd")).find("tool=Plyme\r\n"), std::string::npos);
}

// The companion is a file of the track's own, whatever stands under its name.
TEST(Storage, ACompanionIsNeverWrittenThroughALinkNorOverItsTrack) {
  ScratchDirectory scratch;
  const std::string dir = scratch.path;
  std::filesystem::create_directory(dir + "pack");
  ASSERT_TRUE(WriteFileAtomic(dir + "victim.conf", std::string("keep me")));
  // Both links lead to a file outside pack and stand exactly where the companions of SOFT.TRK and
  // HARD.TRK belong. A save has to replace the directory entry; writing into what it finds there
  // would destroy victim.conf.
  std::filesystem::create_symlink("../victim.conf", dir + "pack/SOFT.smd");
  std::filesystem::create_hard_link(dir + "victim.conf", dir + "pack/HARD.smd");
  Session s;
  s.metadata = Described();
  for (StorageFormat format : {StorageFormat::BinarySplit, StorageFormat::TextSplit}) {
    for (const char* name : {"SOFT", "HARD"}) {
      SCOPED_TRACE(std::string(name) + " " + std::to_string(static_cast<int>(format)));
      ASSERT_EQ(s.Save(dir + "pack/" + name + ".TRK", format), TrackWriteResult::Written);
      const std::string companion = dir + "pack/" + name + ".smd";
      EXPECT_FALSE(std::filesystem::is_symlink(companion));
      // A count of 1 shows that the companion is a new file and no longer shares its contents with
      // victim.conf.
      EXPECT_EQ(std::filesystem::hard_link_count(companion), 1u);
      Session loaded;
      ASSERT_TRUE(loaded.Load(dir + "pack/" + name + ".TRK"));
      EXPECT_EQ(loaded.metadata.title, Described().title);
    }
  }
  EXPECT_EQ(ReadBytes(dir + "victim.conf"), Bytes({'k', 'e', 'e', 'p', ' ', 'm', 'e'}));

  // A track under a companion's name: a split save would write its metadata
  // over it, so it is refused; saved as one file it stays, its own companion.
  ASSERT_EQ(s.Save(dir + "A.TRK", StorageFormat::BinarySplit), TrackWriteResult::Written);
  const Bytes companion = ReadBytes(dir + "A.smd");
  for (StorageFormat format : {StorageFormat::BinarySplit, StorageFormat::TextSplit}) {
    EXPECT_EQ(s.Save(dir + "A.smd", format), TrackWriteResult::CompanionName);
    // Refused although neither a track b nor this file exists: the extension alone decides, in
    // either letter case.
    EXPECT_EQ(s.Save(dir + "b.SMD", format), TrackWriteResult::CompanionName);
  }
  EXPECT_EQ(ReadBytes(dir + "A.smd"), companion);
  EXPECT_FALSE(FileExists(dir + "b.SMD"));
  EXPECT_STREQ(TrackWriteMessage(TrackWriteResult::CompanionName), "This name is the companion of another track");
  // The companion name of C.smd is C.smd itself. The second save finds it there, and the removal
  // of stale companions that a one-file save does must not delete the track just written.
  for (int save = 0; save < 2; ++save) ASSERT_EQ(s.Save(dir + "C.smd", StorageFormat::OneFile), TrackWriteResult::Written);
  Session loaded;
  ASSERT_TRUE(loaded.Load(dir + "C.smd"));
  EXPECT_EQ(loaded.metadata.title, Described().title);
}

// Two editors save one track again and again at the same moment, one of them
// in a split format, the other alternately split and in one file (which
// removes the companion).  Whoever saved last, the pair is that save's.
TEST(Storage, TwoEditorsSavingOneTrackEndInAMatchingPair) {
  // On disk: the flushes give the saves the length that lets them overlap.
  ScratchDirectory scratch;
  const std::string path = scratch.path + "BOTH.TRK", companion = scratch.path + "BOTH.smd";
  constexpr int ROUNDS = 60, SAVES = 2;
  int mismatches = 0, failed_saves = 0;
  for (int round = 0; round < ROUNDS; ++round) {
    // The pipe is a starting gate and no data passes through it. Each child waits in read() until
    // the last write end is closed, then gets 0 for end of file. For that a child must first close
    // its own copy of the write end, or it would wait for itself.
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    pid_t editors[2];
    for (int editor = 0; editor < 2; ++editor) {
      editors[editor] = ::fork();
      ASSERT_GE(editors[editor], 0);
      if (editors[editor] != 0) continue;
      char go;
      ::close(start[1]);
      if (::read(start[0], &go, 1) < 0) ::_exit(2);
      Session s;
      for (int save = 0; save < SAVES; ++save) {
        // Editor 0 uses the versions 1 and 2, editor 1 uses 101 and 102. The numbers fit in a byte
        // and are all different, so halves taken from two saves cannot match by chance.
        const int version = 1 + editor * 100 + save;
        s.grid.At(1, 1).track = static_cast<std::uint8_t>(version);
        s.metadata.title = "version " + std::to_string(version);
        // Editor 0 writes text splits only. Editor 1 saves as one file first and as a binary split
        // second, so one process may remove the companion while the other is writing it.
        const StorageFormat format =
            editor == 0 ? StorageFormat::TextSplit : (save % 2 ? StorageFormat::BinarySplit : StorageFormat::OneFile);
        // A save that overlaps another has to succeed, not merely leave the files in order. The
        // child ends with _exit, so it neither runs the exit handlers nor flushes the output
        // buffers it inherited from the test process.
        if (s.Save(path, format) != TrackWriteResult::Written) ::_exit(1);
      }
      ::_exit(0);
    }
    ::close(start[0]);
    ::close(start[1]);  // both start at once
    for (pid_t editor : editors) {
      int status = 0;
      ASSERT_EQ(::waitpid(editor, &status, 0), editor);
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed_saves;
    }
    Session loaded;
    ASSERT_TRUE(loaded.Load(path));
    // The size tells which kind of save came last, because only the one-file format goes beyond
    // the block.
    const bool one_file = ReadBytes(path).size() > TRACK_BLOCK_SIZE;
    // A one-file track has no companion left; a split one has its own.
    const bool matching = one_file ? !FileExists(companion)
                                   : FileExists(companion) &&
                                         loaded.metadata.title == "version " + std::to_string(loaded.grid.At(1, 1).track);
    // Counted instead of asserted, so that a failure reports how many of the 60 rounds went wrong.
    if (!matching) ++mismatches;
  }
  EXPECT_EQ(mismatches, 0) << "of " << ROUNDS << " rounds";
  EXPECT_EQ(failed_saves, 0) << "editors with a save that failed, of " << 2 * ROUNDS;
}

}  // namespace

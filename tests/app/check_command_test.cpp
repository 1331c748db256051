/*
 * Runs the check of track files and compares its JSON lines, its text report and its exit code
 * with expected values. Most tests call CheckCommand directly with the setup from BuiltSetup and
 * collect the output in a string stream; one starts the built program instead. Tracks come either
 * from the shared directory, in tests that begin with REQUIRE_SHARED_TRACKS, or from files written
 * to a scratch directory first. The exit code tells whether the files could be read, not whether
 * the tracks are good: a refused track still gives 0.
 */
#include "app/check_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "files/file_test_support.h"
#include "files/storage.h"
#include "files/track_file.h"
#include "files/track_hash.h"
#include "run_plyme.h"
#include "test_support.h"

namespace {

// No test here creates the registry file, so the titles expected below must be found without it.
CheckCommandSetup BuiltSetup() {
  CheckCommandSetup setup;
  setup.catalog = LoadTileCatalog(BuiltHomeDirectory());
  setup.registry_path = "no-such-registry.reg";
  return setup;
}

// Terrain bytes chosen so that the hash is the one of the game's "Default".
TrackGrid GridOfTheGamesDefault() {
  // No track element is set, so this grid has no start line either. Changing any of these cells
  // may change the hash, and with it the title that the tests expect.
  TrackGrid grid;
  grid.At(10, 30).terrain = 113;
  grid.At(15, 30).terrain = 44;
  grid.At(20, 30).terrain = 1;
  grid.At(25, 30).terrain = 25;
  grid.At(30, 30).terrain = 113;
  return grid;
}

// A newline at the end of the text adds no empty last line, so the size of the result equals the
// number of JSON objects printed.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(CheckCommand, OneJsonObjectAFileWithNullWhereNothingExists) {
  REQUIRE_SHARED_TRACKS();
  std::string dir = SharedTracksDirectory();
  std::ostringstream out;
  int code = CheckCommand({dir + "ZCT82.TRK", dir + "NO_SUCH.TRK", dir + "ZCT044.TRK", dir + "NEWTRACK.TRK", dir},
                          true, BuiltSetup(), out);
  EXPECT_EQ(code, 1);  // a missing file and a directory could not be read
  std::vector<std::string> lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[4], "{\"file\":\"" + dir + "\",\"error\":\"cannot read the file\"}");
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test. The prefix stops before the title's value, which is not checked.
  EXPECT_EQ(lines[0].rfind("{\"file\":\"" + dir + "ZCT82.TRK\",\"hash\":\"63F17831\",\"title\":", 0), 0u);
  EXPECT_NE(lines[0].find("\"segments\":1,\"paths\":1,\"winning\":1,\"safe\":1,\"cycles\":0,"
                          "\"shortest_winning_tiles\":52,"),
            std::string::npos);
  EXPECT_NE(lines[0].find("\"problem\":null,\"prognosis\":\""), std::string::npos);
  EXPECT_EQ(lines[1], "{\"file\":\"" + dir + "NO_SUCH.TRK\",\"error\":\"cannot read the file\"}");
  // 1:27.04 is 87.04 seconds for 1193 tokens, about 0.073 seconds a token with the calibration the
  // setup starts with.
  EXPECT_NE(lines[2].find("\"winning\":1,\"safe\":1,\"cycles\":0,\"shortest_winning_tiles\":103,"
                          "\"winning_tokens\":1193,\"estimated_time\":\"1:27.04\",\"problem\":null,"),
            std::string::npos)
      << lines[2];
  EXPECT_NE(lines[2].find(",\"game\":{\"accepts\":true}}"), std::string::npos);
  // Without a start line nothing was traced: segments and paths are 0, while the figures about
  // winning paths are null, so a reader can tell "not known" from "none".
  EXPECT_NE(lines[3].find("\"segments\":0,\"paths\":0,\"winning\":null,\"safe\":null,\"cycles\":null,"),
            std::string::npos);
  EXPECT_NE(lines[3].find("\"problem\":\"Start/finish line not found\",\"prognosis\":null,"
                          "\"game\":{\"accepts\":false,\"fault\":\"no start\"}}"),
            std::string::npos);
}

TEST(CheckCommand, KnownTrackTitleAndTerrainBeforeEverythingElse) {
  const TrackGrid grid = GridOfTheGamesDefault();
  // Checked first, so that a change in the hash shows up here and not as a missing title further
  // down.
  ASSERT_EQ(ComputeTrackHash(grid), 0x57F9D21Au);
  ScratchDirectory scratch;
  ASSERT_EQ(WriteTrackToFile(scratch.path + "DEFAULT.TRK", grid), TrackWriteResult::Written);
  std::ostringstream out;
  EXPECT_EQ(CheckCommand({scratch.path + "DEFAULT.TRK"}, true, BuiltSetup(), out), 0);
  EXPECT_NE(out.str().find("\"hash\":\"57F9D21A\",\"title\":\"Default\",\"author\":\"DSI\",\"segments\":0,"), std::string::npos)
      << out.str();
  // The missing start line is a fault of this grid too, but the terrain is the one reported.
  EXPECT_NE(out.str().find("\"problem\":\"Non-standard terrain element\""), std::string::npos);
}

TEST(CheckCommand, EstimateMatchesTheTokensOfTheWinningRoute) {
  REQUIRE_SHARED_TRACKS();
  std::ostringstream out;
  CheckCommandSetup setup = BuiltSetup();
  setup.calibration = 10;  // one token is a tenth of a second
  ASSERT_EQ(CheckCommand({SharedTracksDirectory() + "VISEGRAD.TRK"}, false, setup, out), 0);
  std::string text = out.str();
  std::size_t at = text.find(" tiles, ");
  ASSERT_NE(at, std::string::npos);
  // The text searched for is 8 characters long, so the number starts right after it; stoi stops at
  // the first character that is not a digit.
  int tokens = std::stoi(text.substr(at + 8));
  char expected[32];
  // With a tenth of a second a token, 1193 tokens give 1193 / 600 = 1 minute, 119 % 60 = 59
  // seconds and 3 tenths, printed as 1:59.30. The last digit is a fixed 0, since tenths are the
  // finest step.
  std::snprintf(expected, sizeof expected, "%d:%02d.%d0", tokens / 600, tokens / 10 % 60, tokens % 10);
  EXPECT_NE(text.find(std::string("estimated winning time: ") + expected), std::string::npos) << text;
}

TEST(CheckCommand, TheGameLineSaysWhetherStuntsRacesTheTrackAndWhereItRefuses) {
  REQUIRE_SHARED_TRACKS();
  std::string dir = SharedTracksDirectory();
  std::ostringstream out;
  ASSERT_EQ(CheckCommand({dir + "ZCT047.TRK", dir + "PALETTE.TRK", dir + "NEWTRACK.TRK"}, false, BuiltSetup(), out), 0);
  std::vector<std::string> game_lines;
  for (const std::string& line : Lines(out.str()))
    if (line.rfind("  game:", 0) == 0) game_lines.push_back(line);
  // One line for each file, in the order of the arguments. Only the fault that has a place, too
  // many starts, carries coordinates.
  EXPECT_EQ(game_lines, (std::vector<std::string>{"  game:      accepts", "  game:      refuses: too many starts at (23, 1)",
                                                 "  game:      refuses: no start"}))
      << out.str();
}

TEST(CheckCommand, FileNamesThatAreNotUtf8AreEscapedInJson) {
  ScratchDirectory scratch;
  const std::string name = "caf\xE9 \xC3\xA9t\xE9.trk";  // Latin-1 bytes beside a real é
  ASSERT_TRUE(WriteFileAtomic(scratch.path + name, Bytes(TRACK_BLOCK_SIZE, 0)));
  std::ostringstream out;
  EXPECT_EQ(CheckCommand({scratch.path + name}, true, BuiltSetup(), out), 0);
  // A byte that is not valid UTF-8 becomes the escape for 0xDC00 plus its value, so 0xE9 gives
  // udce9. The valid pair C3 A9 passes through unchanged.
  EXPECT_NE(out.str().find("caf\\udce9 \xC3\xA9t\\udce9.trk\",\"hash\""), std::string::npos) << out.str();
  // Everything before the first valid pair must be plain ASCII, which proves that the first E9 was
  // not also copied raw. The scratch path has to be ASCII for this to hold.
  for (unsigned char c : out.str().substr(0, out.str().find("\xC3"))) EXPECT_LT(c, 0x80);
}

TEST(CheckCommand, TheProgramChecksSeveralFilesInOneRun) {
  REQUIRE_SHARED_TRACKS();
  std::string dir = SharedTracksDirectory();
  const PlymeRun run = RunPlyme({"--check", "--json", dir + "PALETTE.TRK", dir + "gan_dup.rpl"});
  EXPECT_EQ(run.exit_code, 0);
  const std::string& text = run.output;
  std::vector<std::string> lines = Lines(text);
  // Stops the test here if a line is missing, as the checks below index both.
  ASSERT_EQ(lines.size(), 2u) << text;
  EXPECT_NE(lines[0].find("\"problem\":\"Too many start/finish lines!\""), std::string::npos);
  EXPECT_NE(lines[0].find("\"game\":{\"accepts\":false,\"fault\":\"too many starts\",\"x\":23,\"y\":1}}"),
            std::string::npos);
  EXPECT_NE(lines[1].find("\"hash\":\"F9D2334C\""), std::string::npos);
  EXPECT_NE(lines[1].find("\"shortest_winning_tiles\":44,"), std::string::npos);
}

}  // namespace

namespace {

// The title is looked up by hash only when the file brings none. The first two formats keep the
// metadata, so "My "own"" wins; the raw one drops it, and the same grid is recognised as
// "Default".
TEST(CheckCommand, TheTracksOwnTitleAndAuthorComeBeforeTheKnownTracks) {
  // The game's "Default", saved with metadata of its own.
  ScratchDirectory scratch;
  StandaloneTrack track;
  track.grid = GridOfTheGamesDefault();
  track.metadata.title = "My \"own\"";
  track.metadata.author = "Ann";
  struct Case {
    const char* name;
    StorageFormat format;
    const char* json;
  } cases[] = {
      {"ONE.TRK", StorageFormat::OneFile, "\"title\":\"My \\\"own\\\"\",\"author\":\"Ann\","},
      {"SPLIT.old.TRK", StorageFormat::TextSplit, "\"title\":\"My \\\"own\\\"\",\"author\":\"Ann\","},
      {"RAW.TRK", StorageFormat::Raw, "\"title\":\"Default\",\"author\":\"DSI\","},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Must be set before Records() is called, since the same track object is saved once in each
    // format.
    track.storage_format = c.format;
    ASSERT_EQ(SaveTrackFile(scratch.path + c.name, track.Records(), 0), TrackWriteResult::Written);
    std::ostringstream json, text;
    EXPECT_EQ(CheckCommand({scratch.path + c.name}, true, BuiltSetup(), json), 0);
    EXPECT_NE(json.str().find(c.json), std::string::npos) << json.str();
    EXPECT_EQ(CheckCommand({scratch.path + c.name}, false, BuiltSetup(), text), 0);
    // The text report prints the quotes as they are, where the JSON has them escaped. The raw file
    // has no title of its own to compare.
    if (c.format != StorageFormat::Raw) {
      EXPECT_NE(text.str().find("  title:     My \"own\"\n  author:    Ann\n"), std::string::npos) << text.str();
    }
  }
}

}  // namespace

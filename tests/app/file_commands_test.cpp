/*
 * Tests the hash and convert commands through their argument lists, output streams, exit codes and
 * the files they leave behind. HashCommand prints results and errors to separate streams;
 * ConvertCommand writes its target and reports faults on the error stream. Conversions run in a
 * scratch directory, and their results are read back and compared byte for byte or as grids.
 */
#include "app/file_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "files/file_test_support.h"
#include "files/track_file.h"
#include "test_support.h"

namespace {

TEST(HashCommand, PrintsOneLineAFileAndFailsOnUnreadableFiles) {
  REQUIRE_SHARED_TRACKS();
  std::string dir = SharedTracksDirectory();
  std::ostringstream out, errors;
  EXPECT_EQ(HashCommand({dir + "ZCT070.TRK", dir + "gan_dup.rpl"}, out, errors), 0);
  EXPECT_EQ(out.str(), "0524509B  " + dir + "ZCT070.TRK\nF9D2334C  " + dir + "gan_dup.rpl\n");
  EXPECT_EQ(errors.str(), "");

  std::ostringstream out2, errors2;
  // Two unreadable arguments come first, which shows that the command goes on to the third and
  // still ends with 1.
  EXPECT_EQ(HashCommand({dir + "NO_SUCH.TRK", dir, dir + "ZCT82.TRK"}, out2, errors2), 1);
  EXPECT_EQ(out2.str(), "63F17831  " + dir + "ZCT82.TRK\n");
  EXPECT_EQ(errors2.str(), "plyme: cannot read " + dir + "NO_SUCH.TRK\nplyme: cannot read " + dir + "\n");
}

}  // namespace

namespace {

TEST(ConvertCommand, SavesInTheChosenFormatThroughTheEditorsSave) {
  REQUIRE_SHARED_TRACKS();
  ScratchDirectory scratch;
  std::string in = SharedTracksDirectory() + "ZCT070.TRK";
  std::ostringstream errors;
  EXPECT_EQ(ConvertCommand({in, scratch.path + "ONE.TRK", "--format", "onefile"}, errors, nullptr), 0);
  Bytes one = ReadBytes(scratch.path + "ONE.TRK");
  // A longer file is required before the iterators below step past byte 1802, the end of the track
  // block.
  ASSERT_GT(one.size(), 1802u);
  EXPECT_EQ(std::string(one.begin() + 1802, one.begin() + 1806), "smdf");
  EXPECT_EQ(Bytes(one.begin(), one.begin() + 1802), ReadBytes(in));

  // Without --format the track keeps the format it came in: no metadata and
  // creator byte 0 mean a binary companion.
  EXPECT_EQ(ConvertCommand({in, scratch.path + "B.TRK"}, errors, nullptr), 0);
  // The track file holds the bare block; the metadata went into B.smd beside it.
  EXPECT_EQ(FileLength(scratch.path + "B.TRK"), 1802);
  Bytes binary = ReadBytes(scratch.path + "B.smd");
  EXPECT_EQ(std::string(binary.begin(), binary.begin() + 4), "smdf");
  // The option may stand before the paths as well as after them.
  EXPECT_EQ(ConvertCommand({"--format", "text", in, scratch.path + "T.TRK"}, errors, nullptr), 0);
  Bytes text = ReadBytes(scratch.path + "T.smd");
  EXPECT_EQ(std::string(text.begin(), text.begin() + 6), "[smdf]");
  // The raw format drops the metadata that ONE.TRK carries after its block, which leaves the bytes
  // of the first input.
  EXPECT_EQ(ConvertCommand({scratch.path + "ONE.TRK", scratch.path + "RAW.TRK", "--format", "raw"}, errors, nullptr), 0);
  EXPECT_EQ(ReadBytes(scratch.path + "RAW.TRK"), ReadBytes(in));
  // The four conversions above share one stream, so this single check covers them all.
  EXPECT_EQ(errors.str(), "");

  // Into a replay only the block changes.
  ASSERT_TRUE(WriteFileAtomic(scratch.path + "R.RPL", ReadBytes(SharedTracksDirectory() + "gan_dup.rpl")));
  // The target must already exist as a replay, since the command replaces the track inside it.
  // Reading the track back from both files shows that the block arrived.
  EXPECT_EQ(ConvertCommand({in, scratch.path + "R.RPL"}, errors, nullptr), 0);
  TrackGrid from_replay, from_track;
  ASSERT_TRUE(ReadTrackFromFile(scratch.path + "R.RPL", from_replay));
  ASSERT_TRUE(ReadTrackFromFile(in, from_track));
  EXPECT_EQ(from_replay, from_track);
}

TEST(ConvertCommand, ErrorsGiveOneLineAndTheirExitCode) {
  ScratchDirectory scratch;
  struct Case {
    std::vector<std::string> arguments;
    std::string message_start;
    int exit_code;  // 2 for a faulty command line, 1 for a file that fails
  };
  // With 100 bytes this file is shorter than a track block, so it cannot take one as a replay.
  Bytes odd(100, 1);
  ASSERT_TRUE(WriteFileAtomic(scratch.path + "ODD.RPL", odd));
  ASSERT_TRUE(WriteFileAtomic(scratch.path + "IN.TRK", Bytes(1802, 0)));
  // The last case uses IN.TRK, a regular file, as if it were a directory, so the target cannot be
  // created. Reading succeeds there and writing fails, which gives exit code 1.
  const Case cases[] = {
      {{scratch.path + "missing.trk", scratch.path + "out.trk"}, "plyme: cannot read ", 1},
      {{scratch.path + "IN.TRK"}, "plyme: usage: ", 2},
      {{scratch.path + "IN.TRK", scratch.path + "out.trk", "--format", "zip"}, "plyme: --format takes ", 2},
      {{scratch.path + "IN.TRK", scratch.path + "out.trk", "--format"}, "plyme: --format takes ", 2},
      {{scratch.path + "IN.TRK", scratch.path + "ODD.RPL"}, "plyme: " + scratch.path + "ODD.RPL: ", 1},
      {{scratch.path + "IN.TRK", scratch.path + "IN.TRK/x.trk"}, "plyme: " + scratch.path + "IN.TRK/x.trk: ", 1},
  };
  for (const Case& c : cases) {
    // A new stream for each case keeps the newline count below to one message.
    std::ostringstream errors;
    EXPECT_EQ(ConvertCommand(c.arguments, errors, nullptr), c.exit_code) << c.message_start;
    std::string text = errors.str();
    EXPECT_EQ(text.rfind(c.message_start, 0), 0u) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  }
  // A refused target keeps its old bytes, and the three cases that name out.trk leave no file
  // behind.
  EXPECT_EQ(ReadBytes(scratch.path + "ODD.RPL"), odd);
  EXPECT_FALSE(FileExists(scratch.path + "out.trk"));
}

}  // namespace

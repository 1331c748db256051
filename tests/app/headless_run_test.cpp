// The real program, run headless from a script in a home directory of its own.
#include <gtest/gtest.h>

#include <filesystem>

#include "../render/screen_capture.h"
#include "platform/fs.h"
#include "platform/screen.h"
#include "run_plyme.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// Runs plyme in a directory of its own with nothing in it but what the test puts there.
class HeadlessRun : public ::testing::Test {
 protected:
  PlymeRun Run(const std::string& script, const std::vector<std::string>& arguments = {}) {
    WriteFileAtomic(dir / "script.txt", script);
    std::vector<std::string> all{"--headless", "--script", "script.txt"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return RunPlyme(all, dir);
  }
  ScratchDirectory scratch;
  fs::path dir = scratch.path;
};

TEST_F(HeadlessRun, WithoutConfigurationItSaysSoAndEndsWithOne) {
  PlymeRun result = Run("key esc\n");
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.output, "\nConfiguration file not found!\nCreate an empty one or reinstall Plyme.\n\n");
}

TEST_F(HeadlessRun, StartsWithATrackAndEscQuits) {
  REQUIRE_SHARED_TRACKS();
  WriteFileAtomic(dir / "plyme.cfg", std::string());
  fs::copy_file(SharedTracksDirectory() + "ZCT044.TRK", dir / "ZCT044.TRK");
  PlymeRun result = Run("key space\nmouse 500 300\nwait 2\nshot screen.png\nkey esc\n", {"zct044"});  // space closes the about box
  EXPECT_EQ(result.exit_code, 0) << result.output;
  EXPECT_EQ(result.output, "");
  EXPECT_TRUE(FileExists(dir / "screen.png"));
}

TEST_F(HeadlessRun, TrackFromTheCommandLineIsWhatSaveTrackWrites) {
  REQUIRE_SHARED_TRACKS();
  WriteFileAtomic(dir / "plyme.cfg", std::string());
  fs::create_directories(dir / "tracks");
  fs::copy_file(SharedTracksDirectory() + "ZCT044.TRK", dir / "tracks" / "ZCT044.TRK");
  // Found with ".trk" appended and the letter case forgiven.
  EXPECT_EQ(Run("key esc\nsave-track copy.trk\n", {"tracks/zct044"}).exit_code, 3);
  std::optional<Bytes> original = ReadWholeFile(dir / "tracks" / "ZCT044.TRK");
  std::optional<Bytes> copy = ReadWholeFile(dir / "copy.trk");
  ASSERT_TRUE(original && copy);
  EXPECT_EQ(*copy, *original);
}

TEST_F(HeadlessRun, LowColourModeKeepsWhatSixteenBitsHold) {
  WriteFileAtomic(dir / "plyme.cfg", std::string());
  ASSERT_EQ(Run("shot low.png\n", {"--depth", "16"}).exit_code, 3);
  const Image shot = ReadPictureByImageMagick(dir / "low.png");
  ASSERT_EQ(shot.width, SCREEN_WIDTH);
  // 0x1E1E32 reduced to 5-6-5 and widened back: (24, 28, 49).
  EXPECT_EQ(shot.At(1020, 760), 0xFF181C31u);
}

TEST_F(HeadlessRun, ScriptEndingFirstGivesThree) {
  WriteFileAtomic(dir / "plyme.cfg", std::string());
  EXPECT_EQ(Run("mouse 10 10\nclick 500 300\nwait 0.5\n").exit_code, 3);
  EXPECT_EQ(Run("").exit_code, 3);
}

TEST_F(HeadlessRun, FaultyScriptIsNamedWithItsLine) {
  WriteFileAtomic(dir / "plyme.cfg", std::string());
  PlymeRun result = Run("# a comment\nkey esc-please\n");
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(result.output, "plyme: script line 2 is not understood: key esc-please\n");
}

}  // namespace

// The real program, run headless from a script in a home directory of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "../render/screen_capture.h"
#include "files/file_test_support.h"
#include "files/track_file.h"
#include "platform/fs.h"
#include "platform/screen.h"
#include "run_plyme.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// Runs plyme in a directory of its own with nothing in it but what the test puts there.
class HeadlessRun : public ::testing::Test {
 protected:
  PlymeRun Run(const std::string& script, const std::vector<std::string>& arguments = {},
               const std::string& binary = PLYME_BINARY) {
    WriteFileAtomic(dir / "script.txt", script);
    std::vector<std::string> all{"--headless", "--script", "script.txt"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return RunPlyme(all, dir, false, binary);
  }
  // A copy of the program in a folder of its own, without plyme.cfg beside it.
  std::string LoneProgram() {
    fs::create_directories(dir / "bin");
    fs::copy_file(PLYME_BINARY, dir / "bin" / "plyme");
    return dir / "bin" / "plyme";
  }
  // A home directory with every data file of the build, plus plyme.cfg.
  void CopyBuiltHome() {
    for (const char* name : {"plyme.cfg", "xlation.dat", "biggfx.tga", "latin1p.fnt", "handicap.cfg"})
      fs::copy_file(BuiltHomeDirectory() + name, dir / name);
  }
  ScratchDirectory scratch;
  fs::path dir = scratch.path;
};

TEST_F(HeadlessRun, WithoutConfigurationItSaysSoAndEndsWithOne) {
  PlymeRun result = Run("key esc\n", {}, LoneProgram());
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.output, "\nConfiguration file not found!\nCreate an empty one or reinstall Plyme.\n\n");
}

TEST_F(HeadlessRun, StartedByItsPathFromElsewhereItFindsItsOwnFolder) {
  // Neither this directory nor PATH holds plyme.cfg; the built program's folder does.
  PlymeRun result = Run("key esc\n");
  EXPECT_EQ(result.exit_code, 3) << result.output;
  EXPECT_EQ(result.output, "");
}

TEST_F(HeadlessRun, AMissingOrUnreadableDataFileIsNamedAndEndsWithOne) {
  CopyBuiltHome();
  // Each data file missing, cut short or with a record the editor cannot work with.
  auto cut = [](std::size_t size) { return [size](Bytes& data) { data.resize(size); }; };
  auto set = [](std::size_t offset, std::uint8_t value) { return [=](Bytes& data) { data[offset] = value; }; };
  struct Case {
    const char* file;
    std::function<void(Bytes&)> spoil;  // none: the file is removed
  } cases[] = {{"xlation.dat", nullptr},
               {"xlation.dat", cut(16384)},
               {"xlation.dat", set(0x0A * 64 + 2, 0)},
               {"latin1p.fnt", nullptr},
               {"latin1p.fnt", cut(4000)},
               {"biggfx.tga", nullptr},
               {"biggfx.tga", [](Bytes& data) { data.assign({'n', 'o', 't', ' ', 'a', ' ', 'T', 'G', 'A'}); }}};
  for (const Case& c : cases) {
    const Bytes kept = ReadBytes(dir / c.file);
    if (c.spoil) {
      Bytes spoilt = kept;
      c.spoil(spoilt);
      ASSERT_TRUE(WriteFileAtomic(dir / c.file, spoilt));
    } else {
      fs::remove(dir / c.file);
    }
    PlymeRun result = Run("key esc\n", {}, LoneProgram());
    EXPECT_EQ(result.exit_code, 1) << c.file;
    EXPECT_EQ(result.output, "plyme: cannot read the data file " + scratch.path + c.file + "\n");
    ASSERT_TRUE(WriteFileAtomic(dir / c.file, kept));
    fs::remove_all(dir / "bin");
  }
  EXPECT_EQ(Run("key space\nkey esc\n", {}, LoneProgram()).exit_code, 0);  // all back: the editor opens and quits
}

// The commands that draw or check a track read the catalog too, and refuse a
// catalog cut short in the same words.
TEST_F(HeadlessRun, TrackCommandsRefuseACatalogCutShort) {
  CopyBuiltHome();
  ASSERT_TRUE(WriteFileAtomic(dir / "t.trk", WriteTrackBlock(TrackGrid{})));
  Bytes catalog = ReadBytes(dir / "xlation.dat");
  catalog.resize(16384);
  ASSERT_TRUE(WriteFileAtomic(dir / "xlation.dat", catalog));
  for (const std::vector<std::string>& command :
       {std::vector<std::string>{"--shot", "t.trk", "t.tga"}, std::vector<std::string>{"--check", "t.trk"}}) {
    PlymeRun result = RunPlyme(command, dir, false, LoneProgram());
    EXPECT_EQ(result.exit_code, 1) << command[0];
    EXPECT_EQ(result.output, "plyme: cannot read the data file " + scratch.path + "xlation.dat\n") << command[0];
    fs::remove_all(dir / "bin");
  }
  EXPECT_FALSE(FileExists(dir / "t.tga"));
}

TEST_F(HeadlessRun, StartsWithATrackAndEscQuits) {
  REQUIRE_SHARED_TRACKS();
  CopyBuiltHome();
  fs::copy_file(SharedTracksDirectory() + "ZCT044.TRK", dir / "ZCT044.TRK");
  PlymeRun result = Run("key space\nmouse 500 300\nwait 2\nshot screen.png\nkey esc\n", {"zct044"});  // space closes the about box
  EXPECT_EQ(result.exit_code, 0) << result.output;
  EXPECT_EQ(result.output, "");
  EXPECT_TRUE(FileExists(dir / "screen.png"));
}

TEST_F(HeadlessRun, TrackFromTheCommandLineIsWhatSaveTrackWrites) {
  REQUIRE_SHARED_TRACKS();
  CopyBuiltHome();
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
  CopyBuiltHome();
  ASSERT_EQ(Run("shot low.png\n", {"--depth", "16"}).exit_code, 3);
  const Image shot = ReadPictureByImageMagick(dir / "low.png");
  ASSERT_EQ(shot.width, SCREEN_WIDTH);
  // 0x1E1E32 reduced to 5-6-5 and widened back: (24, 28, 49).
  EXPECT_EQ(shot.At(1020, 760), 0xFF181C31u);
}

TEST_F(HeadlessRun, ScriptEndingFirstGivesThree) {
  CopyBuiltHome();
  EXPECT_EQ(Run("mouse 10 10\nclick 500 300\nwait 0.5\n").exit_code, 3);
  EXPECT_EQ(Run("").exit_code, 3);
}

// Keys typed while a button is held or a list is open, and a wait after them:
// the loops that take no keys once spun for ever with the clock standing still.
TEST_F(HeadlessRun, ScriptsAlwaysEnd) {
  CopyBuiltHome();
  struct Case {
    const char* script;
    int exit_code;
  } cases[] = {
      {"cell 12 12 right\nkey t\nkey 6\nwait 0.2\n", 3},
      // The Settings of the menu panel with a list open.
      {"key space\nclick 234 336\nwait 0.05\nclick 422 454\nkey a\nwait 0.2\n", 3},
      {"wait inf\n", 2},
      {"wait 1e308\n", 2},
      {"key space\nwait nan\n", 2},
  };
  for (const Case& c : cases) {
    PlymeRun result = Run(c.script);
    EXPECT_EQ(result.exit_code, c.exit_code) << c.script << result.output;
  }
}

TEST_F(HeadlessRun, FaultyScriptIsNamedWithItsLineBeforeTheConfigurationIsLookedFor) {
  WriteFileAtomic(dir / "plyme.cfg", std::string());
  PlymeRun result = Run("# a comment\nkey esc-please\n");
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(result.output, "plyme: script line 2 is not understood: key esc-please\n");
  fs::remove(dir / "plyme.cfg");
  result = Run("key esc-please\n", {}, LoneProgram());
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(result.output, "plyme: script line 1 is not understood: key esc-please\n");
}

}  // namespace

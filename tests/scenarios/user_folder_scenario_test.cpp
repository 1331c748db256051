// The program as installed in a folder of its own and started from another:
// the settings, the track-shots and the clipboard go to the per-user folder,
// so a build or an install that rewrites the program's folder takes none of
// them away.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/file_test_support.h"
#include "platform/fs.h"
#include "run_plyme.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* OPEN_SETTINGS = "mouse 234 336\nwait 0.05\nclick 234 336\nwait 0.1\n";
constexpr const char* AUTHOR_ROW = "click 500 360\n";
constexpr const char* TRACK_SHOT = "key ctrl-s\nwait 0.1\nkey enter\nwait 0.1\nkey space\nwait 0.1\n";

std::string Text(const std::string& path) {
  const Bytes bytes = ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

class InstalledProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(program_folder);
    fs::create_directories(tracks);
    for (const auto& entry : fs::directory_iterator(BuiltHomeDirectory()))
      if (entry.is_regular_file()) fs::copy_file(entry.path(), program_folder + entry.path().filename().string());
  }
  // Exit code of the copied program, started in the tracks folder.
  int Run(const std::string& script) {
    if (!WriteFileAtomic(tracks + "script.txt", "key ctrl-r\nmouse -1 -1 none\n" + script)) return -1;
    return RunPlyme({"--headless", "--script", "script.txt"}, tracks, false, program_folder + "plyme",
                    {"XDG_CONFIG_HOME=" + scratch.path + "config"})
        .exit_code;
  }
  ScratchDirectory scratch;
  const std::string program_folder = scratch.path + "program/";
  const std::string tracks = scratch.path + "tracks/";
  const std::string user = scratch.path + "config/plyme/";
};

TEST_F(InstalledProgram, SettingsAndTrackShotsLiveThereAndOutlastTheProgramsFolder) {
  const std::string shipped = Text(program_folder + "plyme.cfg");
  std::string erase_author;
  for (int i = 0; i < 9; ++i) erase_author += "key backspace\n";
  ASSERT_EQ(Run(std::string(OPEN_SETTINGS) + AUTHOR_ROW + erase_author + "text Ann\nkey enter\n" +
                "wait 0.5\nkey enter\nwait 0.1\n" + TRACK_SHOT + "key esc\n"),
            0);
  const std::string saved = Text(user + "plyme.cfg");
  EXPECT_NE(saved.find("\r\nauthor=Ann\r\n"), std::string::npos) << saved;
  // The track path was left alone: the dialogs still start wherever the program does.
  EXPECT_NE(saved.find("\r\ntracks=\r\n"), std::string::npos) << saved;
  EXPECT_TRUE(FileExists(user + "track.tga"));
  EXPECT_EQ(Text(program_folder + "plyme.cfg"), shipped);
  EXPECT_FALSE(FileExists(program_folder + "track.tga"));
  EXPECT_FALSE(FileExists(tracks + "track.tga"));

  // The program's folder made anew, as by a clean build: the settings stay.
  fs::remove_all(program_folder);
  SetUp();
  ASSERT_EQ(Run(std::string(OPEN_SETTINGS) + "key enter\nwait 0.1\nkey esc\n"), 0);
  EXPECT_EQ(Text(user + "plyme.cfg"), saved);
}

TEST_F(InstalledProgram, DataFilesThereComeBeforeTheProgramsOwn) {
  ASSERT_EQ(Run("key esc\n"), 0);  // the first run makes the folder
  ASSERT_TRUE(FileExists(user + "plyme.cfg"));
  ASSERT_TRUE(WriteFileAtomic(user + "biggfx.tga", std::string("not a picture")));
  const PlymeRun run = RunPlyme({"--headless", "--script", "script.txt"}, tracks, false, program_folder + "plyme",
                                {"XDG_CONFIG_HOME=" + scratch.path + "config"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.output, "plyme: cannot read the data file " + user + "biggfx.tga\n");
}

}  // namespace

/*
 * Checks the track file work in two ways: inside the test process on the global program, and by
 * running the built program with arguments. The first test is one sequence whose steps build on
 * each other: the configuration is applied, the empty track's metadata follows from it, then
 * saving and loading act on the modified flag. The second compares exit codes, exact output and
 * the files left behind.
 */
#include "program/track_files.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "app/program_instance.h"
#include "files/file_test_support.h"
#include "platform/calendar.h"
#include "run_plyme.h"
#include "test_support.h"

namespace {

TEST(TrackFiles, StartUpTakesTheSettingsAndPreparesTheEmptyTrack) {
  ScratchDirectory home;
  program = Program{};
  program.home_directory = home.path;
  program.track_directory = "/cwd/";
  ASSERT_TRUE(WriteFileAtomic(home.path + "plyme.cfg",
                              "grid=off\r\nwarnings=no\r\nsuperpositions=yes\r\nauthor=Ann\r\nformat=text\r\ntracks=" +
                                  home.path + "t\r\n"));
  // A track folder that is not there leaves the dialogs where the program started.
  ApplyConfiguration(program);
  EXPECT_EQ(program.track_directory, "/cwd/");
  // With the folder now present, the same configuration is applied again and the track directory
  // changes, gaining a final slash.
  ASSERT_TRUE(MakeDirectories(home.path + "t"));
  ApplyConfiguration(program);
  EXPECT_FALSE(program.editor.show_grid);
  EXPECT_FALSE(program.editor.show_conflicts);
  EXPECT_TRUE(program.editor.allow_conflicts);
  EXPECT_EQ(program.track_directory, home.path + "t/");
  EXPECT_EQ(program.cars.cars.size(), 1u);

  PrepareEmptyTrackMetadata(program);
  EXPECT_EQ(program.metadata.author, "Ann");
  EXPECT_EQ(program.metadata.tool, "Plyme");
  // The version is packed as two digits a part: 2.6.1 gives 2 * 10000 + 6 * 100 + 1 = 20601.
  EXPECT_EQ(program.metadata.tool_version, 20601u);
  EXPECT_EQ(program.metadata.editing_time, 0);
  EXPECT_EQ(program.metadata.creation_date.year, Today().year);
  EXPECT_EQ(program.storage_format, StorageFormat::TextSplit);

  program.editor.track_modified = true;
  std::string path = home.path + "NEW.TRK";
  ASSERT_EQ(SaveProgramTrack(program, path), TrackWriteResult::Written);
  EXPECT_FALSE(program.editor.track_modified);
  EXPECT_EQ(program.current_file_name, "NEW.TRK");
  program.editor.track_modified = true;
  // NEW.TRK is a file, so nothing can be written below it. A failed save must leave the flag set,
  // or unsaved changes would pass for saved ones.
  EXPECT_EQ(SaveProgramTrack(program, path + "/below.trk"), TrackWriteResult::WriteFailed);
  EXPECT_TRUE(program.editor.track_modified);
  ASSERT_TRUE(LoadProgramTrack(program, path));
  EXPECT_FALSE(program.editor.track_modified);
  EXPECT_EQ(program.metadata.author, "Ann");
  EXPECT_EQ(program.storage_format, StorageFormat::TextSplit);
  // Later tests share this global and must not inherit the settings or the scratch paths.
  program = Program{};
}

TEST(TrackFiles, HashAndConvertOnTheCommandLine) {
  REQUIRE_SHARED_TRACKS();
  ScratchDirectory scratch;
  std::string dir = SharedTracksDirectory();
  auto [code, output] = RunPlyme({"--hash", dir + "ZCT077.TRK", dir + "1st_Akoss_Poo.rpl"});
  EXPECT_EQ(code, 0);
  EXPECT_EQ(output, "38F37A7C  " + dir + "ZCT077.TRK\n35728B30  " + dir + "1st_Akoss_Poo.rpl\n");

  auto [bad_code, bad_output] = RunPlyme({"--hash", scratch.path + "none.trk"});
  EXPECT_NE(bad_code, 0);
  EXPECT_EQ(bad_output, "plyme: cannot read " + scratch.path + "none.trk\n");

  auto [convert_code, convert_output] =
      RunPlyme({"--convert", dir + "FONYOD.TRK", scratch.path + "F.TRK", "--format", "text"});
  EXPECT_EQ(convert_code, 0) << convert_output;
  EXPECT_EQ(FileLength(scratch.path + "F.TRK"), 1802);
  // The text format leaves a second file beside the track, named by replacing the track's
  // extension.
  EXPECT_TRUE(FileExists(scratch.path + "F.smd"));
}

}  // namespace

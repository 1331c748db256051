#include "files/track_dialogs.h"

#include <filesystem>

#include "dialogs/headless_dialog.h"
#include "files/file_test_support.h"
#include "files/track_file.h"
#include "test_support.h"

namespace {

class TrackDialogs : public HeadlessDialog {
 protected:
  void SetUp() override {
    HeadlessDialog::SetUp();
    program.track_directory = scratch.path;
  }
  // Types `text` key by key, then the keys that follow.
  static void Type(std::vector<ScriptStep>& steps, const std::string& text) {
    for (char c : text) steps.push_back(KeyStep(std::string(1, c)));
  }
  // Clicks the button with `id` of the dialog open at that moment.
  static ScriptStep ClickButton(int id) {
    return RunStep([id] {
      for (int i = 1; i <= program.button_table.button_count; ++i) {
        const Button& b = program.button_table.buttons[i];
        if (b.id != id) continue;
        int x = (b.x1 + b.x2) / 2, y = (b.y1 + b.y2) / 2;
        SetHeadlessScript({MouseStep(x, y, 1), MouseStep(x, y, 1), MouseStep(x, y, 1), MouseStep(x, y, 0),
                           WaitStep(0.01), KeyStep(END_KEY)});
        return;
      }
      ADD_FAILURE() << "no button " << id;
    });
  }
  ScratchDirectory scratch;
};

TEST_F(TrackDialogs, TypedNameLoadsTheTrackFromTheTrackDirectory) {
  REQUIRE_SHARED_TRACKS();
  ASSERT_TRUE(WriteFileAtomic(scratch.path + "zct070.trk", ReadBytes(SharedTracksDirectory() + "ZCT070.TRK")));
  std::vector<ScriptStep> steps;
  Type(steps, "zct070");
  steps.push_back(KeyStep("\r"));
  SetScriptWithEnd(steps);
  LoadTrackDialog();
  EXPECT_EQ(NextKey(), END_KEY);
  TrackGrid expected;
  ASSERT_TRUE(ReadTrackFromFile(SharedTracksDirectory() + "ZCT070.TRK", expected));
  EXPECT_EQ(program.grid, expected);
  EXPECT_EQ(program.current_file_name, "zct070.trk");
  EXPECT_FALSE(program.editor.track_modified);
}

TEST_F(TrackDialogs, AFilePickedInTheBrowserIsLoaded) {
  REQUIRE_SHARED_TRACKS();
  ASSERT_TRUE(WriteFileAtomic(scratch.path + "picked.trk", ReadBytes(SharedTracksDirectory() + "ZCT82.TRK")));
  // The list of the dialog centred on the grid: "[..]" in row 0, the track in row 1.
  const int x = DIALOG_CENTRE_X - 224 + 16 + 8 + 40, y = DIALOG_CENTRE_Y - 224 + 44 + 40 + 12 + 16 + 6;
  SetScriptWithEnd({WaitStep(0.05), MouseStep(x, y), MouseStep(x, y, 1), WaitStep(0.05), MouseStep(x, y, 0),
                    KeyStep("\r")});
  LoadTrackDialog();
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(program.current_file_name, "picked.trk");
  TrackGrid expected;
  ASSERT_TRUE(ReadTrackFromFile(SharedTracksDirectory() + "ZCT82.TRK", expected));
  EXPECT_EQ(program.grid, expected);
}

TEST_F(TrackDialogs, AReplayShowsItsOwnNameWhenLoadedThroughTheDialog) {
  REQUIRE_SHARED_TRACKS();
  ASSERT_TRUE(WriteFileAtomic(scratch.path + "lap.rpl", ReadBytes(SharedTracksDirectory() + "gan_dup.rpl")));
  std::vector<ScriptStep> steps;
  Type(steps, "lap.rpl");
  steps.push_back(KeyStep("\r"));
  SetScriptWithEnd(steps);
  LoadTrackDialog();
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(program.current_file_name, "lap.rpl");
  TrackGrid expected;
  ASSERT_TRUE(ReadTrackFromFile(SharedTracksDirectory() + "gan_dup.rpl", expected));
  EXPECT_EQ(program.grid, expected);
}

TEST_F(TrackDialogs, MissingNameIsReportedAndNothingLoads) {
  std::vector<ScriptStep> steps;
  Type(steps, "nothere");
  steps.push_back(KeyStep("\r"));
  steps.push_back(WaitStep(0.01));
  steps.push_back(KeyStep(" "));  // closes the message box
  SetScriptWithEnd(steps);
  program.grid.At(3, 3).track = 7;
  LoadTrackDialog();
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(program.grid.At(3, 3).track, 7);
  EXPECT_EQ(program.current_file_name, "");
}

TEST_F(TrackDialogs, EscapeCancels) {
  SetScriptWithEnd({KeyStep("\x1b")});
  program.current_file_name = "KEEP.TRK";
  SaveTrackDialog();
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_FALSE(FileExists(scratch.path + "KEEP.TRK"));
}

TEST_F(TrackDialogs, SavingANewNameWritesItInTheSelectedFormat) {
  program.storage_format = StorageFormat::TextSplit;
  program.editor.track_modified = true;
  program.grid.At(2, 2).track = 0x01;
  std::vector<ScriptStep> steps;
  Type(steps, "mytrack");
  steps.push_back(KeyStep("\r"));
  SetScriptWithEnd(steps);
  SaveTrackDialog();
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(FileLength(scratch.path + "mytrack.trk"), 1802);
  EXPECT_TRUE(FileExists(scratch.path + "mytrack.smd"));
  EXPECT_EQ(program.current_file_name, "mytrack.trk");
  EXPECT_FALSE(program.editor.track_modified);
}

TEST_F(TrackDialogs, OverwritingAsksFirst) {
  Bytes old(1802, 9);
  ASSERT_TRUE(WriteFileAtomic(scratch.path + "OLD.TRK", old));
  program.current_file_name = "OLD.TRK";
  program.storage_format = StorageFormat::Raw;
  // A key at the warning keeps the old file.
  SetScriptWithEnd({KeyStep("\r"), WaitStep(0.01), KeyStep("n")});
  SaveTrackDialog();
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(ReadBytes(scratch.path + "OLD.TRK"), old);
  // "  SAVE  " writes it.
  SetHeadlessScript({KeyStep("\r"), WaitStep(0.01), ClickButton(1)});
  SaveTrackDialog();
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(ReadBytes(scratch.path + "OLD.TRK"), WriteTrackBlock(program.grid));
}

TEST_F(TrackDialogs, ReplaysAndFailedWritesAreReported) {
  program.storage_format = StorageFormat::OneFile;
  // A replay that does not exist is not created.
  std::vector<ScriptStep> steps;
  Type(steps, "lap.rpl");
  steps.push_back(KeyStep("\r"));
  steps.push_back(WaitStep(0.01));
  steps.push_back(KeyStep(" "));
  SetScriptWithEnd(steps);
  SaveTrackDialog();
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_FALSE(FileExists(scratch.path + "lap.rpl"));

  // A name taken by a directory cannot be written: a message, and the modified flag stays.
  std::filesystem::create_directory(scratch.path + "taken.trk");
  program.editor.track_modified = true;
  steps.clear();
  Type(steps, "taken.trk");
  steps.push_back(KeyStep("\r"));
  steps.push_back(WaitStep(0.01));
  steps.push_back(KeyStep(" "));
  SetScriptWithEnd(steps);
  SaveTrackDialog();
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_TRUE(program.editor.track_modified);
  EXPECT_TRUE(DirectoryExists(scratch.path + "taken.trk"));
}

}  // namespace

// Loading over unsaved changes, from the menu and by dropping a file on the
// window, in the real editor.
#include "files/track_file.h"
#include "scenarios/scenario_runner.h"
#include "test_support.h"

namespace {

const std::string EDIT = "wait 0.01\ncell 5 5 left\ncell 5 5 none\nmouse 900 20 none\n";
const std::string LOAD_MENU = Click(190, 160) + "wait 0.01\n";
const std::string ANSWER_LOAD = Click(617, 450) + "wait 0.01\n";

TrackGrid RealTrack(const std::string& name) {
  TrackGrid grid;
  EXPECT_TRUE(ReadTrackFromFile(SharedTracksDirectory() + name, grid)) << name;
  return grid;
}

TEST_F(EditorScenario, LoadingOverChangesAsksFirstByEveryWayIn) {
  REQUIRE_SHARED_TRACKS();
  const std::string drop = "drop " + SharedTracksDirectory() + "ZCT094.TRK\nwait 0.01\n";
  // Unmodified: the menu's load asks nothing.
  const std::string script = LOAD_MENU + "text ZCT070.TRK\nkey enter\nwait 0.01\nsave-track loaded.trk\n" + EDIT + drop + "key esc\nwait 0.01\nsave-track kept_drop.trk\n" +  //
                             LOAD_MENU + "text ZCT094.TRK\nkey enter\nwait 0.01\nkey esc\nwait 0.01\n" +
                             "save-track kept_menu.trk\n" +  //
                             drop + ANSWER_LOAD + "save-track dropped.trk\n" + EDIT +
                             "key ctrl-z\nwait 0.01\nsave-track undone.trk\n" +
                             "key ctrl-z\nwait 0.01\nsave-track before_load.trk\n";
  ASSERT_EQ(Run(script, SharedTracksDirectory() + "ZCT044.TRK"), SCRIPT_ENDED);
  EXPECT_EQ(SavedTrack("loaded.trk"), RealTrack("ZCT070.TRK"));
  TrackGrid edited = RealTrack("ZCT070.TRK");
  edited.At(5, 5).track = 0x01;
  EXPECT_EQ(SavedTrack("kept_drop.trk"), edited);
  EXPECT_EQ(SavedTrack("kept_menu.trk"), edited);
  EXPECT_EQ(SavedTrack("dropped.trk"), RealTrack("ZCT094.TRK"));
  // A load is one more step of the history: after an edit, the first undo
  // gives the loaded track, the second the cells from before the load (the
  // background, as every track-wide value, is no part of the history).
  EXPECT_EQ(SavedTrack("undone.trk"), RealTrack("ZCT094.TRK"));
  TrackGrid before_load = edited;
  before_load.background = RealTrack("ZCT094.TRK").background;
  EXPECT_EQ(SavedTrack("before_load.trk"), before_load);
}

// The track named on the command line is a step of the history as well:
// after one edit, undo gives the track, again the empty grid, and no further.
TEST_F(EditorScenario, TheTrackOfTheCommandLineIsOneStepOfTheHistory) {
  REQUIRE_SHARED_TRACKS();
  const std::string undo = "key ctrl-z\nwait 0.01\n";
  const std::string script = EDIT + undo + "save-track undone.trk\n" + undo + "save-track empty.trk\n" + undo +
                             "save-track still_empty.trk\n";
  ASSERT_EQ(Run(script, SharedTracksDirectory() + "ZCT070.TRK"), SCRIPT_ENDED);
  EXPECT_EQ(SavedTrack("undone.trk"), RealTrack("ZCT070.TRK"));
  TrackGrid empty;
  empty.background = RealTrack("ZCT070.TRK").background;
  EXPECT_EQ(SavedTrack("empty.trk"), empty);
  EXPECT_EQ(SavedTrack("still_empty.trk"), empty);
}

TEST_F(EditorScenario, AQuickClickOnAFileNameTakesIt) {
  // Two tracks told apart by one element; the list shows "[..]", A.TRK, B.TRK.
  TrackGrid a, b;
  a.At(3, 3).track = 0x04;
  b.At(4, 4).track = 0x05;
  ASSERT_TRUE(WriteFileAtomic(home + "A.TRK", WriteTrackBlock(a)));
  ASSERT_TRUE(WriteFileAtomic(home + "B.TRK", WriteTrackBlock(b)));
  std::string script;
  for (int round = 1; round <= 2; ++round)
    for (const char* name : {"A", "B"}) {
      const int row_y = *name == 'A' ? 305 : 321;
      script += LOAD_MENU + Click(518, row_y) + "key enter\nwait 0.01\nsave-track z" + name + std::to_string(round) +
                ".trk\n";  // listed after both
    }
  ASSERT_EQ(Run(script), SCRIPT_ENDED);
  for (int round = 1; round <= 2; ++round) {
    EXPECT_EQ(SavedTrack("zA" + std::to_string(round) + ".trk"), a);
    EXPECT_EQ(SavedTrack("zB" + std::to_string(round) + ".trk"), b);
  }
}

}  // namespace

namespace {

TEST_F(EditorScenario, AFileDroppedWhileADialogIsOpenIsLoadedWhenItCloses) {
  REQUIRE_SHARED_TRACKS();
  const std::string drop = "drop " + SharedTracksDirectory() + "ZCT094.TRK\nwait 0.01\n";
  const std::string about_closed = "key space\nwait 0.1\n";
  struct Case {
    const char* where;
    std::string opened;  // the script up to the dialog open while the file comes (the about box is open at the start)
    std::string closes;
  } cases[] = {
      {"the about box of the start", "", "key space\nwait 0.1\n"},
      {"the track hash box", about_closed + "key backspace\nwait 0.1\n", "key space\nwait 0.1\n"},
      {"the Load Track dialog", about_closed + LOAD_MENU, "key esc\nwait 0.1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    DeleteFile(home + "dropped.trk");
    ASSERT_EQ(RunAsWritten(c.opened + drop + c.closes + "save-track dropped.trk\n"), SCRIPT_ENDED);
    EXPECT_EQ(SavedTrack("dropped.trk"), RealTrack("ZCT094.TRK"));
  }
}

}  // namespace

// The menu's Save Track and Load Track items in the real program.
#include "files/track_file.h"
#include "scenarios/scenario_runner.h"
#include "test_support.h"

namespace {

using TrackDialogScenario = EditorScenario;

TEST_F(TrackDialogScenario, SaveUnderANewNameThenLoadItBack) {
  REQUIRE_SHARED_TRACKS();
  std::filesystem::copy_file(SharedTracksDirectory() + "ZCT070.TRK", home + "ZCT070.TRK");
  std::filesystem::copy_file(SharedTracksDirectory() + "ZCT82.TRK", home + "ZCT82.TRK");
  const std::string save_item = "click 146 160\nwait 0.3\n", load_item = "click 190 160\nwait 0.3\n";
  // The name box starts with the file's own name: ten Backspaces clear it.
  const std::string script = "key space\nwait 0.2\n" + save_item + Keys("backspace", 10) +
                             "text mine\nkey enter\nwait 0.3\n" + load_item + "text zct82\nkey enter\nwait 0.3\n" +
                             "save-track loaded.trk\nwait 0.2\nkey esc\n";
  ASSERT_EQ(RunAsWritten(script, "ZCT070.TRK"), 0);
  Bytes original = ReadWholeFile(SharedTracksDirectory() + "ZCT070.TRK").value_or(Bytes{});
  EXPECT_EQ(ReadWholeFile(home + "mine.trk"), original);
  // A track without metadata whose creator byte is 0 is kept with a binary companion.
  Bytes companion = ReadWholeFile(home + "mine.smd").value_or(Bytes{});
  ASSERT_GE(companion.size(), 4u);
  EXPECT_EQ(std::string(companion.begin(), companion.begin() + 4), "smdf");
  EXPECT_EQ(ReadWholeFile(home + "loaded.trk"), ReadWholeFile(SharedTracksDirectory() + "ZCT82.TRK"));
}

}  // namespace

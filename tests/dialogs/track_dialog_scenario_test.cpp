// The menu's Save Track and Load Track items in the real program.
#include "dialogs/run_plyme.h"
#include "files/track_file.h"
#include "test_support.h"

namespace {

using TrackDialogScenario = PlymeRun;

std::string Keys(const std::string& key, int count) {
  std::string keys;
  for (int i = 0; i < count; ++i) keys += "key " + key + "\n";
  return keys;
}

TEST_F(TrackDialogScenario, SaveUnderANewNameThenLoadItBack) {
  REQUIRE_SHARED_TRACKS();
  std::filesystem::copy_file(SharedTracksDirectory() + "ZCT070.TRK", dir / "ZCT070.TRK");
  std::filesystem::copy_file(SharedTracksDirectory() + "ZCT82.TRK", dir / "ZCT82.TRK");
  const std::string save_item = "click 146 160\nwait 0.3\n", load_item = "click 190 160\nwait 0.3\n";
  // The name box starts with the file's own name: ten Backspaces clear it.
  const std::string script = "key space\nwait 0.2\n" + save_item + Keys("backspace", 10) +
                             "text mine\nkey enter\nwait 0.3\n" + load_item + "text zct82\nkey enter\nwait 0.3\n" +
                             "save-track loaded.trk\nwait 0.2\nkey esc\n";
  ASSERT_EQ(Run(script, "ZCT070.TRK"), 0);
  Bytes original = ReadWholeFile(SharedTracksDirectory() + "ZCT070.TRK").value_or(Bytes{});
  EXPECT_EQ(ReadWholeFile((dir / "mine.trk").string()), original);
  // A track without metadata whose creator byte is 0 is kept with a binary companion.
  Bytes companion = ReadWholeFile((dir / "mine.smd").string()).value_or(Bytes{});
  ASSERT_GE(companion.size(), 4u);
  EXPECT_EQ(std::string(companion.begin(), companion.begin() + 4), "smdf");
  EXPECT_EQ(ReadWholeFile((dir / "loaded.trk").string()), ReadWholeFile(SharedTracksDirectory() + "ZCT82.TRK"));
}

}  // namespace

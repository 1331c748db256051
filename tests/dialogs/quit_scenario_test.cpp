// The quit question in the running editor.
#include "scenarios/scenario_runner.h"

namespace {

using QuitScenario = EditorScenario;

// The two-button row of the quit dialog, centred on the grid: "  Quit  " at
// x 577..657 and "  Stay  " at 707..787, from y 436.
constexpr const char* CLICK_QUIT = "click 617 451\n";
constexpr const char* CLICK_STAY = "click 747 451\n";

// Every run starts by closing the about box with a key.
constexpr const char* CLOSE_ABOUT = "key space\n";

TEST_F(QuitScenario, UnmodifiedTrackQuitsWithoutAsking) {
  EXPECT_EQ(RunAsWritten(std::string(CLOSE_ABOUT) + "key esc\n"), 0);
  // Without closing the about box first, Esc only closes the box.
  EXPECT_EQ(RunAsWritten("key esc\n"), 3);
}

TEST_F(QuitScenario, ModifiedTrackAsksAndSpaceOrStayKeepsTheEditorOpen) {
  // Ctrl-V marks the track modified even with an empty clipboard.
  EXPECT_EQ(RunAsWritten(std::string(CLOSE_ABOUT) + "key ctrl-v\nkey esc\nwait 0.1\nkey space\nwait 0.5\n"), 3);
  EXPECT_EQ(RunAsWritten(std::string(CLOSE_ABOUT) + "key ctrl-v\nkey alt-f4\nwait 0.1\n" + CLICK_STAY + "wait 0.5\n"), 3);
  // After staying, the editor is as before: Esc asks again.
  EXPECT_EQ(RunAsWritten(std::string(CLOSE_ABOUT) + "key ctrl-v\nkey esc\nwait 0.1\nkey space\nkey esc\nwait 0.1\n" + CLICK_QUIT), 0);
}

TEST_F(QuitScenario, QuitButtonEndsTheProgram) {
  EXPECT_EQ(RunAsWritten(std::string(CLOSE_ABOUT) + "key ctrl-v\nkey esc\nwait 0.1\n" + CLICK_QUIT), 0);
}

}  // namespace

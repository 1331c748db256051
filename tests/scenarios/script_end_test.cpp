// A script may end anywhere: in any dialog the menu panel or a key opens, in
// an open list, in a text field, while a button is held.  The program then ends
// at once with the script-ended code, never waiting or spinning on.
#include <chrono>

#include "app/menu_panel.h"
#include "files/track_file.h"
#include "scenarios/scenario_runner.h"

namespace {

std::string MenuItem(int item) {
  return Click(MENU_X + MENU_BUTTON_SIZE * (item % 4) + 22, MENU_Y + MENU_BUTTON_SIZE * (item / 4) + 22);
}

struct EndCase {
  const char* where;
  std::string script;  // what opens it
  bool draws = true;   // the screen shows something the editor alone does not
  const char* track = "";
};

TEST_F(EditorScenario, AScriptEndingInAnyDialogEndsTheProgramAtOnce) {
  // A start line and two straights: a track with one path, for the analysis pages.
  TrackGrid track;
  track.At(5, 10).track = 0x01;
  track.At(5, 9).track = 0x04;
  track.At(5, 8).track = 0x04;
  ASSERT_TRUE(WriteFileAtomic(home + "PATH.TRK", WriteTrackBlock(track)));
  const std::string see_paths = Click(642, 555);  // the first of "See paths" and OK
  const std::string settings_list = Click(422, 454), settings_row = Click(500, 360);
  const std::string information_row = Click(500, 416 - 232 + 44 + 8 + 24);
  const std::string scenery_selector = Click(352 + 15 * 22 - 8 * 35 + 32 + 380, 416 - 8 * 28 + 60 + 10);
  const std::string key_pressed = "key ctrl-v\n";  // marks the track modified
  const EndCase cases[] = {
      {"New Track question", MenuItem(0)},
      {"New Track presets", MenuItem(0) + "wait 0.05\n" + Click(617, 450)},
      {"Save Track", MenuItem(1)},
      {"Load Track", MenuItem(2)},
      {"Quit question from the menu", key_pressed + MenuItem(3)},
      {"Quit question from Esc", key_pressed + "key esc\n"},
      {"Track Information", MenuItem(12)},
      {"Track Information, editing a row", MenuItem(12) + "wait 0.05\n" + information_row},
      {"Help from the menu", MenuItem(15)},
      {"Help from F1", "key f1\n"},
      {"Generate Scenery", MenuItem(16)},
      {"Generate Scenery, a list open", MenuItem(16) + "wait 0.05\n" + scenery_selector},
      {"Track Analysis message", MenuItem(17)},
      {"Track Analysis main page", MenuItem(17), true, "PATH.TRK"},
      {"Track Analysis path list", MenuItem(17) + "wait 0.05\n" + see_paths, true, "PATH.TRK"},
      {"Tournaments notice", MenuItem(18)},
      {"Settings", MenuItem(19)},
      {"Settings, a list open", MenuItem(19) + "wait 0.05\n" + settings_list},
      {"Settings, editing a row", MenuItem(19) + "wait 0.05\n" + settings_row},
      {"Cannot rotate", "hold ctrl\ncell 1 1 left\ncell 3 1 left\ncell 3 1 none\nrelease ctrl\nkey r\n"},
      {"Check Track message", "key c\n"},
      {"Track-shot dialog", "key ctrl-s\n"},
      {"Track hash message", "key backspace\n"},
      {"Colouring dialog", "key ctrl-o\nkey tab\n"},
      {"Select Background", Click(120, 712)},
      {"Name search", "key space\n", false},
      {"Element code typing", Click(125, 455) + "key \\\n"},
      {"Waiting for a held button to come up", "mouse " + std::to_string(MENU_X + 2 * 44 + 22) + " " +
                                                   std::to_string(MENU_Y + 4 * 44 + 22) + " left\n"},
      {"A button held in the grid", "cell 5 5 left\n"},
  };
  ASSERT_EQ(Run("wait 0.05\nshot end.png\n"), SCRIPT_ENDED);
  const std::optional<Bytes> editor_alone = ReadWholeFile(home + "end.png");
  ASSERT_TRUE(editor_alone);
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.where);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Run(c.script + "wait 0.05\nshot end.png\n", c.track), SCRIPT_ENDED);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // Every wait of the program is virtual, so a run takes a fraction of a
    // second; seconds mean it waited in real time or spun.  The bound is loose
    // so that a busy machine does not fail it.
    EXPECT_LT(took.count(), 5.0);
    if (c.draws) {
      EXPECT_NE(ReadWholeFile(home + "end.png"), editor_alone);
    }
  }
}

}  // namespace

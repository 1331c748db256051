// The Settings dialog in the running editor: opened from the menu, saved into
// the home directory's "plyme.cfg", and read again at the next start.
#include <gtest/gtest.h>

#include "platform/fs.h"
#include "scenarios/scenario_runner.h"

namespace {

// The menu's Settings button.
constexpr const char* OPEN_SETTINGS = "mouse 234 336\nwait 0.05\nclick 234 336\nwait 0.1\n";

std::string Configuration(const std::string& home) {
  const std::optional<Bytes> text = ReadWholeFile(home + "plyme.cfg");
  return text ? std::string(text->begin(), text->end()) : "";
}

TEST_F(EditorScenario, SettingsSavedFromTheMenuAreReadAtTheNextStart) {
  const std::string author_row = Click(500, 360);
  ASSERT_EQ(Run(std::string(OPEN_SETTINGS) + author_row + Keys("backspace", 9) +
                "text Scenario Racer\nkey enter\nwait 0.5\nkey enter\nwait 0.1\nkey esc\n"),
            0);
  const std::string first = Configuration(home);
  EXPECT_NE(first.find("\r\nauthor=Scenario Racer\r\n"), std::string::npos) << first;

  // Saved again untouched: the author came back from the file at start-up.
  ASSERT_EQ(Run(std::string(OPEN_SETTINGS) + "key enter\nwait 0.1\nkey esc\n"), 0);
  EXPECT_EQ(Configuration(home), first);
}

}  // namespace

// Track Analysis in the real program: the menu opens the main page over a real
// track, "See paths" the list, and Enter replays the chosen path and leaves
// the keyboard cursor at its end.
#include <gtest/gtest.h>

#include "../render/screen_capture.h"
#include "app/menu_panel.h"
#include "scenarios/scenario_runner.h"
#include "test_support.h"
#include "ui/dialog_layout.h"

#include <filesystem>

namespace {

int CountColour(const Image& picture, Colour colour) {
  int count = 0;
  for (Colour pixel : picture.pixels) count += (pixel | 0xFF000000) == colour;
  return count;
}

TEST_F(EditorScenario, TrackAnalysisFromTheMenuShowsThePagesAndFollowsAPath) {
  REQUIRE_SHARED_TRACKS();
  std::filesystem::copy_file(SharedTracksDirectory() + "ZCT070.TRK", home + "ZCT070.TRK");
  const int item_x = MENU_X + MENU_BUTTON_SIZE * 1 + 22, item_y = MENU_Y + MENU_BUTTON_SIZE * 4 + 22;
  // "See paths" is the first of three buttons.
  const std::string script = "wait 0.1\nclick " + std::to_string(item_x) + " " + std::to_string(item_y) +
                             "\nwait 0.1\nshot main.png\n"
                             "click 630 555\nwait 0.1\nshot list.png\n"
                             "key enter\nwait 20\nshot replayed.png\nkey esc\n";
  ASSERT_EQ(Run(script, "ZCT070.TRK"), 0);

  const Image main_page = ReadPictureByImageMagick(home + "main.png");
  const Image list = ReadPictureByImageMagick(home + "list.png");
  const Image replayed = ReadPictureByImageMagick(home + "replayed.png");
  ASSERT_FALSE(main_page.Empty());
  ASSERT_FALSE(list.Empty());
  ASSERT_FALSE(replayed.Empty());
  // Labels and values on both pages; the list's selected row is dark.
  EXPECT_GT(CountColour(main_page, 0xFFB4B450), 100);
  EXPECT_GT(CountColour(main_page, LABEL_COLOUR), 100);
  EXPECT_EQ(CountColour(main_page, 0xFF0A0A0A), 0);
  EXPECT_GT(CountColour(list, 0xFF0A0A0A), 380 * 40 / 2);
  // After the replay the pages are gone.
  EXPECT_EQ(CountColour(replayed, 0xFFB4B450), 0);
}

}  // namespace

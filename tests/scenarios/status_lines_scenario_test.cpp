// The status lines of the running editor always describe what is there: a
// piece placed or undone under the resting pointer, the pointer over the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../render/screen_capture.h"
#include "platform/screen.h"
#include "scenarios/scenario_runner.h"

namespace {

std::vector<Colour> StatusArea(const Image& shot) {
  std::vector<Colour> pixels;
  for (int y = 486; y <= 529; ++y)
    for (int x = 90; x <= 252; ++x) pixels.push_back(shot.pixels[y * SCREEN_WIDTH + x] | 0xFF000000);
  return pixels;
}

TEST_F(EditorScenario, TheStatusLinesFollowTheCellUnderTheRestingPointer) {
  const std::string away_and_back = "mouse 900 400 none\nwait 0.01\ncell 8 8 none\nwait 0.01\n";
  const std::string script = "cell 8 8 none\nwait 0.01\ncell 8 8 left\ncell 8 8 none\nwait 0.01\nshot placed.png\n" +
                             away_and_back + "shot placed_again.png\n" +
                             "key ctrl-z\nwait 0.01\nshot undone.png\n" + away_and_back + "shot undone_again.png\n" +
                             "mouse 100 300 none\nwait 0.01\nshot panel.png\n";
  ASSERT_EQ(Run(script), SCRIPT_ENDED);
  const auto area = [&](const char* name) { return StatusArea(ReadPictureByImageMagick(home + name)); };
  EXPECT_EQ(area("placed.png"), area("placed_again.png"));
  EXPECT_EQ(area("undone.png"), area("undone_again.png"));
  EXPECT_NE(area("placed.png"), area("undone.png"));
  const std::vector<Colour> panel = area("panel.png");
  EXPECT_EQ(std::count(panel.begin(), panel.end(), 0xFFC8C8C8u), 0);  // no cell's text over the panel
}

}  // namespace

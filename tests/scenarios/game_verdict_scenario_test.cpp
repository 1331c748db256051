// The game's own verdict while editing: the line below the option icons follows
// every change, the pointer over it frames the failing cell, and Settings can
// switch it off.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "../render/screen_capture.h"
#include "files/track_file.h"
#include "platform/screen.h"
#include "render/grid_drawing.h"
#include "scenarios/scenario_runner.h"

namespace {

// The strip below the option icons where the line stands.
std::vector<Colour> LineStrip(const Image& shot) {
  std::vector<Colour> pixels;
  for (int y = 467; y <= 482; ++y)
    for (int x = 16; x <= 330; ++x) pixels.push_back(shot.pixels[y * SCREEN_WIDTH + x] | 0xFF000000);
  return pixels;
}

bool Blank(const std::vector<Colour>& strip) {
  return std::all_of(strip.begin(), strip.end(), [](Colour c) { return c == SCREEN_BACKGROUND; });
}

// Whether cell (x, y) wears the frame of the failing cell.
bool Framed(const Image& shot, int x, int y) {
  const int px = GRID_X + CELL_SIZE * (x - 1) + 2, py = GRID_Y + CELL_SIZE * (y - 1) + 10;
  return (shot.pixels[py * SCREEN_WIDTH + px] | 0xFF000000) == FAULT_MARK_COLOUR;
}

class GameVerdictScenario : public EditorScenario {
 protected:
  void SetUp() override {
    EditorScenario::SetUp();
    // A start line at (5, 10) with two straights north of it: the game finds no path at (5, 7).
    TrackGrid grid;
    grid.At(5, 10).track = 0x01;
    grid.At(5, 9).track = 0x04;
    grid.At(5, 8).track = 0x04;
    ASSERT_EQ(WriteTrackToFile(home + "OPEN.TRK", grid), TrackWriteResult::Written);
  }
  Image Shot(const char* name) { return ReadPictureByImageMagick(home + name); }
};

TEST_F(GameVerdictScenario, TheLineFollowsEveryEditAndFramesTheFailingCellUnderThePointer) {
  const std::string script = "mouse 900 400 none\nwait 0.05\nshot refused.png\n"
                             "mouse 173 474 none\nwait 0.05\nshot hovered.png\n"
                             "mouse 900 400 none\nwait 0.05\nshot away.png\n" +
                             Cell(5, 7) + Cell(5, 7, "none") + "wait 0.05\nshot placed.png\n";
  ASSERT_EQ(Run(script, home + "OPEN.TRK"), SCRIPT_ENDED);
  const Image refused = Shot("refused.png"), hovered = Shot("hovered.png"), away = Shot("away.png"),
              placed = Shot("placed.png");
  EXPECT_FALSE(Blank(LineStrip(refused)));
  // Under the pointer the line names the cell, and the cell is framed.
  EXPECT_NE(LineStrip(hovered), LineStrip(refused));
  EXPECT_TRUE(Framed(hovered, 5, 7));
  EXPECT_FALSE(Framed(refused, 5, 7));
  EXPECT_FALSE(Framed(away, 5, 7));
  EXPECT_EQ(LineStrip(away), LineStrip(refused));
  // A second start line placed at (5, 7): now the game finds too many starts.
  EXPECT_NE(LineStrip(placed), LineStrip(refused));
  EXPECT_FALSE(Blank(LineStrip(placed)));
}

TEST_F(GameVerdictScenario, SettingsSwitchTheLineOff) {
  std::ofstream(home + "plyme.cfg", std::ios::app) << "gamecheck=no\r\n";
  ASSERT_EQ(Run("mouse 173 474 none\nwait 0.05\nshot off.png\n", home + "OPEN.TRK"), SCRIPT_ENDED);
  const Image off = Shot("off.png");
  EXPECT_TRUE(Blank(LineStrip(off)));
  EXPECT_FALSE(Framed(off, 5, 7));
}

}  // namespace

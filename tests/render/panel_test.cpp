#include "render/panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "drawing_fixture.h"
#include "render/grid_drawing.h"

namespace {

struct PanelTest : DrawingTest {
  void SetUp() override { OpenTestScreen(); }
  PanelScene Scene() { return PanelSceneOf(); }
  static Colour At(int x, int y) { return ScreenImage()->At(x, y); }
};

TEST_F(PanelTest, BackgroundIconsOrChaotic) {
  grid.background = 3;
  DrawPanel(Scene());
  EXPECT_EQ(CountScreenPixels(0, 728, 351, 743, 0xFFF0A032), 0);
  EXPECT_GT(CountScreenPixels(60, 704, 140, 719, 0xFF46C8F0), 20);  // "City"

  grid.background = 7;
  DrawPanel(Scene());
  EXPECT_EQ(BackgroundName(7), "Background #7");
  EXPECT_GT(CountScreenPixels(72, 728, 128, 743, 0xFFF0A032), 20);  // "Chaotic", 56 pixels wide
  EXPECT_EQ(CountScreenPixels(0, 728, 71, 743, 0xFFF0A032), 0);
  EXPECT_EQ(BackgroundName(0), "Desert");
  EXPECT_EQ(BackgroundName(4), "Country");
}

TEST_F(PanelTest, OptionIconsFollowTheSwitches) {
  editor.show_conflicts = true;
  editor.show_grid = false;
  DrawPanel(Scene());
  EXPECT_EQ(At(70 + 22 * 1 + 10, 444 + 10), SpriteColour(22, 14));
  EXPECT_EQ(At(70 + 22 * 4 + 10, 444 + 10), SpriteColour(25, 12));
  EXPECT_EQ(At(70 + 22 * 0 + 10, 444 + 10), SpriteColour(21, 12));  // clipboard empty
  EXPECT_EQ(At(70 + 22 * 8 + 10, 444 + 10), SpriteColour(29, 12));  // never on
}

// The preview enlarges the current piece by the largest whole factor that fits
// the box (x 18..180) above the name line (y 658), over grass.
TEST_F(PanelTest, PreviewEnlargesTheCurrentPieceOverGrass) {
  const Colour grass = SpriteColour(2, TERRAIN_SPRITE_ROW);
  editor.palette_page = 0;
  editor.current_element = WIDE;  // 44 x 22 at 3x: 132 x 66 from (33, 570)
  DrawPanel(Scene());
  EXPECT_EQ(At(33 + 3 * 10, 570 + 3 * 10), SpriteColour(4, 2));
  EXPECT_EQ(At(33 + 3 * 32, 570 + 3 * 10), SpriteColour(5, 2));
  EXPECT_EQ(At(33 + 3 * 10, 570 + 3 * 2), grass) << "the piece stands on grass";
  EXPECT_EQ(At(32, 570 + 3 * 2), SCREEN_BACKGROUND);
  editor.current_element = BIG;  // 44 x 44 at 2x: 88 x 88 from (55, 559)
  DrawPanel(Scene());
  EXPECT_EQ(At(55 + 2 * 10, 559 + 2 * 10), SpriteColour(0, 4));
  EXPECT_EQ(At(55 + 2 * 32, 559 + 2 * 32), SpriteColour(1, 5));
  EXPECT_EQ(At(54, 559 + 2 * 10), SCREEN_BACKGROUND);
  EXPECT_GT(CountScreenPixels(80, 658, 120, 673, 0xFFFFFFFF), 10);  // "Big" centred on 99

  editor.palette_page = PAGE_TERRAIN;
  editor.current_terrain = 7;  // one cell at 4x: 88 x 88 from (55, 559)
  DrawPanel(Scene());
  EXPECT_EQ(At(55 + 1, 559 + 1), SpriteColour(9, TERRAIN_SPRITE_ROW));
  EXPECT_EQ(At(55 + 87, 559 + 87), SpriteColour(9, TERRAIN_SPRITE_ROW));
}

TEST_F(PanelTest, PaletteSlotsAreSeparatedExceptWithinAPiece) {
  editor.palette_page = 0;
  catalog.palette[0][0][0] = ROAD;
  catalog.palette[0][0][1] = WIDE;  // slots (1, 0) and (2, 0): one piece
  catalog.palette[0][0][2] = WIDE;
  catalog.palette[0][1][1] = ROAD;
  DrawPanel(Scene());
  const int row_0 = 548 + 10;  // the rows the test sprites fill
  EXPECT_EQ(At(198 + 22, row_0), 0xFF000000u) << "between the road and the wide piece";
  EXPECT_EQ(At(198 + 44, row_0), SpriteColour(2, 0)) << "inside the wide piece";
  EXPECT_EQ(At(198 + 66, row_0), 0xFF000000u);
}

TEST_F(PanelTest, HoveredPaletteSlotIsNamed) {
  catalog.palette[0][2][3] = ROAD;
  editor.palette_page = 0;
  DrawPanel(Scene());
  WritePaletteSlotStatus(Scene(), 3, 2);
  EXPECT_GT(CountScreenPixels(140, 494, 200, 509, 0xFFC8C8C8), 20);  // "Road" centred on 170
  WritePaletteSlotStatus(Scene(), 0, 5);  // an empty slot: the box is cleared
  EXPECT_EQ(CountScreenPixels(96, 494, 248, 527, 0xFFC8C8C8), 0);
}

TEST_F(PanelTest, TabMarkAndPalettePicture) {
  editor.palette_page = 7;
  DrawPanel(Scene());
  EXPECT_EQ(At(198 + 22 * 2 + 5, 724 + 2), 0xFF28A0A0u);  // page 7: third tab of the lower row
  // The page picture (cells 10..15 x 6..11 of the sheet) is blended over the green field.
  EXPECT_EQ(At(198 + 10, 548 + 10), SpriteColour(12, 6));
  EXPECT_EQ(At(198 + 10, 548 + 2), 0xFF0B641Bu);
  EXPECT_EQ(At(198 + 22, 548 + 2), 0xFF000000u);
  editor.palette_page = PAGE_TERRAIN_TOOLS;
  DrawPanel(Scene());
  EXPECT_EQ(At(308 + 5, 724 + 2), 0xFF28A0A0u);
  EXPECT_EQ(At(198 + 5, 548 + 5), 0xFF0B641Bu);
}

TEST_F(PanelTest, ColouringModeSwatchesAndStatusCentre) {
  editor.colouring_mode = true;
  editor.background_colour = 0;
  editor.border_colour = 0xFFDCC800;
  DrawPanel(Scene());
  EXPECT_EQ(At(214, 505), 0xFF646464u);  // empty background swatch: outline only
  EXPECT_NE(At(220, 505), 0xFF646464u);
  EXPECT_EQ(At(246, 505), 0xFFDCC800u);
  EXPECT_EQ(At(247, 505), 0xFFDCC800u);

  editor.background_colour = 0xFF0000C0;
  editor.border_colour = 0;
  DrawPanel(Scene());
  EXPECT_EQ(At(220, 505), 0xFF0000C0u);
  const int dotted = CountScreenPixels(246, 498, 267, 498, 0xFF646464);
  EXPECT_GT(dotted, 5);
  EXPECT_LT(dotted, 22);

  grid.At(3, 4).track = ROAD;
  WritePointerStatus(Scene(), 3, 4);
  // "(3, 4)" centred on 98 starts at 74; "Road", trimmed, at 82.
  EXPECT_GT(CountScreenPixels(74, 494, 121, 509, 0xFFC8C8C8), 10);
  EXPECT_GT(CountScreenPixels(82, 510, 113, 525, 0xFFC8C8C8), 10);
  EXPECT_EQ(CountScreenPixels(198, 484, 331, 531, 0xFFC8C8C8), 0);  // swatches stay visible
}

TEST_F(PanelTest, KeyboardStatusShowsTheDragStart) {
  selection = Selection{2, 3, 5, 6};
  editor.selection_mode = SelectionMode::KeyboardDrag;
  editor.keyboard_cursor = {5, 6};
  DrawPanel(Scene());
  WriteKeyboardStatus(Scene());
  // "[2, 3]-[5, 6]", 13 characters centred on 170, starts at 118.
  EXPECT_GT(CountScreenPixels(118, 494, 125, 509, 0xFFC8C8C8), 3);
  EXPECT_EQ(CountScreenPixels(100, 494, 117, 509, 0xFFC8C8C8), 0);
  editor.selection_mode = SelectionMode::None;
  WriteKeyboardStatus(Scene());
  EXPECT_EQ(CountScreenPixels(118, 496, 125, 509, 0xFFC8C8C8), 0);

  editor.debug_view = true;
  grid.At(5, 6) = {0xAB, 0x0C};
  WriteKeyboardStatus(Scene());
  // "Ter[Ch]  Trk[ABh]", 17 characters from 102.
  EXPECT_GT(CountScreenPixels(102, 510, 109, 525, 0xFFC8C8C8), 3);
}

// The pixels of the status lines' area, both lines whole and wider than any text.
std::vector<Colour> StatusArea(int centre) {
  std::vector<Colour> pixels;
  for (int y = 486; y <= 529; ++y)
    for (int x = centre - 80; x <= centre + 82; ++x) pixels.push_back(ScreenImage()->At(x, y));
  return pixels;
}

TEST_F(PanelTest, ARewriteLeavesExactlyWhatAFreshWriteShows) {
  SetTile(catalog, 0x44, 2, 6, 1, 1, "Nineteen characters");
  grid.At(3, 4).track = 0x44;
  selection = Selection{3, 4, 9, 12};
  for (const bool colouring : {false, true}) {
    editor.colouring_mode = colouring;
    const int centre = colouring ? 98 : 170;
    DrawPanel(Scene());
    WriteKeyboardStatus(Scene());
    const std::vector<Colour> fresh = StatusArea(centre);
    editor.selection_mode = SelectionMode::MouseDrag;  // "(3, 4)-(9, 12)" and the long name
    WritePointerStatus(Scene(), 3, 4);
    editor.selection_mode = SelectionMode::None;
    WriteKeyboardStatus(Scene());
    EXPECT_EQ(StatusArea(centre), fresh) << "colouring " << colouring;
  }
}

TEST_F(PanelTest, RefreshFollowsTheCellAndThePanelAndClearLeavesNothing) {
  StatusLines status;
  PanelScene scene = Scene();
  scene.status = &status;
  DrawPanel(scene);
  WritePointerStatus(scene, 3, 4);  // "Empty"
  grid.At(3, 4).track = ROAD;       // placed under the unmoved pointer
  RefreshStatus(scene);
  const std::vector<Colour> refreshed = StatusArea(170);
  DrawPanel(scene);
  WritePointerStatus(scene, 3, 4);
  EXPECT_EQ(refreshed, StatusArea(170));

  DrawPanel(scene);  // the panel redrawn: the lines come back
  RefreshStatus(scene);
  EXPECT_EQ(refreshed, StatusArea(170));

  ClearStatus(scene);  // the pointer over the panel
  const std::vector<Colour> cleared = StatusArea(170);
  EXPECT_EQ(std::count(cleared.begin(), cleared.end(), 0xFFC8C8C8u), 0);
  RefreshStatus(scene);
  EXPECT_EQ(StatusArea(170), cleared);
}

}  // namespace

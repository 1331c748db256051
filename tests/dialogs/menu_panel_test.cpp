#include "app/menu_panel.h"

#include "app/command_table.h"
#include "dialogs/headless_dialog.h"
#include "edit/menu_colours.h"
#include "model/undo_history.h"
#include "ui/ui_context.h"

namespace {

// An item counts as highlighted when its top left pixel has this colour; otherwise that pixel is
// PANEL_COLOUR.
constexpr Colour HOVER = 0xFF1EF2F3;

// Centre of menu item n.
int ItemX(int n) { return MENU_X + MENU_BUTTON_SIZE * (n % 4) + 22; }
// Items run row by row, four to a row, and 22 is half of a 44-pixel button. Item 18 is thus column
// 2, row 4.
int ItemY(int n) { return MENU_Y + MENU_BUTTON_SIZE * (n / 4) + 22; }

class MenuPanel : public HeadlessDialog {
 protected:
  void Passes(int n) {
    for (int i = 0; i < n; ++i) PollMenuPanel(program, NextInputFrame().Mouse());
  }
};

// Looks for one pixel in the label's text colour in the strip below the menu block, so it tells
// whether a label is there, not which one.
bool LabelStripHasInk() {
  for (int y = 374; y <= 389; ++y)
    for (int x = 80; x <= 255; ++x)
      if (GetPixel(nullptr, x, y) == 0xFFC8C8C8) return true;
  return false;
}

TEST_F(MenuPanel, HighlightsOneItemAtATimeAndKeepsTheLabelWhileInTheBlock) {
  SetScriptWithEnd({MouseStep(ItemX(0), ItemY(0)), MouseStep(ItemX(1), ItemY(1)), MouseStep(ItemX(19), ItemY(19)),
                    MouseStep(400, 400)});
  Passes(1);
  EXPECT_EQ(GetPixel(nullptr, MENU_X, MENU_Y), HOVER);
  EXPECT_TRUE(LabelStripHasInk());
  Passes(1);
  EXPECT_EQ(GetPixel(nullptr, MENU_X, MENU_Y), PANEL_COLOUR);
  EXPECT_EQ(GetPixel(nullptr, MENU_X + 44, MENU_Y), HOVER);
  EXPECT_TRUE(LabelStripHasInk());
  Passes(1);
  EXPECT_EQ(program.menu_panel.hovered_item, 19);
  EXPECT_EQ(GetPixel(nullptr, MENU_X + 44, MENU_Y), PANEL_COLOUR);
  Passes(1);
  EXPECT_EQ(program.menu_panel.hovered_item, -1);
  EXPECT_EQ(GetPixel(nullptr, MENU_X + 3 * 44, MENU_Y + 4 * 44), PANEL_COLOUR);
  EXPECT_FALSE(LabelStripHasInk());
  const std::vector<Colour> before = ScreenPixels();
  // No mouse step is left, so the pointer stays outside the block.
  Passes(3);
  EXPECT_EQ(ScreenPixels(), before);  // nothing to draw while nothing changes
  EXPECT_EQ(NextKey(), END_KEY);
}

// Ink of the label colour in the label strip between x1 and x2.
bool LabelInkBetween(int x1, int x2) {
  for (int y = 374; y <= 389; ++y)
    for (int x = x1; x <= x2; ++x)
      if (GetPixel(nullptr, x, y) == 0xFFC8C8C8) return true;
  return false;
}

// Every part of the panel that runs a command names it in the label strip,
// with its key: the option icons, the palette tabs and the background, as the
// menu buttons do; a label wider than the buttons' strip is drawn whole.
TEST_F(MenuPanel, OptionIconsTabsAndTheBackgroundNameTheirCommandsWithTheirKeys) {
  const struct {
    int x, y;
    const char* label;
  } places[] = {
      {70 + 22 * 4 + 11, 455, "Show Grid  Ctrl-G"},
      {70 + 22 * 0 + 11, 455, "Empty Clipboard"},
      {70 + 22 * 8 + 11, 455, "Track-shot  Ctrl-S"},
      {199 + 22 * 2 + 11, 702 + 11, "Elements page 3  F3"},
      {199 + 22 * 4 + 11, 724 + 11, "Elements page 10  F10"},
      {309 + 11, 702 + 11, "Terrain  F11"},
      {309 + 11, 724 + 11, "Terrain tools  F12"},
      {100, 730, "Select Background"},
      {ItemX(11), ItemY(11), "Rotate Ctr-clockwise  Shift-R"},
      {ItemX(2), ItemY(2), "Load Track  Ctrl-L"},
      {400, 400, ""},  // the grid
      {30, 300, ""},   // nothing of the panel
  };
  for (const auto& place : places) EXPECT_EQ(HoverLabelAt(place.x, place.y), place.label) << place.x << "," << place.y;

  program.sprite_sheet.image = Image{};
  SetScriptWithEnd({MouseStep(70 + 22 * 4 + 11, 455), MouseStep(ItemX(11), ItemY(11)), MouseStep(30, 300),
                    MouseStep(309 + 11, 702 + 11), MouseStep(309 + 11, 702 + 11)});
  Passes(1);
  EXPECT_EQ(program.menu_panel.shown_label, "Show Grid  Ctrl-G");
  EXPECT_TRUE(LabelStripHasInk());
  EXPECT_EQ(program.menu_panel.hovered_item, -1);  // an icon is no menu button: none is highlighted
  Passes(1);
  EXPECT_EQ(program.menu_panel.hovered_item, 11);
  EXPECT_TRUE(LabelInkBetween(52, 79));    // "Rotate Ctr-clockwise  Shift-R" runs past the buttons' strip
  EXPECT_TRUE(LabelInkBetween(256, 283));  // on both sides, centred
  Passes(1);
  EXPECT_FALSE(LabelInkBetween(50, 286));  // away from the panel's commands the strip is empty
  Passes(1);
  const std::vector<Colour> shown = ScreenPixels();
  Passes(1);
  EXPECT_EQ(ScreenPixels(), shown);  // the same label is not drawn again
  EXPECT_EQ(program.menu_panel.shown_label, "Terrain  F11");
  EXPECT_EQ(NextKey(), END_KEY);
}

TEST_F(MenuPanel, ItemLabels) {
  EXPECT_STREQ(MenuItemLabel(0), "New Track");
  EXPECT_STREQ(MenuItemLabel(11), "Rotate Ctr-clockwise");
  EXPECT_STREQ(MenuItemLabel(18), "Tournaments");
  EXPECT_EQ(MenuItemAt(79, 200), -1);
  // Four columns of 44 pixels from x 80 end at 255 and the last row ends at y 357, so this is the
  // last pixel of item 19; one pixel further right or down is outside.
  EXPECT_EQ(MenuItemAt(255, 357), 19);
  EXPECT_EQ(MenuItemAt(256, 357), -1);
  EXPECT_EQ(MenuItemAt(80, 358), -1);
}

// With nothing selected the menu's flip mirrors the whole track; the f key
// then flips the element to place instead.
TEST_F(MenuPanel, FlipOfTheWholeGridMirrorsTheTrackAndUndoesInOneStep) {
  program.catalog = LoadTileCatalog(PLYME_HOME_DIR);
  program.grid.At(1, 1).track = 0x06;
  program.grid.At(2, 5).track = 0x04;
  program.grid.At(3, 5).terrain = 6;
  program.editor.paste_terrain = false;  // a flip moves every layer whatever the paste switches say
  RecordSnapshot(program.undo, program.grid);
  const TrackGrid original = program.grid;
  // The button stays down over three passes: still one flip.
  std::vector<ScriptStep> steps{MouseStep(ItemX(8), ItemY(8), 1), MouseStep(ItemX(8), ItemY(8), 1),
                                MouseStep(ItemX(8), ItemY(8), 1), MouseStep(ItemX(8), ItemY(8), 0)};
  SetScriptWithEnd(steps);
  Passes(2);
  EXPECT_EQ(program.grid.At(30, 1).track, program.catalog.tiles[0x06].flip_horizontal);
  EXPECT_EQ(program.grid.At(29, 5).track, program.catalog.tiles[0x04].flip_horizontal);
  EXPECT_EQ(program.grid.At(28, 5).terrain, program.catalog.terrains[6].flip_horizontal);
  EXPECT_EQ(program.grid.At(1, 1).track, 0);
  EXPECT_TRUE(program.editor.track_modified);
  EXPECT_EQ(NextKey(), END_KEY);

  steps.clear();
  AddClick(steps, ItemX(13), ItemY(13));
  SetScriptWithEnd(steps);
  Passes(2);
  EXPECT_EQ(program.grid, original);
  EXPECT_EQ(NextKey(), END_KEY);

  program.editor.current_element = 0x06;
  CommandForKey("f")->run(program, "f");
  EXPECT_EQ(program.editor.current_element, program.catalog.tiles[0x06].flip_horizontal);
  EXPECT_EQ(program.grid, original);
}

TEST_F(MenuPanel, RotatingANonSquareSelectionOffersToSquareIt) {
  program.catalog = LoadTileCatalog(PLYME_HOME_DIR);
  // Three by five cells, so a quarter turn would not fit the same area.
  program.selection = Selection{10, 10, 12, 14};
  program.grid.At(10, 10).track = 0x04;
  const TrackGrid before = program.grid;
  bool dialog_open = false;
  std::vector<ScriptStep> steps{MouseStep(ItemX(10), ItemY(10), 1), MouseStep(ItemX(10), ItemY(10), 0),
                                WaitStep(0.005),
                                RunStep([&] { dialog_open = Ui().button_table.button_count == 3; }), KeyStep(" ")};
  SetScriptWithEnd(steps);
  Passes(2);
  EXPECT_TRUE(dialog_open);
  EXPECT_EQ(program.grid, before);
  EXPECT_EQ(NextKey(), END_KEY);
}

TEST_F(MenuPanel, SelectArmsASelectionAndTournamentsShowsItsNotice) {
  // A selection has to exist first, so that the test can see the item drop it.
  program.selection = Selection{3, 3, 4, 4};
  std::vector<ScriptStep> steps;
  AddClick(steps, ItemX(4), ItemY(4));
  SetScriptWithEnd(steps);
  Passes(2);
  EXPECT_EQ(program.editor.selection_mode, SelectionMode::Armed);
  EXPECT_FALSE(program.selection.Exists());
  EXPECT_EQ(NextKey(), END_KEY);

  bool notice_open = false;
  steps = {MouseStep(ItemX(18), ItemY(18), 1), MouseStep(ItemX(18), ItemY(18), 0), WaitStep(0.005),
           RunStep([&] { notice_open = Ui().button_table.button_count == 1; }), KeyStep("x")};
  SetScriptWithEnd(steps);
  // One pass is enough, for the notice opens, reads the remaining steps and closes within a single
  // poll.
  Passes(1);
  EXPECT_TRUE(notice_open);
  EXPECT_EQ(Ui().button_table.button_count, 0);
  EXPECT_EQ(NextKey(), END_KEY);
}

TEST_F(MenuPanel, OptionIconActsOncePerPress) {
  const bool grid_before = program.editor.show_grid;
  // 70 + 88 + 5 = 163 lies on the icon that switches the grid display.
  const int x = 70 + 22 * 4 + 5, y = 450;
  SetScriptWithEnd({MouseStep(x, y, 1), MouseStep(x, y, 1), MouseStep(x, y, 1), MouseStep(x, y, 0), MouseStep(x, y, 0)});
  Passes(2);
  EXPECT_EQ(program.editor.show_grid, !grid_before);
  EXPECT_EQ(NextKey(), END_KEY);
}

TEST_F(MenuPanel, WheelStepsThroughTheColoursAndBack) {
  program.editor.colouring_mode = true;
  program.editor.background_colour = 0;
  const int bx = 224, by = 508;
  std::vector<ScriptStep> steps{MouseStep(bx, by)};
  for (int i = 0; i < 10; ++i) steps.push_back(WheelStep(1));
  SetScriptWithEnd(steps);
  // The first pass only puts the pointer on the background field; the second turns the wheel by
  // one, to index 1.
  Passes(2);
  EXPECT_EQ(program.editor.background_colour, 0xFF9D9D00u);  // 224 * 0.7 = 156.8 -> 157
  Passes(9);
  EXPECT_EQ(program.menu_panel.background_colour_index, 10);
  EXPECT_EQ(program.editor.background_colour, DarkenedMenuColour(10));
  EXPECT_EQ(NextKey(), END_KEY);

  steps.clear();
  // No mouse step is needed, as the pointer still rests on the field from the script before.
  for (int i = 0; i < 10; ++i) steps.push_back(WheelStep(-1));
  SetScriptWithEnd(steps);
  Passes(10);
  EXPECT_EQ(program.editor.background_colour, 0u);
  EXPECT_EQ(program.menu_panel.background_colour_index, 0);
  EXPECT_EQ(NextKey(), END_KEY);

  // A border colour outside the table steps from index 0; the right button clears it.
  program.editor.border_colour = 0xFF123456;
  SetScriptWithEnd({MouseStep(256, by), WheelStep(1), MouseStep(256, by, 2), MouseStep(256, by, 0)});
  Passes(2);
  // The border takes the table's colour as it is, while the background gets the darkened one.
  EXPECT_EQ(program.editor.border_colour, MENU_COLOURS[1]);
  Passes(1);
  EXPECT_EQ(program.editor.border_colour, 0u);
  EXPECT_EQ(NextKey(), END_KEY);
}

TEST(MenuColours, DarkenedPaletteRoundsHalvesToEven) {
  // Index 0 means no colour and stays 0 even in the alpha byte, which is FF in the other results
  // here.
  EXPECT_EQ(DarkenedMenuColour(0), 0u);
  EXPECT_EQ(DarkenedMenuColour(1), 0xFF9D9D00u);
  EXPECT_EQ(DarkenedMenuColour(22), 0xFF759E60u);  // A7 E1 89: 116.9, 157.5 -> 158, 95.9
  EXPECT_EQ(DarkenedMenuColour(19), 0xFFB29200u);  // FE D0 00: 177.8, 145.6
}

}  // namespace

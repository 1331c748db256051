// The Colouring dialog: palettes, sliders, the keyboard cursor, Clear and
// uncolouring the map.
#include "screens/colouring_dialog.h"

#include "dialogs/headless_dialog.h"
#include "edit/menu_colours.h"
#include "model/undo_history.h"
#include "ui/ui_context.h"

namespace {

// The first content line of the 72 x 48 dialog, and where its controls lie.
constexpr int TOP = DIALOG_CENTRE_Y - 8 * 24 + 44;
// Swatches repeat every 24 pixels and 11 reaches the middle of one: column 3 gives 790 + 72 + 11 =
// 873.
int SwatchX(int column) { return 790 + 24 * column + 11; }
// Section 0 is the border colour and section 1 the background colour, 112 pixels lower.
int SwatchY(int section, int row) { return TOP + 112 * section + 16 + 24 * row + 11; }
// Channels run red, green, blue from 0 to 2, one slider every 20 pixels.
int SliderY(int section, int channel) { return TOP + 112 * section + 46 + 20 * channel; }
constexpr int PREVIEW_X = 510, PREVIEW_Y = TOP + 238;

// Neither colour is 0, which stands for "none", and the three border channels differ, so a slider
// that changed the wrong channel would be noticed.
constexpr Colour START_BORDER = 0xFF123456, START_BACKGROUND = 0xFF202020;

class Colouring : public HeadlessDialog {
 protected:
  // The dialog is opened once only to copy its button table, so that tests can click a button by
  // caption without knowing its place. That run must not change the colours, which the first test
  // checks.
  void SetUp() override {
    HeadlessDialog::SetUp();
    program.editor.border_colour = START_BORDER;
    program.editor.background_colour = START_BACKGROUND;
    // Learn the button row once: open and close with Esc.
    SetScriptWithEnd({WaitStep(0.005), RunStep([&] {
                        const ButtonTable& t = Ui().button_table;
                        // Slot 0 of the table holds no button, so the copy starts at slot 1, and
                        // buttons[0] here is the one with id 1.
                        buttons.assign(t.buttons.begin() + 1, t.buttons.begin() + 1 + t.button_count);
                      }),
                      KeyStep("\x1B")});
    ColouringDialog(program);
    ASSERT_EQ(NextKey(), END_KEY);
    // Later tests index four entries; a fatal failure here stops them before they read past the
    // end.
    ASSERT_EQ(buttons.size(), 4u);
  }
  void Run(std::vector<ScriptStep> steps) {
    steps.insert(steps.begin(), WaitStep(0.005));
    SetScriptWithEnd(steps);
    ColouringDialog(program);
    EXPECT_EQ(NextKey(), END_KEY);
  }
  // Only appends the click to the script; nothing happens until Run. An unknown caption is
  // reported as a failure, since otherwise the script would just lack its click.
  void ClickButton(std::vector<ScriptStep>& steps, const char* caption) {
    for (const Button& b : buttons)
      if (b.caption == caption) return AddClick(steps, b.x1 + 4, b.y1 + 4);
    ADD_FAILURE() << caption;
  }
  std::vector<Button> buttons;
};

TEST_F(Colouring, TheButtonsOfTheRow) {
  const char* captions[] = {" Set colours ", " Clear ", " Uncolour map ", " Cancel "};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(buttons[i].caption, captions[i]);
    EXPECT_EQ(buttons[i].id, static_cast<int>(i) + 1);
    EXPECT_EQ(buttons[i].y1, TOP + 18 * 16);
  }
  EXPECT_EQ(program.editor.border_colour, START_BORDER);  // Esc kept both colours
  EXPECT_EQ(program.editor.background_colour, START_BACKGROUND);
}

TEST_F(Colouring, SwatchClicksSetTheWorkingColoursThePreviewShowsThemAndSetTakesThem) {
  std::vector<ScriptStep> steps;
  AddClick(steps, SwatchX(3), SwatchY(0, 0));  // border entry 3
  // A palette row holds six entries, so row 1, column 2 is 6 + 2 = 8. Background swatches give the
  // darkened colour, border swatches the plain one.
  AddClick(steps, SwatchX(2), SwatchY(1, 1));  // background entry 8, darkened
  Colour outline = 0, inner_outline = 0, fill = 0;
  // The preview has to be read before the button click closes the dialog. Its outline is two
  // pixels thick, hence the second sample one pixel further in.
  steps.push_back(RunStep([&] {
    outline = GetPixel(nullptr, PREVIEW_X, PREVIEW_Y);
    inner_outline = GetPixel(nullptr, PREVIEW_X + 1, PREVIEW_Y + 1);
    fill = GetPixel(nullptr, PREVIEW_X + 10, PREVIEW_Y + 10);
  }));
  ClickButton(steps, " Set colours ");
  Run(steps);
  EXPECT_EQ(outline, MENU_COLOURS[3]);
  EXPECT_EQ(inner_outline, MENU_COLOURS[3]);
  EXPECT_EQ(fill, DarkenedMenuColour(8));
  EXPECT_EQ(program.editor.border_colour, MENU_COLOURS[3]);
  EXPECT_EQ(program.editor.background_colour, DarkenedMenuColour(8));
}

TEST_F(Colouring, SlidersSetOneChannelAndCancelKeepsTheOldColours) {
  std::vector<ScriptStep> steps;
  // The channel value is the distance from x = 500, so this click sets green to 0x40. The few
  // pixels up or down show that a slider accepts clicks slightly off its line.
  AddClick(steps, 500 + 0x40, SliderY(0, 1) + 3);  // border green
  AddClick(steps, 500 + 0xFF, SliderY(1, 0) - 4);  // background red, at the end of the track
  AddClick(steps, 500 + 0x05, SliderY(1, 2));      // background blue
  Colour knob = 0;
  steps.push_back(RunStep([&] { knob = GetPixel(nullptr, 500 + 0x40, SliderY(0, 1)); }));
  ClickButton(steps, " Cancel ");
  Run(steps);
  EXPECT_EQ(knob, 0xFFC8C8C8u);
  EXPECT_EQ(program.editor.border_colour, START_BORDER);
  EXPECT_EQ(program.editor.background_colour, START_BACKGROUND);

  // The same clicks are repeated from the unchanged start colours, this time ending in Set
  // colours.
  steps.clear();
  AddClick(steps, 500 + 0x40, SliderY(0, 1) + 3);
  AddClick(steps, 500 + 0xFF, SliderY(1, 0) - 4);
  AddClick(steps, 500 + 0x05, SliderY(1, 2));
  AddClick(steps, 499, SliderY(0, 0));  // left of the track: nothing
  ClickButton(steps, " Set colours ");
  Run(steps);
  // Only the middle byte of 0x123456 became 0x40. The red byte is still 0x12, so the click at 499
  // was ignored and not clamped to zero.
  EXPECT_EQ(program.editor.border_colour, 0xFF124056u);
  EXPECT_EQ(program.editor.background_colour, 0xFFFF2005u);
}

TEST_F(Colouring, EnterTakesTheSwatchUnderTheCursorAndOnTheSameColourAcceptsTheDialog) {
  // Two right, four down: the background palette's row 0, column 2.
  std::vector<ScriptStep> steps{KeyStep(ExtendedKey(Scan::RIGHT)), KeyStep(ExtendedKey(Scan::RIGHT))};
  for (int i = 0; i < 4; ++i) steps.push_back(KeyStep(ExtendedKey(Scan::DOWN)));
  // The first Enter takes the colour and leaves the dialog open; the second finds it already
  // chosen and accepts.
  steps.push_back(KeyStep("\r"));
  Colour frame = 0;
  // The swatch centre minus 12 lies one pixel outside its left edge, where the cursor frame is
  // drawn.
  steps.push_back(RunStep([&] { frame = GetPixel(nullptr, SwatchX(2) - 12, SwatchY(1, 0)); }));
  steps.push_back(KeyStep("\r"));
  Run(steps);
  EXPECT_EQ(frame, 0xFFFFFFFFu);
  EXPECT_EQ(program.editor.background_colour, DarkenedMenuColour(2));
  EXPECT_EQ(program.editor.border_colour, START_BORDER);

  // The cursor stops at the edges: far up and left is the border palette's "none".
  steps.clear();
  // These are more presses than the palettes have rows and columns, so a cursor that wrapped
  // around would end on another swatch.
  for (int i = 0; i < 10; ++i) steps.push_back(KeyStep(ExtendedKey(Scan::UP)));
  for (int i = 0; i < 8; ++i) steps.push_back(KeyStep(ExtendedKey(Scan::LEFT)));
  steps.push_back(KeyStep("\r"));
  steps.push_back(KeyStep("\r"));
  Run(steps);
  EXPECT_EQ(program.editor.border_colour, 0u);
}

TEST_F(Colouring, ClearThenSetLeavesBothColoursNone) {
  for (bool by_key : {false, true}) {
    SCOPED_TRACE(by_key);
    // The first pass leaves both colours at 0, which would let the second pass without Clear doing
    // anything.
    program.editor.border_colour = START_BORDER;
    program.editor.background_colour = START_BACKGROUND;
    std::vector<ScriptStep> steps;
    int dots = 0;  // of the preview's top edge
    if (by_key)
      steps.push_back(KeyStep("C"));
    else
      ClickButton(steps, " Clear ");
    steps.push_back(RunStep([&] {
      // A missing border shows as a dotted grey edge. Every other one of 21 pixels is 10 or 11
      // dots, and the limits leave one to spare on either side.
      for (int x = PREVIEW_X; x < PREVIEW_X + 21; ++x) dots += GetPixel(nullptr, x, PREVIEW_Y) == 0xFF808080;
    }));
    ClickButton(steps, " Set colours ");
    Run(steps);
    EXPECT_GE(dots, 9);  // every other pixel
    EXPECT_LE(dots, 12);
    EXPECT_EQ(program.editor.border_colour, 0u);
    EXPECT_EQ(program.editor.background_colour, 0u);
  }
}

TEST_F(Colouring, UncolourMapRemovesEveryColourInOneUndoStep) {
  for (const char* way : {"button", "delete", "backspace"}) {
    SCOPED_TRACE(way);
    program.grid = TrackGrid{};
    program.grid.At(1, 1).border_colour = 0xFFE0E000;
    program.grid.At(30, 30).background_colour = 0xFF101010;
    program.grid.At(7, 8).track = 0x01;
    // The history starts with just the coloured map, so the Undo below has exactly that state to
    // return to.
    program.undo = UndoHistory{};
    RecordSnapshot(program.undo, program.grid);
    const TrackGrid coloured = program.grid;
    program.editor.track_modified = false;
    std::vector<ScriptStep> steps;
    AddClick(steps, SwatchX(1), SwatchY(0, 0));  // a working colour that must not be kept
    // Building a std::string compares the text; comparing the two char pointers would compare
    // addresses.
    if (way == std::string("button"))
      ClickButton(steps, " Uncolour map ");
    else
      steps.push_back(KeyStep(way == std::string("delete") ? ExtendedKey(Scan::DEL) : "\b"));
    Run(steps);
    // The expected map is the coloured one put through UncolourGrid, so any other change to a cell
    // fails the comparison.
    TrackGrid expected = coloured;
    UncolourGrid(expected);
    EXPECT_EQ(program.grid, expected);
    EXPECT_EQ(program.grid.At(7, 8).track, 0x01);
    // Uncolouring closes the dialog but drops the swatch picked above, as Cancel would.
    EXPECT_EQ(program.editor.border_colour, START_BORDER);
    EXPECT_TRUE(program.editor.track_modified);
    // The two colours sit in opposite corners of the map, and a single Undo has to bring both
    // back.
    ASSERT_TRUE(Undo(program.undo, program.grid));
    EXPECT_EQ(program.grid, coloured);
  }
}

}  // namespace

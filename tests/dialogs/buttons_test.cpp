/*
 * Checks button rows, dialog frames, text lines and message boxes by two effects: the button table
 * and dialog layout held in Ui(), and the pixels on the headless screen. AddButton places a button
 * in a row that DrawButtons later paints and closes, while AddButtonAt paints at once. For clicks,
 * a test loads a script, advances it with NextInputFrame and then calls PollButtons, which returns
 * the id of the clicked button or 0. The message box test runs the whole loop on scripted input
 * instead.
 */
#include "ui/buttons.h"

#include "program/program_drawing.h"
#include "render/bitmap_font.h"

#include "dialogs/headless_dialog.h"
#include "ui/message_box.h"
#include "ui/modal.h"
#include "ui/ui_context.h"

namespace {

using Buttons = HeadlessDialog;

// Buttons are numbered from 1: the first one added is in slot 1, and a hovered_button of 0 means
// none.
const Button& ButtonAt(int i) { return Ui().button_table.buttons[i]; }

TEST_F(Buttons, FrameHasTwoPixelBorderTwoInsideTheEdge) {
  // Black differs from both frame colours, so the last check can tell where the frame stops.
  FillBox(nullptr, 0, 0, 1023, 767, 0xFF000000);
  DrawFrame(100, 100, 200, 150);
  EXPECT_EQ(GetPixel(nullptr, 100, 100), PANEL_COLOUR);
  EXPECT_EQ(GetPixel(nullptr, 101, 120), PANEL_COLOUR);
  // Going inwards from the left edge, x = 100 and 101 are panel, 102 and 103 are the border, and
  // 104 is panel again.
  EXPECT_EQ(GetPixel(nullptr, 102, 120), INK_COLOUR);
  EXPECT_EQ(GetPixel(nullptr, 103, 120), INK_COLOUR);
  EXPECT_EQ(GetPixel(nullptr, 104, 120), PANEL_COLOUR);
  EXPECT_EQ(GetPixel(nullptr, 197, 147), INK_COLOUR);
  EXPECT_EQ(GetPixel(nullptr, 199, 149), PANEL_COLOUR);
  EXPECT_EQ(GetPixel(nullptr, 201, 151), 0xFF000000u);
}

TEST_F(Buttons, OpenDialogTitleRuleAndLayout) {
  OpenDialog(28, 10, "Title");
  // Each size unit is 16 pixels, so half of 28 by 10 is 224 by 80, measured from the dialog
  // centre.
  const int top = DIALOG_CENTRE_Y - 80, left = DIALOG_CENTRE_X - 224;
  EXPECT_EQ(Ui().dialog_layout.line_y, top + 44);
  EXPECT_EQ(Ui().dialog_layout.left_x, left + 16);
  // The rule under the title is two pixels thick, at top + 32 and top + 33, and starts exactly 48
  // pixels in from the left edge.
  EXPECT_EQ(GetPixel(nullptr, left + 48, top + 32), INK_COLOUR);
  EXPECT_EQ(GetPixel(nullptr, DIALOG_CENTRE_X, top + 33), INK_COLOUR);
  EXPECT_EQ(GetPixel(nullptr, left + 47, top + 32), PANEL_COLOUR);
  OpenDialog(28, 10, "");
  // With no title there is no rule to clear, so the first line moves up from top + 44 to top + 8.
  EXPECT_EQ(Ui().dialog_layout.line_y, top + 8);
}

TEST_F(Buttons, LinesAdvanceAndFontLinesUseTheBitmapFontAtTheLeftMargin) {
  program.font = LoadBitmapFont(PLYME_HOME_DIR, "latin1p");
  OpenDialog(28, 10, "Lines");
  const int first = Ui().dialog_layout.line_y, left = Ui().dialog_layout.left_x;
  // An empty string still uses up a full line of 16 pixels.
  PrintCentredLine(-1, "", INK_COLOUR);
  EXPECT_EQ(Ui().dialog_layout.line_y, first + 16);
  // The two UTF-8 bytes C3 A9 must become the one glyph 0xE9, not two characters.
  PrintFontLine(-1, "caf\xC3\xA9", LABEL_COLOUR);
  EXPECT_EQ(Ui().dialog_layout.line_y, first + 32);
  EXPECT_EQ(Ui().dialog_layout.pen_x, left);
  EXPECT_EQ(Ui().dialog_layout.pen_y, first + 32);
  // The same pixels as the bitmap font draws "caf" and glyph 0xE9 there.
  const std::vector<Colour> drawn = ScreenPixels();
  // Four glyphs of 8 by 16 pixels are wiped here. The next check proves that the wipe removed
  // something, so the final comparison cannot pass on the old text.
  FillBox(nullptr, left, first + 16, left + 31, first + 31, PANEL_COLOUR);
  EXPECT_NE(ScreenPixels(), drawn);
  DrawFontText(program, left, first + 16, "caf\xE9", LABEL_COLOUR);
  EXPECT_EQ(ScreenPixels(), drawn);

  Ui().dialog_layout.text_colour = 0xFF00FF00;
  // With false the pen stays on its line and moves 8 pixels per character, here 16. With true it
  // returns to the left margin, one line down.
  PrintText("ab", false);
  EXPECT_EQ(Ui().dialog_layout.pen_x, left + 16);
  PrintText("c", true);
  EXPECT_EQ(Ui().dialog_layout.pen_x, left);
  EXPECT_EQ(Ui().dialog_layout.pen_y, first + 48);
  EXPECT_EQ(Ui().dialog_layout.line_y, first + 32);  // PrintText leaves the line alone
}

struct RowCase {
  int gap;
  std::vector<std::string> captions;
};

TEST_F(Buttons, CentredRowsStayCentredAndAreDrawn) {
  const RowCase cases[] = {
      {16, {"  OK  ", " Cancel ", " Help "}},
      {50, {"  Quit  ", "  Stay  "}},
      {15, {"A", "BB", "CCC"}},
      {16, {" Adjust width ", " Adjust height ", " Cancel "}},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.gap);
    // A fresh table keeps the buttons of the previous case out of this row and starts numbering at
    // 1 again.
    Ui().button_table = ButtonTable{};
    Ui().dialog_layout.centre_x = 600;
    Ui().dialog_layout.line_y = 300;
    for (std::size_t i = 0; i < c.captions.size(); ++i) ASSERT_TRUE(AddButton(c.captions[i], int(i) + 1, 0, c.gap));
    DrawButtons();
    // Drawing ends the open row, which is what a row_start of 0 records.
    EXPECT_EQ(Ui().button_table.row_start, 0);
    const int n = static_cast<int>(c.captions.size());
    const int left = ButtonAt(1).x1, right = ButtonAt(n).x2;
    // Comparing the sum of both edges with twice the centre avoids a division. The tolerance of 2
    // allows for rounding of odd widths and gaps.
    EXPECT_LE(std::abs(left + right - 2 * 600), 2) << left << ".." << right;
    for (int i = 1; i <= n; ++i) {
      const Button& b = ButtonAt(i);
      // Each caption byte takes 8 pixels and the padding 16 in total, so "  OK  " gives 6 * 8 + 16
      // = 64.
      EXPECT_EQ(b.x2 - b.x1, 8 * static_cast<int>(b.caption.size()) + 16);
      EXPECT_EQ(b.y1, 300);
      EXPECT_EQ(b.y2, 331);
      if (i > 1) { EXPECT_EQ(b.x1, ButtonAt(i - 1).x2 + c.gap); }
      EXPECT_EQ(GetPixel(nullptr, b.x1, b.y1), INK_COLOUR);
      EXPECT_EQ(GetPixel(nullptr, b.x1 + 1, b.y1 + 30), INK_COLOUR);
      EXPECT_EQ(GetPixel(nullptr, b.x1 + 2, b.y1 + 2), PANEL_COLOUR);
    }
  }
  // An empty caption closed the row: the next button starts a new one.
  AddButton("X", 9, 0, 16);
  // "X" makes a button 24 wide, so centred alone at 600 it starts at 588. Had it joined the old
  // row, it would lie further right.
  EXPECT_EQ(ButtonAt(Ui().button_table.button_count).x1, 600 - 4 - 8);
}

TEST_F(Buttons, LeftAlignedRowGrowsLeftFromTheAnchor) {
  Ui().dialog_layout.centre_x = 800;
  AddButton(" One ", 1, -1, 50);
  AddButton(" Two ", 2, -1, 50);
  // An alignment of -1 makes centre_x the right edge of the first button. It spans 744 to 800, and
  // the second ends 50 before it, at 694.
  EXPECT_EQ(ButtonAt(1).x2, 800);
  EXPECT_EQ(ButtonAt(1).x1, 800 - (8 * 5 + 16));
  EXPECT_EQ(ButtonAt(2).x2, ButtonAt(1).x1 - 50);
  EXPECT_EQ(ButtonAt(2).x1, ButtonAt(2).x2 - (8 * 5 + 16));
}

TEST_F(Buttons, AddButtonAtChainsOnOneLine) {
  Ui().dialog_layout.line_y = 400;
  Ui().dialog_layout.centre_x = 500;
  // Coordinates of -1 take the place from the layout: the first button starts at centre_x on the
  // current line, and the next follows 8 pixels after the one before.
  ASSERT_TRUE(AddButtonAt(-1, -1, " A ", 1));
  ASSERT_TRUE(AddButtonAt(-1, -1, " B ", 2));
  EXPECT_EQ(ButtonAt(1).x1, 500);
  EXPECT_EQ(ButtonAt(2).x1, ButtonAt(1).x2 + 8);
  EXPECT_EQ(ButtonAt(2).y1, 400);
  EXPECT_EQ(GetPixel(nullptr, ButtonAt(2).x1, 400), INK_COLOUR);  // drawn at once
  EXPECT_EQ(Ui().button_table.row_start, 0);
}

TEST_F(Buttons, FullTableRefusesTheNinthButton) {
  for (int i = 1; i <= MAX_BUTTONS; ++i) ASSERT_TRUE(AddButton("B", i, 0, 16));
  // A centred row shifts as it grows, so a refused button that had still taken up room would show
  // as a change in these positions.
  const ButtonTable before = Ui().button_table;
  EXPECT_FALSE(AddButton("Extra", 9, 0, 16));
  EXPECT_FALSE(AddButtonAt(10, 10, "Extra", 9));
  EXPECT_EQ(Ui().button_table.button_count, MAX_BUTTONS);
  for (int i = 1; i <= MAX_BUTTONS; ++i) EXPECT_EQ(Ui().button_table.buttons[i].x1, before.buttons[i].x1);
}

TEST_F(Buttons, HoverHighlightsHeldClickRepeatsAndIdlePollsDrawNothing) {
  Ui().dialog_layout.line_y = 300;
  AddButton("  OK  ", 7, 0, 16);
  DrawButtons();
  const Button b = ButtonAt(1);
  std::vector<int> results;
  std::vector<Colour> faces;
  SetHeadlessScript({MouseStep(b.x1 + 5, b.y1 + 5, 0), MouseStep(b.x1 + 5, b.y1 + 5, 1),
                     MouseStep(b.x1 + 6, b.y1 + 5, 1), MouseStep(10, 10, 0), KeyStep("q")});
  // Each pass takes one mouse step: hover, press, move while held, leave. A held button reports
  // its id on every poll, not just at the press, so the results are 0, 7, 7, 0.
  for (int pass = 0; pass < 4; ++pass) {
    NextInputFrame();
    results.push_back(PollButtons());
    faces.push_back(GetPixel(nullptr, b.x1 + 3, b.y1 + 3));
  }
  EXPECT_EQ(results, (std::vector<int>{0, 7, 7, 0}));
  EXPECT_EQ(faces, (std::vector<Colour>{INK_COLOUR, INK_COLOUR, INK_COLOUR, PANEL_COLOUR}));
  EXPECT_EQ(Ui().button_table.hovered_button, 0);

  const std::vector<Colour> before = ScreenPixels();
  // This frame brings in the key while the pointer stays away from the button. Neither poll may
  // repaint anything or take the key, which is still there for TakeKey.
  NextInputFrame();
  PollButtons();
  PollButtons();
  EXPECT_EQ(ScreenPixels(), before);
  EXPECT_EQ(TakeKey(), "q");
}

TEST_F(Buttons, OnlyTheLeftButtonAloneClicks) {
  Ui().dialog_layout.line_y = 300;
  AddButton("  OK  ", 7, 0, 16);
  DrawButtons();
  const Button b = ButtonAt(1);
  struct Case {
    int buttons;
    int expected;
  };
  // The button state must equal BUTTON_LEFT exactly. A test of the left bit alone would wrongly
  // accept the two combined cases that contain it.
  const Case cases[] = {{BUTTON_RIGHT, 0}, {BUTTON_MIDDLE, 0}, {BUTTON_LEFT | BUTTON_RIGHT, 0},
                        {BUTTON_LEFT | BUTTON_MIDDLE, 0}, {BUTTON_LEFT, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buttons);
    SetHeadlessScript({ClickStep(b.x1 + 5, b.y1 + 5, c.buttons), WaitStep(1)});
    NextInputFrame();
    EXPECT_EQ(PollButtons(), c.expected);
  }
}

TEST_F(Buttons, MessageBoxClosesOnItsButtonOrAKeyAndDrainsKeys) {
  // A key closes it; the keys that came with it are drained.  The held
  // button keeps the box from reading keys until both have come.
  SetScriptWithEnd({MouseStep(100, 100, 1), KeyStep("x"), KeyStep("y"), MouseStep(100, 100, 0)});
  MessageBox("Hello", "Title");
  EXPECT_EQ(Ui().button_table.button_count, 0);
  EXPECT_EQ(NextKey(), END_KEY);  // "y" was drained

  // A click on OK closes it; a click elsewhere does not.
  const int ok_y = DIALOG_CENTRE_Y - 80 + 44 + 16 + 16 + 24 + 10;
  bool still_open = false;
  std::vector<ScriptStep> steps{WaitStep(0.01)};
  AddClick(steps, 100, 100);
  // The count is 1 while the box is open and 0 once it has closed, so this sees whether the first
  // click was ignored.
  steps.push_back(RunStep([&] { still_open = Ui().button_table.button_count == 1; }));
  AddClick(steps, DIALOG_CENTRE_X, ok_y);
  SetScriptWithEnd(steps);
  MessageBox("Hello", "Title");
  EXPECT_TRUE(still_open);
  EXPECT_EQ(NextKey(), END_KEY);
}

}  // namespace

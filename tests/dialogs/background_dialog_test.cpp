// "Select Background" driven by clicks and keys, with the real sprite sheet.
#include "screens/background_dialog.h"

#include "dialogs/headless_dialog.h"
#include "render/sprite_sheet.h"
#include "ui/ui_context.h"

namespace {

constexpr int CX = DIALOG_CENTRE_X;
constexpr Colour HIGHLIGHT = 0xFF0A0A0A;
constexpr Colour CUSTOM_TEXT = 0xFFF0A032;

// The first content line: 25 or 28 half lines above the grid centre, below the title.
int Top(bool custom) { return DIALOG_CENTRE_Y - 8 * (custom ? 28 : 25) + 44; }
// Rows are 50 pixels apart and the extra 20 lands inside the row. Without the custom row, row 4
// gives Top(false) + 220.
int RowY(bool custom, int k) { return Top(custom) + 50 * k + 20; }

class Background : public HeadlessDialog {
 protected:
  // The base set-up must run first. The sheet is asserted here because the strip test draws its
  // expected picture from it. Background 2 is the starting value, so a result of 2 in the tests
  // below means nothing was chosen.
  void SetUp() override {
    HeadlessDialog::SetUp();
    program.sprite_sheet = LoadSpriteSheet(PLYME_HOME_DIR, "biggfx", false);
    ASSERT_FALSE(program.sprite_sheet.image.Empty());
    program.grid.background = 2;
  }
  // Runs the dialog on `steps` after a short pause; the background it leaves.
  int Run(bool custom, std::vector<ScriptStep> steps) {
    // This flag decides whether the sixth, custom row exists, and with it the dialog height that
    // Top() computes.
    program.editor.allow_conflicts = custom;
    steps.insert(steps.begin(), WaitStep(0.005));
    SetScriptWithEnd(steps);
    BackgroundDialog(program);
    // A key the dialog left unread would come out here ahead of END_KEY, so this also catches a
    // dialog that closed too early.
    EXPECT_EQ(NextKey(), END_KEY);
    return program.grid.background;
  }
};

std::vector<ScriptStep> Click(int x, int y, int buttons = 1) {
  std::vector<ScriptStep> steps;
  AddClick(steps, x, y, buttons);
  return steps;
}

// A click that must leave the dialog open, then Esc.
std::vector<ScriptStep> ClickThenEsc(int x, int y) {
  std::vector<ScriptStep> steps = Click(x, y);
  // If the click had closed the dialog, this Esc would stay unread and the END_KEY check in Run
  // would fail, even when the background was still 2.
  steps.push_back(KeyStep("\x1B"));
  return steps;
}

TEST_F(Background, ARowClickChoosesItsBackgroundAndEverythingElseLeavesIt) {
  struct Case {
    const char* what;
    bool custom;
    std::vector<ScriptStep> steps;
    int expected;
  };
  const Case cases[] = {
      {"Desert", false, Click(CX, RowY(false, 0)), 0},
      {"Country", false, Click(CX - 120, RowY(false, 4)), 4},
      {"Tropical with the custom row", true, Click(CX + 120, RowY(true, 1)), 1},
      {"custom starts at 5", true, Click(CX, RowY(true, 5)), 5},
      {"right button on a row", false, Click(CX, RowY(false, 1), 2), 2},
      {"Esc", false, {KeyStep("\x1B")}, 2},
      {"Cancel", false, Click(CX, Top(false) + 50 * 5 + 16 + 10), 2},
      {"beside the rows", false, ClickThenEsc(CX + 140, RowY(false, 1)), 2},
      {"below the rows where the custom row would be", false, ClickThenEsc(CX + 100, RowY(false, 5)), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Run leaves its choice in the grid, so each case has to start again from 2.
    program.grid.background = 2;
    EXPECT_EQ(Run(c.custom, c.steps), c.expected);
  }
}

TEST_F(Background, TypedHexDigitsPlusAndMinusSetTheCustomValue) {
  struct Case {
    std::vector<std::string> keys;
    int expected;
  };
  // Each digit pushes the earlier one up four bits and the top digit drops out: 1, 2, 3 passes
  // through 0x12 to 0x23. Plus and minus wrap within a byte, and "=" counts as plus. All cases
  // type at least two digits, so the value left by the case before does not matter.
  const Case cases[] = {
      {{"a", "7"}, 0xA7}, {{"a", "7", "+"}, 0xA8}, {{"0", "0", "-"}, 0xFF}, {{"F", "f", "="}, 0x00},
      {{"1", "x", "2", "3"}, 0x23},  // any other key changes nothing
  };
  for (const Case& c : cases) {
    std::vector<ScriptStep> steps;
    for (const std::string& key : c.keys) steps.push_back(KeyStep(key));
    // Typing alone only changes the custom value; the click on row 5 chooses it and closes the
    // dialog.
    AddClick(steps, CX, RowY(true, 5));
    EXPECT_EQ(Run(true, steps), c.expected) << c.keys.size();
  }
  // The key rule is also called directly, without a dialog: 0xFF wraps to 0x00, and G, just past
  // the hex digits, leaves the value as it was.
  EXPECT_EQ(CustomBackgroundAfterKey(0xFF, "+"), 0x00);
  EXPECT_EQ(CustomBackgroundAfterKey(0x12, "G"), 0x12);
}

TEST_F(Background, FiveRowsWithoutConflictsSixWithTheCustomTextAndStripsFromTheSheet) {
  for (bool custom : {false, true}) {
    SCOPED_TRACE(custom);
    int cancel_y = 0, custom_ink = 0, highlighted = 0, strip_mismatch = 0;
    // The pointer rests on row 0 to highlight it, and the measurements are taken inside the script
    // because they need the dialog still on screen. Esc then closes it.
    std::vector<ScriptStep> steps{MouseStep(CX, RowY(custom, 0)), KeyStep("b"), RunStep([&] {
                                    cancel_y = Ui().button_table.buttons[1].y1;
                                    const int top = Top(custom);
                                    for (int y = top + 286; y < top + 302; ++y)
                                      for (int x = CX - 56; x < CX + 56; ++x)
                                        if (GetPixel(nullptr, x, y) == CUSTOM_TEXT) ++custom_ink;
                                    // Two opposite corners of row 0 must be highlighted, while two
                                    // pixels below the lower one the highlight must have ended.
                                    if (GetPixel(nullptr, CX - 125, top + 8) == HIGHLIGHT &&
                                        GetPixel(nullptr, CX + 125, top + 56) == HIGHLIGHT &&
                                        GetPixel(nullptr, CX - 125, top + 58) != HIGHLIGHT)
                                      ++highlighted;
                                    // Row 3 (City) is not highlighted: its strip lies on the panel colour.
                                    Image expected = CreateImage(220, 22, PANEL_COLOUR);
                                    // Ten tiles, each 22 pixels wide, fill the 220-pixel strip
                                    // exactly.
                                    for (int c = 0; c < 10; ++c)
                                      DrawTile(program.sprite_sheet, c, 25, &expected, 22 * c, 0, false);
                                    // Row 3 starts 150 below the first line and its strip lies 32
                                    // further down.
                                    for (int y = 0; y < 22; ++y)
                                      for (int x = 0; x < 220; ++x)
                                        if (GetPixel(nullptr, CX - 110 + x, top + 150 + 32 + y) != expected.At(x, y))
                                          ++strip_mismatch;
                                  }),
                                  KeyStep("\x1B")};
    Run(custom, steps);
    // Cancel moves down with the row count: 266 below the first line with five rows, 316 with six.
    EXPECT_EQ(cancel_y, Top(custom) + 50 * (custom ? 6 : 5) + 16);
    EXPECT_EQ(custom_ink > 0, custom);  // typing "b" redraws the text only when it is shown
    // This also proves that the measuring step ran, since a step that never ran would leave the
    // mismatch count at zero.
    EXPECT_EQ(highlighted, 1);
    EXPECT_EQ(strip_mismatch, 0);
  }
}

}  // namespace

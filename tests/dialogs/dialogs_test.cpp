// The modal dialogs, driven through their buttons and keys.
#include "dialogs/headless_dialog.h"
#include "screens/cannot_rotate_dialog.h"
#include "ui/about_box.h"
#include "ui/buttons.h"
#include "ui/quit_dialog.h"
#include "ui/ui_context.h"

namespace {

using Dialogs = HeadlessDialog;

// Runs `steps` with a Run step first that remembers the button table the
// dialog laid out, and a closing key last.
struct Captured {
  // The test keeps copies because the table's count is back at 0 once the dialog has closed.
  std::vector<Button> buttons;
};

TEST_F(Dialogs, QuitDialogStaysOnAKeyAndQuitsOnItsButton) {
  Captured seen;
  SetScriptWithEnd({WaitStep(0.005), RunStep([&] {
                       const ButtonTable& t = Ui().button_table;
                       // Slot 0 is skipped because buttons count from 1: with a count of 2 this
                       // copies slots 1 and 2, Quit and then Stay.
                       seen.buttons.assign(t.buttons.begin() + 1, t.buttons.begin() + 1 + t.button_count);
                     }),
                     KeyStep(" ")});
  EXPECT_FALSE(AskToQuit());
  EXPECT_EQ(Ui().button_table.button_count, 0);
  ASSERT_EQ(seen.buttons.size(), 2u);
  EXPECT_EQ(seen.buttons[0].caption, "  Quit  ");
  EXPECT_EQ(seen.buttons[1].caption, "  Stay  ");
  EXPECT_EQ(seen.buttons[1].x1 - seen.buttons[0].x2, 50);
  // A key the dialog had left unread would come out here ahead of END_KEY, so this shows that the
  // space was consumed and nothing after it was.
  EXPECT_EQ(NextKey(), END_KEY);

  // Both click runs reuse the positions learnt from the first opening, so they rely on the dialog
  // laying out the same row each time.
  const Button stay = seen.buttons[1], quit = seen.buttons[0];
  std::vector<ScriptStep> steps{WaitStep(0.005)};
  AddClick(steps, stay.x1 + 4, stay.y1 + 4);
  SetScriptWithEnd(steps);
  EXPECT_FALSE(AskToQuit());
  EXPECT_EQ(NextKey(), END_KEY);

  steps = {WaitStep(0.005)};
  AddClick(steps, quit.x1 + 4, quit.y1 + 4);
  SetScriptWithEnd(steps);
  EXPECT_TRUE(AskToQuit());
  EXPECT_EQ(NextKey(), END_KEY);
}

struct RotateCase {
  Selection selection;
  std::vector<std::string> captions;  // the buttons offered
  // The index has no fixed meaning: 1 is the height button in a row of three, but Cancel in a row
  // of two.
  std::size_t clicked;                // index into captions
  Selection expected;
};

TEST_F(Dialogs, CannotRotateOffersTheAdjustmentsThatFitTheGrid) {
  // An adjustment moves the far corner until the block is square. 10,10-12,14 is 3 wide and 5
  // high, so adjusting the width gives x2 = 10 + 5 - 1 = 14. For 28,1-30,6 the same sum gives 28 +
  // 6 - 1 = 33, past the grid, so only the height is offered and y2 becomes 1 + 3 - 1 = 3.
  const RotateCase cases[] = {
      {{10, 10, 12, 14}, {" Adjust width ", " Adjust height ", " Cancel "}, 0, {10, 10, 14, 14}},
      {{12, 14, 10, 10}, {" Adjust width ", " Adjust height ", " Cancel "}, 1, {10, 10, 12, 12}},
      {{28, 1, 30, 6}, {" Adjust height ", " Cancel "}, 0, {28, 1, 30, 3}},
      {{28, 1, 30, 6}, {" Adjust height ", " Cancel "}, 1, {28, 1, 30, 6}},
      {{1, 27, 6, 30}, {" Adjust width ", " Cancel "}, 1, {1, 27, 6, 30}},
  };
  for (const RotateCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.selection.x1) << "," << int(c.selection.y1) << "-"
                                    << int(c.selection.x2) << "," << int(c.selection.y2));
    Selection selection = c.selection;
    std::vector<Button> offered;
    std::vector<ScriptStep> steps{WaitStep(0.005), RunStep([&] {
                                    const ButtonTable& t = Ui().button_table;
                                    offered.assign(t.buttons.begin() + 1, t.buttons.begin() + 1 + t.button_count);
                                  })};
    // The click position is known only once the dialog has laid out its row:
    // each dialog is first opened and closed with a key to learn it.
    steps.push_back(KeyStep("\x1B"));
    SetScriptWithEnd(steps);
    // The first opening works on a copy, so that the click run below still starts from the case's
    // own corners, reversed ones included.
    Selection probe = selection;
    CannotRotateDialog(probe);
    EXPECT_EQ(NextKey(), END_KEY);
    // The dialog puts the corners in order even when it is dismissed: 12,14-10,10 comes back as
    // 10,10-12,14.
    Selection normalized = c.selection;
    NormalizeSelection(normalized);
    EXPECT_EQ(probe, normalized);  // a key changes nothing else
    // This must stop the test on a mismatch, since the loop and offered[c.clicked] below index by
    // the expected captions.
    ASSERT_EQ(offered.size(), c.captions.size());
    for (std::size_t i = 0; i < offered.size(); ++i) EXPECT_EQ(offered[i].caption, c.captions[i]);

    const Button target = offered[c.clicked];
    steps = {WaitStep(0.005)};
    AddClick(steps, target.x1 + 3, target.y1 + 3);
    SetScriptWithEnd(steps);
    CannotRotateDialog(selection);
    EXPECT_EQ(selection, c.expected);
    EXPECT_EQ(NextKey(), END_KEY);
  }
}

TEST_F(Dialogs, AboutBoxLayoutAndHowItCloses) {
  const int top = DIALOG_CENTRE_Y - 256;
  Button shown;
  int lines_end = 0;
  // It starts false so that a dialog closed by the stray click fails too: the step that sets it
  // would not have run before the check.
  bool open_after_stray_click = false;
  std::vector<ScriptStep> steps{WaitStep(0.005), RunStep([&] {
                                  shown = Ui().button_table.buttons[1];
                                  lines_end = Ui().dialog_layout.line_y;
                                })};
  AddClick(steps, 400, 120);
  steps.push_back(RunStep([&] { open_after_stray_click = Ui().button_table.button_count == 1; }));
  steps.push_back(KeyStep("a"));
  SetScriptWithEnd(steps);
  ShowAbout("Plyme 2.6.1");
  EXPECT_TRUE(open_after_stray_click);
  EXPECT_EQ(shown.caption, " Continue ");
  // 25 lines of 16 pixels below the title, then the button.
  EXPECT_EQ(shown.y1, top + 44 + 25 * 16);
  // The layout's line position ends exactly at the button's top edge, so no line of text runs into
  // the button.
  EXPECT_EQ(lines_end, shown.y1);
  // The pixel is read after ShowAbout has returned, which works because the box's picture is still
  // on the screen then. The box is 512 pixels high, 256 on either side of the centre.
  EXPECT_EQ(GetPixel(nullptr, DIALOG_CENTRE_X, top + 512 - 2), INK_COLOUR);  // bottom border
  EXPECT_EQ(NextKey(), END_KEY);

  steps = {WaitStep(0.005)};
  AddClick(steps, shown.x1 + 2, shown.y1 + 2);
  SetScriptWithEnd(steps);
  ShowAbout("Plyme 2.6.1");
  EXPECT_EQ(NextKey(), END_KEY);
}

}  // namespace

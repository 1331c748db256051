/*
 * Prints the caller's lines and two buttons, waits, and reduces the outcome to yes or no. The
 * lines set how far down the buttons sit, so they must be few enough for the fixed panel.
 */
#include "ui/question_box.h"

#include "ui/buttons.h"
#include "ui/dialog_layout.h"
#include "ui/modal.h"
#include "ui/ui_context.h"

namespace {
constexpr int YES = 1;
constexpr int NO = 2;
constexpr int BUTTON_GAP = 50;
}  // namespace

bool AskQuestion(const std::string& title, const std::vector<std::string>& lines, const std::string& yes_label,
                 const std::string& no_label) {
  OpenDialog(28, 10, title);
  Ui().dialog_layout.line_y += 8;
  for (const std::string& line : lines) PrintCentredLine(-1, line, MESSAGE_COLOUR);
  PrintCentredLine(-1, "", MESSAGE_COLOUR);
  AddButton(yes_label, YES, 0, BUTTON_GAP);
  AddButton(no_label, NO, 0, BUTTON_GAP);
  DrawButtons();
  // The click that raised the question must not answer it.
  WaitForMouseRelease();
  // A key gives 0, so only a click on the first button counts as yes.
  const bool yes = WaitForButtonOrKey() == YES;
  Ui().button_table.button_count = 0;
  WaitForMouseRelease();
  return yes;
}

/*
 * Splits the message into lines, sizes the dialog to their number and blocks until it is
 * dismissed.
 */
#include "ui/message_box.h"

#include <vector>

#include "ui/buttons.h"
#include "ui/dialog_layout.h"
#include "ui/modal.h"
#include "ui/ui_context.h"

void MessageBox(const std::string& message, const std::string& title) {
  // Starts with one empty line, so that the loop has a line to append to even for the first
  // character.
  std::vector<std::string> lines{""};
  for (char c : message) {
    if (c == '\n') lines.emplace_back();
    else lines.back() += c;
  }
  // Each further line makes the box one line higher.
  OpenDialog(28, 10 + static_cast<int>(lines.size()) - 1, title);
  Ui().dialog_layout.line_y += 16;
  for (const std::string& line : lines) PrintCentredLine(-1, line, MESSAGE_COLOUR);
  Ui().dialog_layout.line_y += 24;
  AddButton("   OK   ", -1, 0, 16);
  DrawButtons();
  WaitForMouseRelease();
  WaitForButtonOrKey();
  CloseDialog();
}

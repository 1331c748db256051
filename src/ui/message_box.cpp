/*
 * Lays out one message and one button in the shared dialog state, then blocks until either a click
 * or a key ends it.
 */
#include "ui/message_box.h"

#include "ui/buttons.h"
#include "ui/dialog_layout.h"
#include "ui/modal.h"
#include "ui/ui_context.h"

void MessageBox(const std::string& message, const std::string& title) {
  OpenDialog(28, 10, title);
  Ui().dialog_layout.line_y += 16;
  PrintCentredLine(-1, message, MESSAGE_COLOUR);
  Ui().dialog_layout.line_y += 24;
  AddButton("   OK   ", -1, 0, 16);
  DrawButtons();
  // A click still held from before must not press OK.
  WaitForMouseRelease();
  WaitForButtonOrKey();
  CloseDialog();
}

/*
 * Blocks by fetching input frames until the mouse or keyboard state a dialog needs is reached.
 */
#include "ui/modal.h"

#include "platform/input_frame.h"
#include "ui/buttons.h"
#include "ui/ui_context.h"

void WaitForMouseRelease() {
  while (CurrentInput().held != 0) NextFrameDroppingKeys();
}

void DrainKeys() { DropKeys(); }

void CloseDialog() {
  Ui().button_table.button_count = 0;
  WaitForMouseRelease();
  DrainKeys();
}

int WaitForButtonOrKey() {
  for (;;) {
    NextInputFrame();
    // A click wins over a key in the same pass.
    const int id = PollButtons();
    if (id != 0) return id;
    if (!TakeKey().empty()) return 0;
  }
}

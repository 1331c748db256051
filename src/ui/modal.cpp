#include "ui/modal.h"

#include "app/program.h"
#include "platform/screen.h"
#include "ui/buttons.h"

void WaitForMouseRelease() {
  while (ReadMouse().buttons != 0) {
  }
}

void DrainKeys() {
  while (!PollKey().empty()) {
  }
}

void CloseDialog() {
  program.button_table.button_count = 0;
  WaitForMouseRelease();
  DrainKeys();
}

int WaitForButtonOrKey() {
  for (;;) {
    const int id = PollButtons();
    if (id != 0) return id;
    if (!PollKey().empty()) return 0;
  }
}

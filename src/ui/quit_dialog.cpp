#include "ui/quit_dialog.h"

#include "app/program.h"
#include "ui/buttons.h"
#include "ui/dialog_layout.h"
#include "ui/modal.h"

namespace {
constexpr int QUIT = 1;
constexpr int STAY = 2;
}  // namespace

bool AskToQuit() {
  OpenDialog(28, 10, "Quit Plyme");
  program.dialog_layout.line_y += 8;
  PrintCentredLine(-1, "Current track data will be lost!", MESSAGE_COLOUR);
  PrintCentredLine(-1, "Are you sure you want to leave the program?", MESSAGE_COLOUR);
  PrintCentredLine(-1, "", MESSAGE_COLOUR);
  AddButton("  Quit  ", QUIT, 0, 50);
  AddButton("  Stay  ", STAY, 0, 50);
  DrawButtons();
  WaitForMouseRelease();
  const bool quit = WaitForButtonOrKey() == QUIT;
  program.button_table.button_count = 0;
  WaitForMouseRelease();
  return quit;
}

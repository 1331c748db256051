#include "app/confirm_quit.h"

#include <cstdio>
#include <cstdlib>

#include "program/program.h"
#include "program/screen_updates.h"
#include "platform/screen.h"
#include "ui/quit_dialog.h"

void EndProgram(int exit_code) {
  CloseScreen();
  std::fflush(stdout);
  std::exit(exit_code);
}

void ConfirmQuit() {
  if (!program.editor.track_modified || AskToQuit()) EndProgram(0);
  RedrawGridAndPanel();
}

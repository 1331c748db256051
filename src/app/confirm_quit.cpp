#include "app/confirm_quit.h"

#include <cstdio>
#include <cstdlib>

#include "app/program.h"
#include "platform/screen.h"

void EndProgram(int exit_code) {
  CloseScreen();
  std::fflush(stdout);
  std::exit(exit_code);
}

void ConfirmQuit() {
  // With unsaved changes the editor stays open until the quit question exists.
  if (!program.editor.track_modified) EndProgram(0);
}

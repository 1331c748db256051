/*
 * A modified track asks first, a refusal redraws grid and panel, and the screen closes before the
 * program exits.
 */
#include "app/confirm_quit.h"

#include <cstdio>
#include <cstdlib>

#include "platform/screen.h"
#include "program/program.h"
#include "program/screen_updates.h"
#include "ui/quit_dialog.h"

void EndProgram(int exit_code) {
  CloseScreen();
  std::fflush(stdout);
  std::exit(exit_code);
}

void ConfirmQuit(Program& p) {
  if (!p.editor.track_modified || AskToQuit()) EndProgram(0);
  RedrawGridAndPanel(p);
}

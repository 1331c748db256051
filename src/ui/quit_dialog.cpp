/*
 * Puts a fixed question to AskQuestion and returns its answer, so no key press can confirm
 * leaving.
 */
#include "ui/quit_dialog.h"

#include "ui/question_box.h"

bool AskToQuit() {
  return AskQuestion("Quit Plyme", {"Current track data will be lost!", "Are you sure you want to leave the program?"},
                     "  Quit  ", "  Stay  ");
}

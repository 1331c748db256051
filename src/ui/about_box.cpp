/*
 * Shows the start-up information box and the notice for the tournament entry. The box is printed
 * strictly top to bottom through the shared layout cursor, so each line's place follows from the
 * number of lines before it, and the button lands wherever the text ends. The notice is an
 * ordinary message box whose text is built separately.
 */
#include "ui/about_box.h"

#include <string>

#include "platform/system_name.h"
#include "ui/buttons.h"
#include "ui/dialog_layout.h"
#include "ui/message_box.h"
#include "ui/modal.h"
#include "ui/ui_context.h"

namespace {

const char* const LICENCE_LINES[] = {
    "Plyme is free software under the MIT licence:",
    "you may use, copy, change and share it freely,",
    "as long as the copyright and licence notice",
    "travel with every copy.  It comes WITHOUT ANY",
    "WARRANTY.  The full text is in the file LICENSE",
    "in the project's repository.",
};

const char* const THANKS_LINES[] = {
    "Thanks to everyone who still races Stunts:",
    "the players who build and share tracks,",
    "the organisers who have run its tournaments",
    "for decades, the people who took its files",
    "apart and wrote down what they found,",
    "and Distinctive Software, who made the game.",
    "This editor is dedicated to all of them.",
};

const char* const CONTACT = "the issue tracker of the Plyme repository";
const char* const WEBSITE = "the Plyme source repository";

// Copies just the first four characters of the date, which is why the constant must keep its year
// in front.
std::string RightsLine() {
  return "Copyright (C) " + std::string(RELEASE_DATE, 4) + " the Plyme authors";
}

}  // namespace

void ShowAbout(const std::string& title) {
  // The panel is 2 x 8 x 32 = 512 pixels high. Its 25 lines take 400 pixels from top + 44, so the
  // button covers top + 444 to top + 475. Longer texts need a larger half height.
  OpenDialog(27, 32, title);
  PrintCentredLine(-1, "Track editor for Stunts v1.0 and v1.1", LABEL_COLOUR);
  PrintCentredLine(-1, RightsLine(), LABEL_COLOUR);
  // Empty text draws nothing but still moves the cursor down one line.
  PrintCentredLine(-1, "", LABEL_COLOUR);
  for (const char* line : LICENCE_LINES) PrintCentredLine(-1, line, LABEL_COLOUR);
  PrintCentredLine(-1, "", LABEL_COLOUR);
  for (const char* line : THANKS_LINES) PrintCentredLine(-1, line, LABEL_COLOUR);
  PrintCentredLine(-1, "", LABEL_COLOUR);
  PrintCentredLine(-1, "", LABEL_COLOUR);
  PrintCentredLine(-1, "Contact:", LABEL_COLOUR);
  PrintCentredLine(-1, CONTACT, LINK_COLOUR);
  PrintCentredLine(-1, "", LABEL_COLOUR);
  PrintCentredLine(-1, "Website:", LABEL_COLOUR);
  PrintCentredLine(-1, WEBSITE, LINK_COLOUR);
  PrintCentredLine(-1, "", LABEL_COLOUR);
  AddButton(" Continue ", 1, 0, 16);
  DrawButtons();
  // The result is ignored because the button and a key both just close the box.
  WaitForButtonOrKey();
  // The button table is shared by all dialogs, so the entry is dropped before the editor goes on.
  Ui().button_table.button_count = 0;
  WaitForMouseRelease();
}

std::string TournamentsNotice() { return std::string("Tournament option not available ") + ON_THIS_SYSTEM; }

void ShowTournamentsNotice() { MessageBox(TournamentsNotice(), "Error!"); }

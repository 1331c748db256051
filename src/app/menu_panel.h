// The block of 20 picture buttons in the panel, the option icons below it and,
// in colouring mode, the two colour swatches of the info box.  Polled once a
// pass of the main loop, after the mouse buttons and before the key.
#pragma once
#include <string>

#include "platform/screen.h"

struct Program;

constexpr int MENU_ITEMS = 20;
constexpr int MENU_X = 80, MENU_Y = 138, MENU_BUTTON_SIZE = 44;

// The item under (x, y), or -1.
int MenuItemAt(int x, int y);
const char* MenuItemLabel(int item);
// What the label strip names for the pointer at (x, y): a menu button, an
// option icon, a palette tab or the background, with its key ("Undo  Ctrl-Z");
// "" elsewhere.
std::string HoverLabelAt(int x, int y);
// Highlights the item under the pointer, shows its label and runs its command
// while the left button is down on it; handles the option icons and swatches.
void PollMenuPanel(Program& p, const MouseState& mouse);

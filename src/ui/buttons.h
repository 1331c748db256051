// Push buttons: one table of at most MAX_BUTTONS buttons for the open dialog,
// laid out in rows by AddButton or placed by AddButtonAt, and polled for hover
// and clicks.  Buttons are 32 pixels high and 8 x caption length + 16 wide.
#pragma once
#include <array>
#include <string>

#include "platform/screen.h"

constexpr int MAX_BUTTONS = 8;
constexpr int BUTTON_HEIGHT = 32;

struct Button {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // inclusive corners
  int id = 0;                          // what PollButtons returns; never 0
  std::string caption;                 // built-in font
};

struct ButtonTable {
  std::array<Button, MAX_BUTTONS + 1> buttons;  // 1..button_count are in use
  int button_count = 0;
  int row_start = 0;       // first button of the row being laid out, 0 = no open row
  int hovered_button = 0;  // the button drawn highlighted, 0 = none; kept between dialogs
};

// align 0: the row stays centred on centre_x as it grows, `gap` pixels apart.
// align -1: the row grows leftwards from centre_x; the first button is the
// rightmost.  An empty caption ends the row.  False when the table is full.
bool AddButton(const std::string& caption, int id, int align, int gap);
// Top-left at (x, y); negative x means centre_x, negative y means line_y.  Drawn
// at once; afterwards the next AddButtonAt(-1, -1, ...) lands 8 pixels to its
// right on the same line.  False when the table is full.
bool AddButtonAt(int x, int y, const std::string& caption, int id);
// Ends the open row and draws every button in the normal look.
void DrawButtons();
// One pass of hover and click handling over the pass's input frame: the id of
// the button under the pointer while the left button alone is down (or went
// down and up within the pass), else 0.
int PollButtons();
// The same for the mouse state of that frame the dialog holds already.
int PollButtons(const MouseState& mouse);

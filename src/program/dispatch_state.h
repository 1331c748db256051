// What the key and mouse dispatch remembers from one pass of the main loop to
// the next.
#pragma once
#include <cstdint>
#include <string>

#include "model/editor_state.h"
#include "model/track_grid.h"

// The grid cell under the pointer and the two cells placing derives from it.
struct PointerCell {
  int cx = 0, cy = 0;  // 1..30 in the grid; -100 left of or above it
  int hx = 0, hy = 0;  // the nearest grid line
  int px = 1, py = 1;  // where an element is placed, 1..30
  bool InGrid() const { return ::InGrid(cx, cy); }
  bool SameCell(const PointerCell& other) const { return cx == other.cx && cy == other.cy; }
};

struct DispatchState {
  PointerCell pointer;                 // this pass
  Cell previous_pointer_cell{0, 0};    // the cell of the previous pass
  int mouse_buttons = 0;               // buttons held this pass
  bool shift_held = false;             // either Shift key, this pass
  bool ctrl_armed = false;             // Ctrl made the Armed state
  bool edit_in_progress = false;       // a mouse edit happened since the button went down
  Cell last_coloured_cell{0, 0};       // during this press; (-1, -1) after release
  bool palette_focus = false;          // arrows and Enter act on the palette
  Cell palette_cursor{0, 0};           // column and row, each 0..5
  bool palette_cursor_dirty = false;   // the palette cursor frame must be redrawn
  std::uint8_t saved_page = 0;         // page before the last F1-F10 choice
  bool function_key_latch = false;     // F11 or F12 was turned into a key and is still held
  bool preview_refresh = false;        // rebuild the paste preview next pass
  bool status_due = false;             // the status lines are to describe the pointer's new cell
};

// What the menu panel remembers from one poll to the next.
struct MenuPanelState {
  int hovered_item = -1;    // item drawn highlighted, -1 = none
  std::string shown_label;  // the hover label in the label strip, "" = none
  int previous_wheel = 0;
  int background_colour_index = 0;  // where background_colour stands among the menu colours
  // After the panel was drawn anew: the highlight is drawn again on the next poll.
  void ForgetHover() {
    hovered_item = -1;
    shown_label.clear();
  }
};

// The keyboard cursor frame on the grid.
#pragma once
#include "model/editor_state.h"
#include "render/grid_drawing.h"
#include "render/panel.h"

// Where the frame was last drawn; the start value is the cursor's own start,
// so nothing is drawn until the cursor moves or a redraw is forced.
struct KeyboardCursorTrace {
  Cell drawn_at{1, 1};
};

// Draws the frame when forced or when the cursor moved; hides it while a mouse
// button is down.  `panel` receives the keyboard status.
void RefreshKeyboardCursor(const GridScene& grid, const PanelScene& panel, EditorState& editor,
                           KeyboardCursorTrace& trace, bool force, bool mouse_button_down);

/*
 * Turns each pass's pointer cell, button value and key into edits of the program. PrepareCommands
 * stores the buttons, Shift and the pointer in the dispatch state, which command functions read
 * later, so it has to run before the buttons and the key are handled. While a button is held in
 * the grid the edits go straight to the cells and only set a flag; the first pass with no button
 * down takes one snapshot for them all. Clicks on the panel and keys both end in a row of the
 * command table.
 */
#include "app/commands.h"

#include "app/command_table.h"
#include "app/element_choice.h"
#include "app/grid_actions.h"
#include "app/panel_controls.h"
#include "edit/placing.h"
#include "edit/terrain_tools.h"
#include "model/paste_preview.h"
#include "platform/input_frame.h"
#include "platform/screen.h"
#include "program/program.h"
#include "program/screen_updates.h"
#include "render/grid_drawing.h"

namespace {

constexpr int LEFT = 1, RIGHT = 2, MIDDLE = 4;

// ---- mouse -----------------------------------------------------------------

void LeftButton(Program& p, const PointerCell& cell) {
  // The first branch that fits takes the click: a selection being made, a paste, a finished
  // selection, colouring, then the tool of the palette page. The panel is looked up only for a
  // pointer outside the grid.
  EditorState& editor = p.editor;
  DispatchState& d = p.dispatch;
  const bool in_grid = cell.InGrid();
  if (editor.selection_mode != SelectionMode::None && in_grid) {
    editor.selection_mode = SelectionMode::MouseDrag;
    Selection& s = p.selection;
    if (!s.Exists()) {
      s = SingleCellSelection(cell.cx, cell.cy);
      // If a selection already exists when it is armed, the click moves its second corner instead
      // of starting afresh. The first corner stays put, so a drag to the left leaves x2 below x1.
      RedrawGrid(p);
    } else if (cell.cx != s.x2 || cell.cy != s.y2) {
      s.x2 = static_cast<std::uint8_t>(cell.cx);
      s.y2 = static_cast<std::uint8_t>(cell.cy);
      RedrawGrid(p);
    }
  } else if (p.clipboard.paste_mode && in_grid) {
    FixPasteNow(p);
    // A button still held would reach the next pass and count as another click in the grid.
    WaitForButtonsUp(LEFT, false);
    editor.track_modified = true;
  } else if (in_grid && p.selection.Exists()) {
    ClearSelectionAndRedraw(p);
    WaitForButtonsUp(LEFT, true);
  } else if (in_grid && editor.colouring_mode) {
    d.edit_in_progress = true;
    // Holding the button on one cell colours it once. NoButton resets the remembered cell to -1,
    // -1, so a second click on the same cell works again.
    if (d.last_coloured_cell != Cell{cell.cx, cell.cy}) {
      ColourCell(p, cell.cx, cell.cy);
      d.last_coloured_cell = Cell{cell.cx, cell.cy};
      editor.track_modified = true;
    }
  } else if (in_grid) {
    d.edit_in_progress = true;
    // Pages 0 to 9 place elements at px, py; page 10 sets terrain at cx, cy; the page after that
    // shapes water or mountains at hx, hy.
    if (editor.palette_page <= 9) {
      PlaceElement(p.grid, Rules(p), cell.px, cell.py, editor.current_element);
      editor.last_placed = Cell{cell.px, cell.py};
    } else if (editor.palette_page == 10) {
      SetTerrain(p, cell.cx, cell.cy, editor.current_terrain);
    } else if (TerrainWaterTool(p)) {
      AddWater(p.grid, cell.hx, cell.hy, [&p](int x, int y) { RedrawTerrainCell(p, x, y); });
    } else {
      RaiseMountain(p.grid, cell.hx, cell.hy, [&p](int x, int y) { RedrawTerrainCell(p, x, y); });
    }
    editor.track_modified = true;
  } else if (const EditorCommand* command = CommandForPanelControl(PanelControlAt(cell))) {
    RunFromButton(*command, p);
  }
}

// Takes back what the left button puts down. No branch asks for the selection mode, so a right
// click also drops a selection still being drawn.
void RightButton(Program& p, const PointerCell& cell) {
  if (!cell.InGrid()) return;
  EditorState& editor = p.editor;
  DispatchState& d = p.dispatch;
  if (p.clipboard.paste_mode) {
    CancelPasteNow(p);
    WaitForButtonsUp(RIGHT, false);
  } else if (p.selection.Exists()) {
    ClearSelectionAndRedraw(p);
    WaitForButtonsUp(RIGHT, true);
  } else if (editor.colouring_mode) {
    d.edit_in_progress = true;
    if (d.last_coloured_cell != Cell{cell.cx, cell.cy}) {
      UncolourCell(p, cell.cx, cell.cy);
      d.last_coloured_cell = Cell{cell.cx, cell.cy};
      editor.track_modified = true;
    }
  } else {
    d.edit_in_progress = true;
    if (editor.palette_page <= 9) {
      EraseElement(p.grid, Rules(p), cell.cx, cell.cy);
    } else if (editor.palette_page == 10) {
      SetTerrain(p, cell.cx, cell.cy, 0);
    } else if (TerrainWaterTool(p)) {
      RemoveWater(p.grid, cell.hx, cell.hy, [&p](int x, int y) { RedrawTerrainCell(p, x, y); });
    } else {
      LowerMountain(p.grid, cell.hx, cell.hy, [&p](int x, int y) { RedrawTerrainCell(p, x, y); });
    }
    editor.track_modified = true;
  }
}

// Changes only the current choice, not the track, so it needs neither a snapshot nor the modified
// flag.
void MiddleButton(Program& p, const PointerCell& cell) {
  if (cell.InGrid()) PickFromCell(p, Cell{cell.cx, cell.cy});
}

// A stroke across five cells ends here as one snapshot, not five.
void NoButton(Program& p) {
  DispatchState& d = p.dispatch;
  if (d.edit_in_progress) {
    d.edit_in_progress = false;
    Snapshot(p);
  }
  d.last_coloured_cell = Cell{-1, -1};
  if (p.editor.selection_mode == SelectionMode::MouseDrag) p.editor.selection_mode = SelectionMode::None;
}

// ---- keys ------------------------------------------------------------------

std::string FunctionKeysFromHeld(Program& p, std::string key) {
  // The latch makes a long press count once, on the pass that first sees the key down. That key
  // then replaces the one passed in; F11 wins if both are down.
  DispatchState& d = p.dispatch;
  const bool f11 = CurrentInput().KeyHeld(Held::F11), f12 = CurrentInput().KeyHeld(Held::F12);
  if (!d.function_key_latch) {
    if (f11) {
      d.function_key_latch = true;
      return ExtendedKey(Scan::F11);
    }
    if (f12) {
      d.function_key_latch = true;
      return ExtendedKey(Scan::F12);
    }
  } else if (!f11 && !f12) {
    d.function_key_latch = false;
  }
  return key;
}

}  // namespace

void PrepareCommands(Program& p, const PointerCell& cell, int buttons) {
  EditorState& editor = p.editor;
  DispatchState& d = p.dispatch;
  d.mouse_buttons = buttons;
  d.shift_held = CurrentInput().ShiftHeld();
  if (CurrentInput().KeyHeld(Held::CTRL)) {
    if (editor.selection_mode == SelectionMode::None) {
      editor.selection_mode = SelectionMode::Armed;
      d.ctrl_armed = true;
    }
  } else {
    // A MouseDrag is left alone, so Ctrl may be let go in the middle of a drag; NoButton ends that
    // mode.
    if ((editor.selection_mode == SelectionMode::Armed || editor.selection_mode == SelectionMode::KeyboardDrag) &&
        d.ctrl_armed)
      editor.selection_mode = SelectionMode::None;
    d.ctrl_armed = false;
  }

  d.pointer = cell;
  const Cell now{cell.cx, cell.cy};
  // preview_refresh gets in here without a pointer move, after a layer toggle or a transform
  // changed what the preview has to show.
  if (now != d.previous_pointer_cell || d.preview_refresh) {
    if (p.clipboard.paste_mode) {
      MovePastePreview(p.grid, p.paste_preview, p.selection, p.clipboard.region, cell.cx,
                       cell.cy, PasteLayers(editor));
      RedrawGrid(p);
    }
    d.preview_refresh = false;
    d.status_due = true;
    d.previous_pointer_cell = now;
  }
  // A message (a save's) holds the lines for a while, then the pointer's cell takes them back.
  const bool message_holds = p.status_lines.source == StatusLines::Source::Message &&
                             CurrentInput().clock < p.status_message_until;
  // status_due stays set while a message holds, so a cell change in that time is still written
  // afterwards.
  if (d.status_due && !message_holds) {
    if (cell.InGrid()) {
      WritePointerStatusAt(p, cell.cx, cell.cy);
    } else if (PanelControlAt(cell) == PanelControl::PaletteSlot) {
      const Cell slot = PaletteSlotAt(cell);
      WritePaletteSlotStatusAt(p, slot.x, slot.y);
    } else {
      ClearStatusLines(p);
    }
    d.status_due = false;
  }
  RefreshStatusLines(p);
  RefreshKeyboardCursorFrame(p, false);
  if (d.palette_focus && d.palette_cursor_dirty) {
    RedrawPanel(p);
    DrawPaletteCursor(p);
    d.palette_cursor_dirty = false;
  }
}

// Left and right together give 3, which fits no case: nothing is edited, and an unfinished edit
// waits until all buttons are up.
void HandleMouseButtons(Program& p, const PointerCell& cell, int buttons) {
  switch (buttons) {
    case LEFT: LeftButton(p, cell); break;
    case RIGHT: RightButton(p, cell); break;
    case MIDDLE: MiddleButton(p, cell); break;
    case 0: NoButton(p); break;
    default: break;
  }
}

void DispatchKey(Program& p, const std::string& key_in, const PointerCell& cell) {
  p.dispatch.pointer = cell;
  const std::string key = FunctionKeysFromHeld(p, key_in);
  if (key.empty()) return;
  if (const EditorCommand* command = CommandForKey(key)) command->run(p, key);
}

#include "app/commands.h"

#include "app/command_table.h"
#include "app/element_choice.h"
#include "app/grid_actions.h"
#include "program/program.h"
#include "program/screen_updates.h"
#include "screens/background_dialog.h"
#include "edit/placing.h"
#include "edit/terrain_tools.h"
#include "model/paste_preview.h"
#include "platform/input_frame.h"
#include "platform/screen.h"
#include "render/grid_drawing.h"

namespace {

constexpr int LEFT = 1, RIGHT = 2, MIDDLE = 4;

// The palette's 6 x 6 slots in pointer cells: columns -5..0, rows 22..27.
bool OverPaletteSlot(const PointerCell& p) { return p.cx >= -5 && p.cx <= 0 && p.cy >= 22 && p.cy <= 27; }

// ---- mouse -----------------------------------------------------------------

void LeftButton(const PointerCell& p) {
  EditorState& editor = program.editor;
  DispatchState& d = program.dispatch;
  const bool in_grid = p.InGrid();
  if (editor.selection_mode != SelectionMode::None && in_grid) {
    editor.selection_mode = SelectionMode::MouseDrag;
    Selection& s = program.selection;
    if (!s.Exists()) {
      s = SingleCellSelection(p.cx, p.cy);
      RedrawGrid();
    } else if (p.cx != s.x2 || p.cy != s.y2) {
      s.x2 = static_cast<std::uint8_t>(p.cx);
      s.y2 = static_cast<std::uint8_t>(p.cy);
      RedrawGrid();
    }
  } else if (program.clipboard.paste_mode && in_grid) {
    FixPasteNow();
    WaitForButtonsUp(LEFT, false);
    editor.track_modified = true;
  } else if (in_grid && program.selection.Exists()) {
    ClearSelectionAndRedraw();
    WaitForButtonsUp(LEFT, true);
  } else if (in_grid && editor.colouring_mode) {
    d.edit_in_progress = true;
    if (d.last_coloured_cell != Cell{p.cx, p.cy}) {
      ColourCell(p.cx, p.cy);
      d.last_coloured_cell = Cell{p.cx, p.cy};
      editor.track_modified = true;
    }
  } else if (in_grid) {
    d.edit_in_progress = true;
    if (editor.palette_page <= 9) {
      PlaceElement(program.grid, Rules(), p.px, p.py, editor.current_element);
      editor.last_placed = Cell{p.px, p.py};
    } else if (editor.palette_page == 10) {
      SetTerrain(p.cx, p.cy, editor.current_terrain);
    } else if (TerrainWaterTool()) {
      AddWater(program.grid, p.hx, p.hy, RedrawTerrainCell);
    } else {
      RaiseMountain(program.grid, p.hx, p.hy, RedrawTerrainCell);
    }
    editor.track_modified = true;
  } else if (p.cx >= -5 && p.cx <= -1 && (p.cy == 29 || p.cy == 30)) {
    editor.palette_page = static_cast<std::uint8_t>(p.cx + 5 * p.cy - 140);
    RedrawPanel();
  } else if (p.cx == 0 && (p.cy == 29 || p.cy == 30)) {
    editor.palette_page = static_cast<std::uint8_t>(p.cy - 19);
    RedrawPanel();
  } else if (OverPaletteSlot(p)) {
    ChoosePaletteSlot(p.cx + 5, p.cy - 22);
    Sleep(200);
    RedrawPanel();
  } else if (p.cx >= -13 && p.cx <= -7 && (p.cy == 29 || p.cy == 30)) {
    BackgroundDialog();
    RedrawGridAndPanel();
    editor.track_modified = true;
  }
}

void RightButton(const PointerCell& p) {
  if (!p.InGrid()) return;
  EditorState& editor = program.editor;
  DispatchState& d = program.dispatch;
  if (program.clipboard.paste_mode) {
    CancelPasteNow();
    WaitForButtonsUp(RIGHT, false);
  } else if (program.selection.Exists()) {
    ClearSelectionAndRedraw();
    WaitForButtonsUp(RIGHT, true);
  } else if (editor.colouring_mode) {
    d.edit_in_progress = true;
    if (d.last_coloured_cell != Cell{p.cx, p.cy}) {
      UncolourCell(p.cx, p.cy);
      d.last_coloured_cell = Cell{p.cx, p.cy};
      editor.track_modified = true;
    }
  } else {
    d.edit_in_progress = true;
    if (editor.palette_page <= 9) {
      EraseElement(program.grid, Rules(), p.cx, p.cy);
    } else if (editor.palette_page == 10) {
      SetTerrain(p.cx, p.cy, 0);
    } else if (TerrainWaterTool()) {
      RemoveWater(program.grid, p.hx, p.hy, RedrawTerrainCell);
    } else {
      LowerMountain(program.grid, p.hx, p.hy, RedrawTerrainCell);
    }
    editor.track_modified = true;
  }
}

void MiddleButton(const PointerCell& p) {
  if (p.InGrid()) PickFromCell(Cell{p.cx, p.cy});
}

void NoButton() {
  DispatchState& d = program.dispatch;
  if (d.edit_in_progress) {
    d.edit_in_progress = false;
    Snapshot();
  }
  d.last_coloured_cell = Cell{-1, -1};
  if (program.editor.selection_mode == SelectionMode::MouseDrag) program.editor.selection_mode = SelectionMode::None;
}

// ---- keys ------------------------------------------------------------------

std::string FunctionKeysFromHeld(std::string key) {
  DispatchState& d = program.dispatch;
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

void PrepareCommands(const PointerCell& cell, int buttons) {
  EditorState& editor = program.editor;
  DispatchState& d = program.dispatch;
  d.mouse_buttons = buttons;
  d.shift_held = CurrentInput().ShiftHeld();
  if (CurrentInput().KeyHeld(Held::CTRL)) {
    if (editor.selection_mode == SelectionMode::None) {
      editor.selection_mode = SelectionMode::Armed;
      d.ctrl_armed = true;
    }
  } else {
    if ((editor.selection_mode == SelectionMode::Armed || editor.selection_mode == SelectionMode::KeyboardDrag) &&
        d.ctrl_armed)
      editor.selection_mode = SelectionMode::None;
    d.ctrl_armed = false;
  }

  d.pointer = cell;
  const Cell now{cell.cx, cell.cy};
  if (now != d.previous_pointer_cell || d.preview_refresh) {
    if (program.clipboard.paste_mode) {
      MovePastePreview(program.grid, program.paste_preview, program.selection, program.clipboard.region, cell.cx,
                       cell.cy, PasteLayers(editor));
      RedrawGrid();
    }
    d.preview_refresh = false;
    if (cell.InGrid()) WritePointerStatusAt(cell.cx, cell.cy);
    else if (OverPaletteSlot(cell)) WritePaletteSlotStatusAt(cell.cx + 5, cell.cy - 22);
    else ClearStatusLines();
    d.previous_pointer_cell = now;
  }
  RefreshStatusLines();
  RefreshKeyboardCursorFrame(false);
  if (d.palette_focus && d.palette_cursor_dirty) {
    RedrawPanel();
    DrawPaletteCursor();
    d.palette_cursor_dirty = false;
  }
}

void HandleMouseButtons(const PointerCell& cell, int buttons) {
  switch (buttons) {
    case LEFT: LeftButton(cell); break;
    case RIGHT: RightButton(cell); break;
    case MIDDLE: MiddleButton(cell); break;
    case 0: NoButton(); break;
    default: break;
  }
}

void DispatchKey(const std::string& key_in, const PointerCell& cell) {
  program.dispatch.pointer = cell;
  const std::string key = FunctionKeysFromHeld(key_in);
  if (key.empty()) return;
  if (const EditorCommand* command = CommandForKey(key)) command->run(program, key);
}

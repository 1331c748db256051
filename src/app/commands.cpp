#include "app/commands.h"

#include <algorithm>

#include "app/check_track_command.h"
#include "app/circuit_command.h"
#include "app/confirm_quit.h"
#include "app/element_choice.h"
#include "app/help_screens.h"
#include "app/program.h"
#include "app/screen_updates.h"
#include "app/track_hash_box.h"
#include "edit/background_dialog.h"
#include "edit/colouring_dialog.h"
#include "edit/placing.h"
#include "edit/terrain_tools.h"
#include "edit/transforms.h"
#include "files/track_shot_dialog.h"
#include "platform/input_frame.h"
#include "platform/screen.h"
#include "render/grid_drawing.h"
#include "ui/cannot_rotate_dialog.h"

namespace {

constexpr int LEFT = 1, RIGHT = 2, MIDDLE = 4;

char Ctrl(char letter) { return static_cast<char>(letter - 'A' + 1); }

bool IsExtended(const std::string& key) { return key.size() == 2 && key[0] == '\xFF'; }
std::uint8_t ScanOf(const std::string& key) { return static_cast<std::uint8_t>(key[1]); }

PlacingRules Rules() { return PlacingRules{program.catalog, program.editor.allow_conflicts, RedrawCell}; }

bool TerrainWaterTool() { return program.editor.current_terrain >= 1 && program.editor.current_terrain <= 5; }

// After a click that opens, closes or changes something, one press must not act
// twice: wait until the buttons in `mask` are up (or, where the table says so,
// until the pointer is left of the grid).
void WaitForButtonsUp(int mask, bool or_left_of_grid) {
  for (const InputFrame* input = &CurrentInput();; input = &NextInputFrame()) {
    if ((input->held & mask) == 0) return;
    if (or_left_of_grid && input->x < GRID_X) return;
  }
}

void ClearSelectionAndRedraw() {
  program.selection = Selection{};
  RedrawGrid();
}

void Snapshot() { RecordSnapshot(program.undo, program.grid); }

void FixPasteNow() {
  FixPaste(program.clipboard, program.paste_preview, program.selection);
  RedrawGrid();
  Snapshot();
}

void CancelPasteNow() {
  CancelPaste(program.grid, program.clipboard, program.paste_preview, program.selection, PasteLayers(program.editor));
  RedrawGrid();
}

void ColourCell(int x, int y) {
  TrackCell& cell = program.grid.At(x, y);
  const bool border_changed = cell.border_colour != program.editor.border_colour;
  const bool background_changed = cell.background_colour != program.editor.background_colour;
  cell.background_colour = program.editor.background_colour;
  cell.border_colour = program.editor.border_colour;
  // A border is drawn by comparing neighbours, so a new one changes them too.
  if (border_changed) {
    RedrawGrid();
  } else if (background_changed) {
    RedrawCell(x, y);
  }
}

void UncolourCell(int x, int y) {
  TrackCell& cell = program.grid.At(x, y);
  const bool had_border = cell.border_colour != 0, had_background = cell.background_colour != 0;
  cell.background_colour = cell.border_colour = 0;
  if (had_border) {
    RedrawGrid();
  } else if (had_background) {
    RedrawCell(x, y);
  }
}

void SetTerrain(int x, int y, std::uint8_t terrain) {
  program.grid.At(x, y).terrain = terrain;
  RedrawCell(x, y);
}

std::uint8_t PaletteChoice(int column, int row) {
  return program.catalog.PaletteCode(program.editor.palette_page, column, row);
}

void ChoosePaletteSlot(int column, int row) {
  EditorState& editor = program.editor;
  if (editor.palette_page <= 9) {
    editor.current_element = PaletteChoice(column, row);
  } else {
    editor.current_terrain = PaletteChoice(column, row);
  }
}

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
      AddWater(program.grid, p.hx, p.hy, RedrawCell);
    } else {
      RaiseMountain(program.grid, p.hx, p.hy, RedrawCell);
    }
    editor.track_modified = true;
  } else if (p.cx >= -5 && p.cx <= -1 && (p.cy == 29 || p.cy == 30)) {
    editor.palette_page = static_cast<std::uint8_t>(p.cx + 5 * p.cy - 140);
    RedrawPanel();
  } else if (p.cx == 0 && (p.cy == 29 || p.cy == 30)) {
    editor.palette_page = static_cast<std::uint8_t>(p.cy - 19);
    RedrawPanel();
  } else if (p.cx >= -5 && p.cx <= 0 && p.cy >= 22 && p.cy <= 27) {
    ChoosePaletteSlot(p.cx + 5, p.cy - 22);
    Sleep(200);
    RedrawPanel();
  } else if (p.cx >= -13 && p.cx <= -7 && (p.cy == 29 || p.cy == 30)) {
    BackgroundDialog();
    RedrawGrid();
    RedrawPanel();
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
      RemoveWater(program.grid, p.hx, p.hy, RedrawCell);
    } else {
      LowerMountain(program.grid, p.hx, p.hy, RedrawCell);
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

bool ShiftHeld() { return CurrentInput().ShiftHeld(); }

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

// f, F, r, R.
void RegionTransformKey(RegionTransform transform) {
  EditorState& editor = program.editor;
  if (program.clipboard.paste_mode) {
    program.clipboard.region = TransformRegion(transform, program.clipboard.region, program.catalog);
    program.dispatch.preview_refresh = true;
    return;
  }
  if (program.selection.Exists()) {
    if (editor.selection_mode != SelectionMode::None) return;
    const CellRect rect = SelectedRect(program.selection);
    if (IsRotation(transform) && rect.Width() != rect.Height()) {
      CannotRotateDialog(program.selection);
      RedrawGrid();
      RedrawPanel();
      return;
    }
    const Bytes region = SerializeRegion(program.grid, rect.x1, rect.y1, rect.x2, rect.y2);
    ApplyRegion(program.grid, rect.x1, rect.y1, TransformRegion(transform, region, program.catalog), true,
                PasteLayers(editor));
    RedrawGrid();
    Snapshot();
    editor.track_modified = true;
    if (IsRotation(transform)) WaitForButtonsUp(LEFT, false);
    return;
  }
  TransformPaletteChoice(editor, program.catalog, transform);
  RedrawPanel();
}

void MoveCursor(int dx, int dy) {
  EditorState& editor = program.editor;
  DispatchState& d = program.dispatch;
  if (d.palette_focus) {
    d.palette_cursor.x = std::clamp(d.palette_cursor.x + dx, 0, PALETTE_SIDE - 1);
    d.palette_cursor.y = std::clamp(d.palette_cursor.y + dy, 0, PALETTE_SIDE - 1);
    d.palette_cursor_dirty = true;
    return;
  }
  Cell& cursor = editor.keyboard_cursor;
  if (editor.selection_mode == SelectionMode::Armed) {
    program.selection = SingleCellSelection(cursor.x, cursor.y);
    editor.selection_mode = SelectionMode::KeyboardDrag;
  }
  cursor.x = std::clamp(cursor.x + dx, 1, GRID_SIZE);
  cursor.y = std::clamp(cursor.y + dy, 1, GRID_SIZE);
  if (editor.selection_mode == SelectionMode::KeyboardDrag) {
    program.selection.x2 = static_cast<std::uint8_t>(cursor.x);
    program.selection.y2 = static_cast<std::uint8_t>(cursor.y);
    RedrawGrid();
  }
  if (program.clipboard.paste_mode) {
    MoveMouse(GRID_X + CELL_SIZE * (cursor.x - 1) + CELL_SIZE / 2,
              GRID_Y + CELL_SIZE * cursor.y - CELL_SIZE / 2);
    RedrawGrid();
  }
}

void EnterKey() {
  EditorState& editor = program.editor;
  DispatchState& d = program.dispatch;
  if (d.palette_focus) {
    if (editor.palette_page <= 10) ChoosePaletteSlot(d.palette_cursor.x, d.palette_cursor.y);
    RedrawPanel();
    return;
  }
  if (program.clipboard.paste_mode) {
    FixPasteNow();
    editor.track_modified = true;
    return;
  }
  editor.track_modified = true;
  if (program.selection.Exists()) {
    BuildClosedCircuitCommand();
    return;
  }
  const Cell at = editor.keyboard_cursor;
  if (editor.colouring_mode) {
    ColourCell(at.x, at.y);
  } else if (editor.palette_page <= 9) {
    PlaceElement(program.grid, Rules(), at.x, at.y, editor.current_element);
    editor.last_placed = at;
  } else if (editor.palette_page == 10) {
    SetTerrain(at.x, at.y, editor.current_terrain);
  }
  Snapshot();
  RefreshKeyboardCursorFrame(true);
}

void DeleteKey() {
  EditorState& editor = program.editor;
  editor.track_modified = true;
  if (program.selection.Exists()) {
    if (editor.selection_mode == SelectionMode::None) {
      const CellRect r = SelectedRect(program.selection);
      for (int y = r.y1; y <= r.y2; ++y) {
        for (int x = r.x1; x <= r.x2; ++x) {
          TrackCell& cell = program.grid.At(x, y);
          if (editor.paste_track) cell.track = 0;
          if (editor.paste_terrain) cell.terrain = 0;
          if (editor.colouring_mode) cell.border_colour = cell.background_colour = 0;
        }
      }
      ClearSelectionAndRedraw();
    }
  } else {
    const Cell at = editor.keyboard_cursor;
    if (editor.palette_page <= 9) {
      EraseElement(program.grid, Rules(), at.x, at.y);
    } else if (editor.palette_page == 10) {
      SetTerrain(at.x, at.y, 0);
    }
    RefreshKeyboardCursorFrame(true);
  }
  Snapshot();
}

bool FunctionKey(std::uint8_t scan, int& n) {
  if (scan >= Scan::F1 && scan <= Scan::F10) {
    n = scan - Scan::F1 + 1;
    return true;
  }
  return false;
}

void ExtendedKeyCommand(std::uint8_t scan) {
  EditorState& editor = program.editor;
  DispatchState& d = program.dispatch;
  int n = 0;
  if (FunctionKey(scan, n) && ShiftHeld()) {
    if (n == 1) editor.palette_page = 10;
    if (n == 2) editor.palette_page = 11;
    RedrawPanel();
  } else if (scan == Scan::F1 && editor.palette_page == 0) {
    editor.palette_page = d.saved_page;
    RedrawPanel();
    ShowHelp();
  } else if (FunctionKey(scan, n)) {
    d.saved_page = editor.palette_page;
    editor.palette_page = static_cast<std::uint8_t>(n - 1);
    RedrawPanel();
  } else if (scan == Scan::F11 || scan == Scan::SHIFT_F1) {
    editor.palette_page = 10;
    RedrawPanel();
  } else if (scan == Scan::F12 || scan == Scan::SHIFT_F2) {
    editor.palette_page = 11;
    RedrawPanel();
  } else if (scan == Scan::UP || scan == Scan::CTRL_UP) {
    MoveCursor(0, -1);
  } else if (scan == Scan::DOWN || scan == Scan::CTRL_DOWN) {
    MoveCursor(0, 1);
  } else if (scan == Scan::LEFT || scan == Scan::CTRL_LEFT) {
    MoveCursor(-1, 0);
  } else if (scan == Scan::RIGHT || scan == Scan::CTRL_RIGHT) {
    MoveCursor(1, 0);
  } else if (scan == Scan::DEL) {
    DeleteKey();
  } else if (scan == Scan::ALT_F4) {
    ConfirmQuit();
  }
}

void TogglePasteLayer(bool& layer) {
  layer = !layer;
  if (program.clipboard.paste_mode) program.dispatch.preview_refresh = true;
  RedrawPanel();
}

void ToggleView(bool& option) {
  option = !option;
  RedrawGrid();
  RedrawPanel();
}

void CharacterKey(char key) {
  EditorState& editor = program.editor;
  DispatchState& d = program.dispatch;
  const bool paste = program.clipboard.paste_mode;
  if (key == ' ') {
    if (editor.palette_page == 11) {
      editor.current_terrain = (editor.current_terrain == 0 || editor.current_terrain > 5) ? 1 : 6;
      RedrawPanel();
    } else {
      FindElementByName();
    }
  } else if (key == Ctrl('E')) {
    editor.allow_conflicts = !editor.allow_conflicts;
    RedrawPanel();
  } else if (key == Ctrl('D')) {
    ToggleView(editor.show_conflicts);
  } else if (key == Ctrl('G')) {
    ToggleView(editor.show_grid);
  } else if (key == Ctrl('Q')) {
    ToggleView(editor.debug_view);
  } else if (key == Ctrl('T')) {
    TogglePasteLayer(editor.paste_terrain);
  } else if (key == Ctrl('K')) {
    TogglePasteLayer(editor.paste_track);
  } else if (key == Ctrl('R')) {
    RedrawGrid();
  } else if (key == Ctrl('C')) {
    if (CopySelection(program.selection, program.grid, program.clipboard, program.home_directory)) RedrawGrid();
    RedrawPanel();
  } else if (key == Ctrl('X')) {
    if (CutSelection(program.selection, program.grid, program.clipboard, program.home_directory,
                     PasteLayers(editor)))
      RedrawGrid();
    Snapshot();
    RedrawPanel();
    editor.track_modified = true;
  } else if (key == Ctrl('V')) {
    StartPaste(program.clipboard);
    editor.track_modified = true;
  } else if (key == Ctrl('Z') || key == Ctrl('Y')) {
    if (paste) return;
    const bool restored = key == Ctrl('Z') ? Undo(program.undo, program.grid) : Redo(program.undo, program.grid);
    if (restored) RedrawGrid();
    editor.track_modified = true;
  } else if (key == Ctrl('W')) {
    if (paste || d.mouse_buttons != 0) return;
    program.selection = program.selection.Exists() ? Selection{} : Selection{1, 1, GRID_SIZE, GRID_SIZE};
    RedrawGrid();
  } else if (key == 'c' || key == 'C') {
    CheckTrackCommand();
  } else if (key == Ctrl('S')) {
    TrackShotDialog();
    RedrawGrid();
    RedrawPanel();
  } else if (key == '\b') {
    ShowTrackHashBox();
    RedrawGrid();
    RedrawPanel();
  } else if (key == 'f') {
    RegionTransformKey(RegionTransform::FlipHorizontal);
  } else if (key == 'F') {
    RegionTransformKey(RegionTransform::FlipVertical);
  } else if (key == 'r') {
    RegionTransformKey(RegionTransform::RotateClockwise);
  } else if (key == 'R') {
    RegionTransformKey(RegionTransform::RotateCounterClockwise);
  } else if (key == 'm' || key == 'M') {
    editor.current_element = CycleMaterial(editor.current_element);
    RedrawPanel();
  } else if (key == 'u' || key == 'U') {
    LinkTiles(Cell{d.pointer.cx, d.pointer.cy});
  } else if (FillerForKey(key) != 0) {
    editor.current_element = FillerForKey(key);
    RedrawPanel();
  } else if (key == 'p' || key == 'P') {
    PickElement(Cell{d.pointer.cx, d.pointer.cy});
  } else if (IsShortcutLetter(key)) {
    editor.current_element =
        ChooseByLetter(program.grid, program.catalog, editor.last_placed, editor.current_element, key);
    RedrawPanel();
  } else if (key == '\\') {
    TypeElementCode();
  } else if (key == '\r') {
    EnterKey();
  } else if (key == '\t') {
    if (editor.colouring_mode) {
      ColouringDialog();
      return;
    }
    d.palette_focus = !d.palette_focus;
    d.palette_cursor_dirty = true;
    RedrawPanel();
    RefreshKeyboardCursorFrame(true);
  } else if (key == Ctrl('O')) {
    editor.colouring_mode = !editor.colouring_mode;
    RedrawPanel();
  } else if (key == '\x1B') {
    ConfirmQuit();
  }
}

}  // namespace

RegionLayers PasteLayers(const EditorState& editor) {
  return RegionLayers{editor.paste_track, editor.paste_terrain, editor.colouring_mode};
}

void PrepareCommands(const PointerCell& cell, int buttons) {
  EditorState& editor = program.editor;
  DispatchState& d = program.dispatch;
  d.mouse_buttons = buttons;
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
    d.previous_pointer_cell = now;
  }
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
  if (IsExtended(key)) {
    ExtendedKeyCommand(ScanOf(key));
  } else if (key.size() == 1) {
    CharacterKey(key[0]);
  }
}

/*
 * Carries out the editor's commands on the program's state and redraws what they touched. The
 * command functions share one signature so that table rows can point at them; many ignore the key,
 * and those that need the pointer read the cell the dispatch stored. Paste mode, palette focus and
 * an existing selection change what several of them do, so the order of those tests matters.
 * Delete, cut and transform take a snapshot and mark the track modified when they change the grid,
 * the flag ConfirmQuit goes by.
 */
#include "app/editor_commands.h"

#include <algorithm>

#include "app/check_track_command.h"
#include "app/circuit_command.h"
#include "app/command_table.h"
#include "app/confirm_quit.h"
#include "app/element_choice.h"
#include "app/grid_actions.h"
#include "app/panel_controls.h"
#include "app/track_analysis.h"
#include "app/track_hash_box.h"
#include "edit/transforms.h"
#include "platform/screen.h"
#include "program/program.h"
#include "program/screen_updates.h"
#include "render/grid_drawing.h"
#include "screens/background_dialog.h"
#include "screens/cannot_rotate_dialog.h"
#include "screens/colouring_dialog.h"
#include "screens/help_screens.h"
#include "screens/new_track_dialog.h"
#include "screens/scenery_dialog.h"
#include "screens/settings_dialog.h"
#include "screens/track_dialogs.h"
#include "screens/track_information_dialog.h"
#include "screens/track_shot_dialog.h"
#include "ui/about_box.h"

namespace {

constexpr int LEFT = 1;

// An extended key has two characters with the scan code second, a plain one has a single
// character. ScanOf and CharacterOf each give 0 for the other kind, so the key "a" has scan code
// 0.
std::uint8_t ScanOf(const std::string& key) { return key.size() == 2 ? static_cast<std::uint8_t>(key[1]) : 0; }
char CharacterOf(const std::string& key) { return key.size() == 1 ? key[0] : '\0'; }

void ToggleView(Program& p, bool& option) {
  option = !option;
  RedrawGridAndPanel(p);
}

// A paste preview shows the layers the paste will write, so it is built anew.
void TogglePasteLayer(Program& p, bool& layer) {
  layer = !layer;
  if (p.clipboard.paste_mode) p.dispatch.preview_refresh = true;
  RedrawPanel(p);
}

void UndoOrRedo(Program& p, bool undo) {
  if (p.clipboard.paste_mode) return;
  if (undo ? Undo(p.undo, p.grid) : Redo(p.undo, p.grid)) RedrawGrid(p);
  // An undo counts as a change too, since it can take the grid away from what was saved.
  p.editor.track_modified = true;
}

}  // namespace

// ---- keys only ---------------------------------------------------------------

void SelectPalettePage(Program& p, const std::string& key) {
  EditorState& editor = p.editor;
  DispatchState& d = p.dispatch;
  const std::uint8_t scan = ScanOf(key);
  // F1 to F10 become 1 to 10 and any other key 0. F3 gives n = 3 and so, further down, page 2.
  const int n = scan >= Scan::F1 && scan <= Scan::F10 ? scan - Scan::F1 + 1 : 0;
  // Catches function keys that arrive in their plain form with Shift down; the branches below take
  // the SHIFT_F1 and SHIFT_F2 codes. Shift with F3 to F10 leaves the page as it is.
  if (n != 0 && d.shift_held) {
    if (n == 1) editor.palette_page = 10;
    if (n == 2) editor.palette_page = 11;
  } else if (n == 1 && editor.palette_page == 0) {
    // F1 twice: the first F1 left page 0 showing, the second opens the help
    // over the page the user came from.
    editor.palette_page = d.saved_page;
    RedrawPanel(p);
    ShowHelp(p, HelpKeyPagesOfCommands());
    return;
  } else if (n != 0) {
    // Kept for a second F1: from page 4 the first F1 saves 4 and shows page 0, the next goes back
    // to 4 and opens the help.
    d.saved_page = editor.palette_page;
    editor.palette_page = static_cast<std::uint8_t>(n - 1);
  } else if (scan == Scan::F11 || scan == Scan::SHIFT_F1) {
    editor.palette_page = 10;
  } else if (scan == Scan::F12 || scan == Scan::SHIFT_F2) {
    editor.palette_page = 11;
  }
  RedrawPanel(p);
}

void ChoosePaletteTab(Program& p, const std::string&) {
  const int page = PaletteTabAt(p.dispatch.pointer);
  if (page < 0) return;
  p.editor.palette_page = static_cast<std::uint8_t>(page);
  RedrawPanel(p);
}

void ChooseClickedPaletteSlot(Program& p, const std::string&) {
  const Cell slot = PaletteSlotAt(p.dispatch.pointer);
  ChoosePaletteSlot(p, slot.x, slot.y);
  Sleep(200);
  RedrawPanel(p);
}

void SelectBackground(Program& p, const std::string&) {
  BackgroundDialog(p);
  RedrawGridAndPanel(p);
  p.editor.track_modified = true;
}

void RedrawTrack(Program& p, const std::string&) { RedrawGrid(p); }

// Works as a toggle: any existing selection is dropped, otherwise cells 1 to GRID_SIZE are taken
// both ways. It is refused while a button is down, when a drag may be moving the selection's
// corner.
void SelectAll(Program& p, const std::string&) {
  if (p.clipboard.paste_mode || p.dispatch.mouse_buttons != 0) return;
  p.selection = p.selection.Exists() ? Selection{} : Selection{1, 1, GRID_SIZE, GRID_SIZE};
  RedrawGrid(p);
}

// The pointer cell is only the fallback: LinkTiles works on the keyboard cursor while that is
// shown, and PickElement does the same.
void LinkTilesCommand(Program& p, const std::string&) { LinkTiles(p, Cell{p.dispatch.pointer.cx, p.dispatch.pointer.cy}); }

void CheckTrack(Program& p, const std::string&) { CheckTrackCommand(p); }

// Arrows arrive in their Ctrl form while Ctrl arms a selection; both move.
void MoveCursor(Program& p, const std::string& key) {
  const std::uint8_t scan = ScanOf(key);
  const int dx = scan == Scan::LEFT || scan == Scan::CTRL_LEFT ? -1 : scan == Scan::RIGHT || scan == Scan::CTRL_RIGHT ? 1 : 0;
  const int dy = scan == Scan::UP || scan == Scan::CTRL_UP ? -1 : scan == Scan::DOWN || scan == Scan::CTRL_DOWN ? 1 : 0;
  EditorState& editor = p.editor;
  DispatchState& d = p.dispatch;
  // With the focus on the palette the arrows move its own cursor, counted from 0, and leave the
  // grid alone. Nothing is drawn here; the dirty flag has PrepareCommands do it on its next run.
  if (d.palette_focus) {
    d.palette_cursor.x = std::clamp(d.palette_cursor.x + dx, 0, PALETTE_SIDE - 1);
    d.palette_cursor.y = std::clamp(d.palette_cursor.y + dy, 0, PALETTE_SIDE - 1);
    d.palette_cursor_dirty = true;
    return;
  }
  Cell& cursor = editor.keyboard_cursor;
  // The anchor is the cell the cursor is about to leave, so this has to come before the move.
  // Armed at 5, 5, the right arrow selects from 5, 5 to 6, 5.
  if (editor.selection_mode == SelectionMode::Armed) {
    p.selection = SingleCellSelection(cursor.x, cursor.y);
    editor.selection_mode = SelectionMode::KeyboardDrag;
  }
  cursor.x = std::clamp(cursor.x + dx, 1, GRID_SIZE);
  cursor.y = std::clamp(cursor.y + dy, 1, GRID_SIZE);
  if (editor.selection_mode == SelectionMode::KeyboardDrag) {
    p.selection.x2 = static_cast<std::uint8_t>(cursor.x);
    p.selection.y2 = static_cast<std::uint8_t>(cursor.y);
    RedrawGrid(p);
  }
  // The paste preview follows the pointer, so the pointer follows the cursor.
  if (p.clipboard.paste_mode) {
    // Both sums give the middle of the cell, counted from 1: column 3 is two cells and a half from
    // GRID_X, row 3 is three cells less a half from GRID_Y.
    MoveMouse(GRID_X + CELL_SIZE * (cursor.x - 1) + CELL_SIZE / 2, GRID_Y + CELL_SIZE * cursor.y - CELL_SIZE / 2);
    RedrawGrid(p);
  }
}

void SwitchFocus(Program& p, const std::string&) {
  // In colouring mode the command opens the colouring dialog, and the focus stays where it was.
  if (p.editor.colouring_mode) {
    ColouringDialog(p);
    return;
  }
  DispatchState& d = p.dispatch;
  d.palette_focus = !d.palette_focus;
  // RedrawPanel paints over the palette cursor, so the flag has PrepareCommands draw it again if
  // the palette now has the focus.
  d.palette_cursor_dirty = true;
  RedrawPanel(p);
  RefreshKeyboardCursorFrame(p, true);
}

void PlaceOrBuildCircuit(Program& p, const std::string&) {
  // Does the first of four jobs that fits: choose the slot under the palette cursor, fix a paste,
  // build a circuit from the selection, or place at the keyboard cursor.
  EditorState& editor = p.editor;
  DispatchState& d = p.dispatch;
  if (d.palette_focus) {
    if (editor.palette_page <= 10) ChoosePaletteSlot(p, d.palette_cursor.x, d.palette_cursor.y);
    RedrawPanel(p);
    return;
  }
  if (p.clipboard.paste_mode) {
    FixPasteNow(p);
    editor.track_modified = true;
    return;
  }
  // Set ahead of the selection test so that it covers the circuit as well as a single placed cell.
  editor.track_modified = true;
  if (p.selection.Exists()) {
    BuildClosedCircuitCommand(p);
    return;
  }
  const Cell at = editor.keyboard_cursor;
  // Colouring goes before the palette page, as with the left button. Page 11 has no branch here;
  // its tools work through the mouse buttons.
  if (editor.colouring_mode) {
    ColourCell(p, at.x, at.y);
  } else if (editor.palette_page <= 9) {
    PlaceElement(p.grid, Rules(p), at.x, at.y, editor.current_element);
    editor.last_placed = at;
  } else if (editor.palette_page == 10) {
    SetTerrain(p, at.x, at.y, editor.current_terrain);
  }
  // A key has no release to wait for, so the snapshot is taken at once and not left to NoButton.
  Snapshot(p);
  RefreshKeyboardCursorFrame(p, true);
}

void DeleteAtCursorOrSelection(Program& p, const std::string&) {
  EditorState& editor = p.editor;
  editor.track_modified = true;
  if (p.selection.Exists()) {
    // A selection still being drawn is not erased; its mode has to be back at None first.
    if (editor.selection_mode == SelectionMode::None) {
      // The loops count upwards, so they go by SelectedRect and not by the raw corners, which may
      // be the wrong way round after a drag up or to the left.
      const CellRect r = SelectedRect(p.selection);
      for (int y = r.y1; y <= r.y2; ++y) {
        for (int x = r.x1; x <= r.x2; ++x) {
          TrackCell& cell = p.grid.At(x, y);
          // The options that limit a paste limit the erasing too: with paste_terrain off, the
          // terrain under the selection survives.
          if (editor.paste_track) cell.track = 0;
          if (editor.paste_terrain) cell.terrain = 0;
          if (editor.colouring_mode) cell.border_colour = cell.background_colour = 0;
        }
      }
      ClearSelectionAndRedraw(p);
    }
  } else {
    const Cell at = editor.keyboard_cursor;
    if (editor.palette_page <= 9) {
      EraseElement(p.grid, Rules(p), at.x, at.y);
    } else if (editor.palette_page == 10) {
      SetTerrain(p, at.x, at.y, 0);
    }
    RefreshKeyboardCursorFrame(p, true);
  }
  Snapshot(p);
}

void PickElementCommand(Program& p, const std::string&) { PickElement(p, Cell{p.dispatch.pointer.cx, p.dispatch.pointer.cy}); }

void TypeElementCodeCommand(Program& p, const std::string&) { TypeElementCode(p); }

void FindByNameOrSwitchTool(Program& p, const std::string&) {
  EditorState& editor = p.editor;
  if (editor.palette_page != 11) {
    FindElementByName(p);
    return;
  }
  // Repeated use alternates between 1 and 6: 0 and 6 give 1, while anything from 1 to 5 gives 6.
  editor.current_terrain = (editor.current_terrain == 0 || editor.current_terrain > 5) ? 1 : 6;
  RedrawPanel(p);
}

void ChooseByLetterCommand(Program& p, const std::string& key) {
  p.editor.current_element = ChooseByLetter(p.grid, p.catalog, p.editor.last_placed, p.editor.current_element,
                                            CharacterOf(key));
  RedrawPanel(p);
}

void ChangeMaterial(Program& p, const std::string&) {
  p.editor.current_element = CycleMaterial(p.editor.current_element);
  RedrawPanel(p);
}

void ChooseFiller(Program& p, const std::string& key) {
  p.editor.current_element = FillerForKey(CharacterOf(key));
  RedrawPanel(p);
}

void ShowTrackHash(Program& p, const std::string&) {
  ShowTrackHashBox(p);
  RedrawGridAndPanel(p);
}

// ---- keys and option icons -----------------------------------------------------

void ToggleDebugView(Program& p, const std::string&) { ToggleView(p, p.editor.debug_view); }

// The grid needs no redraw, only the panel. TypeElementCode refuses to take a code unless this
// option is on.
void ToggleAllowConflicts(Program& p, const std::string&) {
  p.editor.allow_conflicts = !p.editor.allow_conflicts;
  RedrawPanel(p);
}

void ToggleShowConflicts(Program& p, const std::string&) { ToggleView(p, p.editor.show_conflicts); }
void ToggleShowGrid(Program& p, const std::string&) { ToggleView(p, p.editor.show_grid); }

void TakeTrackShot(Program& p, const std::string&) {
  TrackShotDialog(p);
  RedrawGridAndPanel(p);
}

void TogglePasteTerrain(Program& p, const std::string&) { TogglePasteLayer(p, p.editor.paste_terrain); }
void TogglePasteTrack(Program& p, const std::string&) { TogglePasteLayer(p, p.editor.paste_track); }

void ToggleColouringMode(Program& p, const std::string&) {
  p.editor.colouring_mode = !p.editor.colouring_mode;
  RedrawPanel(p);
}

// Paste mode stays on: what is left to preview is nothing.
void EmptyClipboard(Program& p, const std::string&) { p.clipboard.region.clear(); }

// ---- the transforms: keys and menu buttons -------------------------------------

void TransformCommand(Program& p, RegionTransform transform, TransformOrigin origin) {
  EditorState& editor = p.editor;
  if (p.clipboard.paste_mode) {
    // Only the clipboard turns here. preview_refresh has the preview rebuilt even though the
    // pointer has not changed cell.
    p.clipboard.region = TransformRegion(transform, p.clipboard.region, p.catalog);
    p.dispatch.preview_refresh = true;
    return;
  }
  // The whole grid stands only for a button with nothing selected: a selection replaces it, and a
  // key without one turns the palette choice and returns.
  CellRect rect{1, 1, GRID_SIZE, GRID_SIZE};
  if (p.selection.Exists()) {
    if (origin == TransformOrigin::Key && editor.selection_mode != SelectionMode::None) return;
    rect = SelectedRect(p.selection);
  } else if (origin == TransformOrigin::Key) {
    TransformPaletteChoice(editor, p.catalog, transform);
    RedrawPanel(p);
    return;
  }
  // A quarter turn swaps the sides, so a 4 by 2 rectangle would come back as 2 by 4 and no longer
  // cover its own cells. The whole grid is square and passes.
  if (IsRotation(transform) && rect.Width() != rect.Height()) {
    CannotRotateDialog(p.selection);
    RedrawGridAndPanel(p);
    return;
  }
  // The region is copied out in full before anything is written back, so the transform does not
  // read cells it has already replaced. Layers switched off in the editor are left out of the
  // write.
  const Bytes region = SerializeRegion(p.grid, rect.x1, rect.y1, rect.x2, rect.y2);
  ApplyRegion(p.grid, rect.x1, rect.y1, TransformRegion(transform, region, p.catalog), true, PasteLayers(editor));
  RedrawGrid(p);
  Snapshot(p);
  editor.track_modified = true;
  // The left button runs its panel command on every pass while it is held, so without the wait one
  // click could turn the region several times.
  if (IsRotation(transform)) WaitForButtonsUp(LEFT, false);
}

// ---- keys and menu buttons -----------------------------------------------------

// Armed by the menu, not by Ctrl: letting go of Ctrl does not disarm it.
void ArmSelection(Program& p, const std::string&) {
  // The old selection has to go, or the next click would move its second corner instead of
  // starting a new one.
  p.editor.selection_mode = SelectionMode::Armed;
  p.dispatch.ctrl_armed = false;
  ClearSelectionAndRedraw(p);
}

void CopyCommand(Program& p, const std::string&) {
  if (CopySelection(p.selection, p.grid, p.clipboard, p.home_directory)) RedrawGrid(p);
  RedrawPanel(p);
}

void CutCommand(Program& p, const std::string&) {
  if (CutSelection(p.selection, p.grid, p.clipboard, p.home_directory, PasteLayers(p.editor))) RedrawGrid(p);
  Snapshot(p);
  RedrawPanel(p);
  p.editor.track_modified = true;
}

// The preview is built when the pointer next changes cell.
void PasteCommand(Program& p, const std::string&) {
  StartPaste(p.clipboard);
  p.editor.track_modified = true;
}

void UndoCommand(Program& p, const std::string&) { UndoOrRedo(p, true); }
void RedoCommand(Program& p, const std::string&) { UndoOrRedo(p, false); }

// Comes back only if the user chooses to stay; otherwise the program ends inside the call.
void ExitPlyme(Program& p, const std::string&) { ConfirmQuit(p); }

// ---- menu buttons that open a dialog -------------------------------------------

void OpenNewTrack(Program& p, const std::string&) { NewTrackDialog(p); }
void OpenSaveTrack(Program& p, const std::string&) { SaveTrackDialog(p); }
void OpenLoadTrack(Program& p, const std::string&) { LoadTrackDialog(p); }
void OpenTrackInformation(Program& p, const std::string&) { TrackInformationDialog(p); }
// Shows the same key pages, built from the command table, as pressing F1 twice.
void OpenHelp(Program& p, const std::string&) { ShowHelp(p, HelpKeyPagesOfCommands()); }

void OpenSceneryGenerator(Program& p, const std::string&) {
  SceneryGeneratorDialog(p);
  RedrawPanel(p);
}

void OpenTrackAnalysis(Program& p, const std::string&) { ShowTrackAnalysis(p); }

// The notice is not given the program, so the grid and panel are drawn again here once it returns.
void ShowTournaments(Program& p, const std::string&) {
  ShowTournamentsNotice();
  RedrawGridAndPanel(p);
}

void OpenSettings(Program& p, const std::string&) {
  SettingsDialog(p);
  RedrawGridAndPanel(p);
}

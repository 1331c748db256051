/*
 * Carries out small edits on the program's grid, selection and editor state, and redraws what they
 * touched. Colouring, terrain and palette changes record no undo step here, so a caller that wants
 * one calls Snapshot after the edit, as FixPasteNow does.
 */
#include "app/grid_actions.h"

#include "model/paste_preview.h"
#include "platform/input_frame.h"
#include "platform/screen.h"
#include "program/program.h"
#include "program/screen_updates.h"
#include "render/grid_drawing.h"

RegionLayers PasteLayers(const EditorState& editor) {
  return RegionLayers{editor.paste_track, editor.paste_terrain, editor.colouring_mode};
}

PlacingRules Rules(Program& p) {
  // The redraw callback keeps a reference to the program, so the rules must not outlive it.
  return PlacingRules{p.catalog, p.editor.allow_conflicts, [&p](int x, int y) { RedrawCell(p, x, y); }};
}

bool TerrainWaterTool(Program& p) { return p.editor.current_terrain >= 1 && p.editor.current_terrain <= 5; }

void Snapshot(Program& p) { RecordSnapshot(p.undo, p.grid); }

// Starts with the current input, so it returns at once when the buttons are already up; otherwise
// it takes frame after frame until one passes a test.
void WaitForButtonsUp(int mask, bool or_left_of_grid) {
  for (const InputFrame* input = &CurrentInput();; input = &NextFrameDroppingKeys()) {
    if ((input->held & mask) == 0) return;
    if (or_left_of_grid && input->x < GRID_X) return;
  }
}

void ClearSelectionAndRedraw(Program& p) {
  p.selection = Selection{};
  RedrawGrid(p);
}

void FixPasteNow(Program& p) {
  FixPaste(p.clipboard, p.paste_preview, p.selection);
  RedrawGrid(p);
  Snapshot(p);
}

void CancelPasteNow(Program& p) {
  CancelPaste(p.grid, p.clipboard, p.paste_preview, p.selection, PasteLayers(p.editor));
  RedrawGrid(p);
}

void ColourCell(Program& p, int x, int y) {
  TrackCell& cell = p.grid.At(x, y);
  // Both comparisons must come before the writes below, or they would never find a difference.
  const bool border_changed = cell.border_colour != p.editor.border_colour;
  const bool background_changed = cell.background_colour != p.editor.background_colour;
  cell.background_colour = p.editor.background_colour;
  cell.border_colour = p.editor.border_colour;
  // A border is drawn by comparing neighbours, so a new one changes them too.
  if (border_changed) {
    RedrawGrid(p);
  } else if (background_changed) {
    RedrawCell(p, x, y);
  }
}

void UncolourCell(Program& p, int x, int y) {
  TrackCell& cell = p.grid.At(x, y);
  // Read before the clearing; a cell that had neither colour causes no redraw.
  const bool had_border = cell.border_colour != 0, had_background = cell.background_colour != 0;
  cell.background_colour = cell.border_colour = 0;
  if (had_border) {
    RedrawGrid(p);
  } else if (had_background) {
    RedrawCell(p, x, y);
  }
}

void SetTerrain(Program& p, int x, int y, std::uint8_t terrain) {
  p.grid.At(x, y).terrain = terrain;
  RedrawTerrainCell(p, x, y);
}

void ChoosePaletteSlot(Program& p, int column, int row) {
  EditorState& editor = p.editor;
  const std::uint8_t code = p.catalog.PaletteCode(editor.palette_page, column, row);
  if (editor.palette_page <= 9) {
    editor.current_element = code;
  } else {
    editor.current_terrain = code;
  }
}

#include "app/grid_actions.h"

#include "program/program.h"
#include "program/screen_updates.h"
#include "model/paste_preview.h"
#include "platform/input_frame.h"
#include "platform/screen.h"
#include "render/grid_drawing.h"

RegionLayers PasteLayers(const EditorState& editor) {
  return RegionLayers{editor.paste_track, editor.paste_terrain, editor.colouring_mode};
}

PlacingRules Rules() { return PlacingRules{program.catalog, program.editor.allow_conflicts, RedrawCell}; }

bool TerrainWaterTool() { return program.editor.current_terrain >= 1 && program.editor.current_terrain <= 5; }

void Snapshot() { RecordSnapshot(program.undo, program.grid); }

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
  RedrawTerrainCell(x, y);
}

void ChoosePaletteSlot(int column, int row) {
  EditorState& editor = program.editor;
  const std::uint8_t code = program.catalog.PaletteCode(editor.palette_page, column, row);
  if (editor.palette_page <= 9) {
    editor.current_element = code;
  } else {
    editor.current_terrain = code;
  }
}

/*
 * Draws and erases the keyboard cursor on top of the painted grid. RefreshKeyboardCursor compares
 * the cursor with the trace of the last drawing, repaints the cells around the old place and then
 * draws a frame whose form depends on the palette page. No background is saved: erasing means
 * painting the cells again through DrawCell.
 */
#include "render/keyboard_cursor.h"

#include <algorithm>

#include "platform/screen.h"

namespace {

constexpr Colour FRAME_WHITE = 0xFFFAFAFA;
constexpr Colour FOOTPRINT_GREY = 0xFFC8C8C8;

// Three by three cells are enough: a highlighted owner lies at most one cell left or up, and a
// two-cell footprint reaches one right or down.
void RedrawBlockAround(const GridScene& scene, Cell centre) {
  for (int y = centre.y - 1; y <= centre.y + 1; ++y)
    for (int x = centre.x - 1; x <= centre.x + 1; ++x) DrawCell(scene, x, y, false);
}

void DoubleWhiteFrame(const GridScene& scene, int px, int py) {
  DrawBox(scene.target, px, py, px + CELL_SIZE - 1, py + CELL_SIZE - 1, FRAME_WHITE);
  DrawBox(scene.target, px + 1, py + 1, px + CELL_SIZE - 2, py + CELL_SIZE - 2, FRAME_WHITE);
}

// Highlights the element under the cursor and outlines where the current element would go.
void DrawPlacingFrame(const GridScene& scene, const EditorState& editor, Cell cursor, int px, int py) {
  const TrackGrid& grid = *scene.grid;
  const TileCatalog& catalog = *scene.catalog;
  const std::uint8_t here = grid.At(cursor.x, cursor.y).track;
  Cell owner = cursor;
  // The limit of 1 keeps a filler in the first column or row from pointing outside the grid.
  if (here == FILLER_SIDE || here == FILLER_CORNER) owner.x = std::max(1, owner.x - 1);
  if (here == FILLER_BOTTOM || here == FILLER_CORNER) owner.y = std::max(1, owner.y - 1);
  const std::uint8_t element = grid.At(owner.x, owner.y).track;
  if (element != 0) {
    const bool wide = catalog.tiles[element].width == 2 && owner.x < GRID_SIZE;
    const bool high = catalog.tiles[element].height == 2 && owner.y < GRID_SIZE;
    DrawCell(scene, owner.x, owner.y, true);
    if (wide) DrawCell(scene, owner.x + 1, owner.y, true);
    if (high) DrawCell(scene, owner.x, owner.y + 1, true);
    if (wide && high) DrawCell(scene, owner.x + 1, owner.y + 1, true);
  }
  const TileInfo& current = catalog.tiles[editor.current_element];
  const int w = current.width == 2 && cursor.x < GRID_SIZE ? 2 : 1;
  const int h = current.height == 2 && cursor.y < GRID_SIZE ? 2 : 1;
  DrawBox(scene.target, px, py, px + CELL_SIZE * w - 1, py + CELL_SIZE * h - 1, FOOTPRINT_GREY);
  DoubleWhiteFrame(scene, px, py);
}

}  // namespace

void RefreshKeyboardCursor(const GridScene& grid, const PanelScene& panel, EditorState& editor,
                           KeyboardCursorTrace& trace, bool force, bool mouse_button_down) {
  const Cell cursor = editor.keyboard_cursor;
  if (force || !(cursor == trace.drawn_at)) {
    editor.keyboard_cursor_shown = true;
    // The old frame has to go first: after a move by one cell the block covers the new place too,
    // and a later repaint would wipe the new frame.
    RedrawBlockAround(grid, trace.drawn_at);
    const int px = CellPixelX(grid, cursor.x);
    const int py = CellPixelY(grid, cursor.y);
    if (editor.palette_page == PAGE_TERRAIN || editor.allow_conflicts)
      DoubleWhiteFrame(grid, px, py);
    else if (editor.palette_page < PAGE_TERRAIN)
      DrawPlacingFrame(grid, editor, cursor, px, py);
    WriteKeyboardStatus(panel);
    trace.drawn_at = cursor;
  }
  // Comes after the drawing, so a move with the button down is drawn and removed in one call; the
  // frame then stays away until the next move or forced refresh.
  if (editor.keyboard_cursor_shown && mouse_button_down) {
    editor.keyboard_cursor_shown = false;
    RedrawBlockAround(grid, cursor);
  }
}

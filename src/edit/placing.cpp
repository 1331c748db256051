/*
 * Writes track codes into the grid, and the filler codes that mark the other cells of a larger
 * piece, redrawing each written cell at once. With conflicts off, PlaceElement first sends every
 * cell it will cover through EraseElement, which finds the anchor with OwnerCell and empties the
 * whole piece.
 */
#include "edit/placing.h"

namespace {

// Elements 0x42 and 0x43 are drawn joined to their own kind along one axis, so
// writing a cell also changes how those neighbours look.
void Redraw(const TrackGrid& grid, const PlacingRules& rules, int x, int y) {
  if (!rules.draw_cell) return;
  rules.draw_cell(x, y);
  if (y > 1 && grid.At(x, y - 1).track == 0x42) rules.draw_cell(x, y - 1);
  if (y < GRID_SIZE && grid.At(x, y + 1).track == 0x42) rules.draw_cell(x, y + 1);
  if (x > 1 && grid.At(x - 1, y).track == 0x43) rules.draw_cell(x - 1, y);
  if (x < GRID_SIZE && grid.At(x + 1, y).track == 0x43) rules.draw_cell(x + 1, y);
}

void Write(TrackGrid& grid, const PlacingRules& rules, int x, int y, std::uint8_t code) {
  grid.At(x, y).track = code;
  Redraw(grid, rules, x, y);
}

}  // namespace

void OwnerCell(const TrackGrid& grid, int x, int y, int& owner_x, int& owner_y) {
  const std::uint8_t c = grid.At(x, y).track;
  owner_x = x;
  owner_y = y;
  if (c == FILLER_SIDE || c == FILLER_CORNER) owner_x = x > 1 ? x - 1 : 1;
  if (c == FILLER_BOTTOM || c == FILLER_CORNER) owner_y = y > 1 ? y - 1 : 1;
}

void PlaceElement(TrackGrid& grid, const PlacingRules& rules, int x, int y, std::uint8_t code) {
  const TileInfo& tile = rules.catalog.tiles[code];
  const bool wide = tile.width > 1, tall = tile.height > 1;
  if (!rules.allow_conflicts) {
    // Refused before anything is erased, so the grid stays unchanged.
    if ((x == GRID_SIZE && wide) || (y == GRID_SIZE && tall)) return;
    EraseElement(grid, rules, x, y);
    if (wide && x < GRID_SIZE) {
      EraseElement(grid, rules, x + 1, y);
      if (tall && y < GRID_SIZE) EraseElement(grid, rules, x + 1, y + 1);
    }
    if (tall && y < GRID_SIZE) EraseElement(grid, rules, x, y + 1);
  }
  Write(grid, rules, x, y, code);
  // With conflicts on, a wide piece may stand in the last column; its filler is then left out.
  if (wide && x + 1 <= GRID_SIZE) {
    Write(grid, rules, x + 1, y, FILLER_SIDE);
    if (tall && y + 1 <= GRID_SIZE) Write(grid, rules, x + 1, y + 1, FILLER_CORNER);
  }
  if (tall && y + 1 <= GRID_SIZE) Write(grid, rules, x, y + 1, FILLER_BOTTOM);
}

void EraseElement(TrackGrid& grid, const PlacingRules& rules, int x, int y) {
  if (rules.allow_conflicts) {
    Write(grid, rules, x, y, 0);
    return;
  }
  int ox = x, oy = y;
  // From a corner filler at (5, 5) this gives (4, 4); a two by two piece there is emptied in all
  // four cells.
  OwnerCell(grid, x, y, ox, oy);
  const TileInfo& tile = rules.catalog.tiles[grid.At(ox, oy).track];
  const bool wide = tile.width > 1, tall = tile.height > 1;
  Write(grid, rules, ox, oy, 0);
  if (wide && ox + 1 <= GRID_SIZE) {
    Write(grid, rules, ox + 1, oy, 0);
    if (tall && oy + 1 <= GRID_SIZE) Write(grid, rules, ox + 1, oy + 1, 0);
  }
  if (tall && oy + 1 <= GRID_SIZE) Write(grid, rules, ox, oy + 1, 0);
  // A filler whose anchor holds no piece reaching this far is still standing here, so the
  // requested cell is emptied by itself.
  if (grid.At(x, y).track != 0) Write(grid, rules, x, y, 0);
}

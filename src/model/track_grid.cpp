/*
 * Finds the cell that owns a filler by checking the neighbour's size in the catalog, and empties
 * the grid.
 */
#include "model/track_grid.h"

#include "model/tile_catalog.h"

ElementCell ResolveElementCell(const TrackGrid& grid, const TileCatalog& catalog, int x, int y) {
  std::uint8_t c = grid.At(x, y).track;
  if (c == FILLER_SIDE) {
    // At x = 1 the western neighbour is the border column, so the filler keeps its own cell.
    if (x > 1 && catalog.tiles[grid.At(x - 1, y).track].width == 2) return {x - 1, y};
  } else if (c == FILLER_BOTTOM) {
    if (y > 1 && catalog.tiles[grid.At(x, y - 1).track].height == 2) return {x, y - 1};
  } else if (c == FILLER_CORNER) {
    if (x > 1 && y > 1) {
      const TileInfo& owner = catalog.tiles[grid.At(x - 1, y - 1).track];
      if (owner.width == 2 && owner.height == 2) return {x - 1, y - 1};
    }
  }
  return {x, y};
}

void ClearGrid(TrackGrid& grid) {
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) grid.At(x, y) = TrackCell{};
}

// Putting an element down and taking one away.  With conflicts off the grid
// never holds two elements on one cell: a placement first clears what it would
// cover and refuses to stick out of the grid, a removal takes every cell of the
// element.  With conflicts on only the cells written are touched.
#pragma once
#include "edit/cell_drawer.h"
#include "model/tile_catalog.h"
#include "model/track_grid.h"

struct PlacingRules {
  const TileCatalog& catalog;
  bool allow_conflicts = false;
  CellDrawer draw_cell = nullptr;
};

// The cell whose element covers (x, y) by the filler code alone (one step west,
// north or north-west, never below 1); sizes are not looked at.
void OwnerCell(const TrackGrid& grid, int x, int y, int& owner_x, int& owner_y);

// Anchor (north-west cell) of `code` at (x, y), fillers beside and below it.
void PlaceElement(TrackGrid& grid, const PlacingRules& rules, int x, int y, std::uint8_t code);
void EraseElement(TrackGrid& grid, const PlacingRules& rules, int x, int y);

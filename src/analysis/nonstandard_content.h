// Content the game runs but its own track editor would destroy.  The analysis
// prognosis and the loader's guess of the creating tool both use it.
#pragma once

#include "model/tile_catalog.h"
#include "model/track_grid.h"

enum NonStandardKind {
  STANDARD_CONTENT = 0,
  KIND_NONSTANDARD_TERRAIN = 1,  // terrain code above 18
  KIND_UNKNOWN_ELEMENT = 2,      // element code 0xB6..0xFC
  KIND_GHOST_ELEMENT = 3,        // element code 2 or 3
  KIND_BROKEN_ELEMENT = 4,       // a multi-cell element with missing or cut-off fillers
  KIND_ORPHAN_FILLER = 5,        // a filler without a matching anchor
  KIND_CORNER_OBJECT = 6,        // an element on a mountain corner
  KIND_SLOPE_ELEMENT = 7,        // an element a slope cannot carry
  KIND_WATER_ELEMENT = 8,        // an element water or coast cannot carry
};

struct NonStandardContent {
  int x = 0;
  int y = 0;
  int kind = STANDARD_CONTENT;
};

// Seven passes over the grid in row order; the first finding wins.
NonStandardContent FindNonStandardContent(const TrackGrid& grid, const TileCatalog& catalog);

// One move of the imaginary car from the element it is in to the next one,
// with the game's rules for connections, jumps and run-ups.
#pragma once
#include <cstdint>

#include "analysis/heading.h"
#include "model/tile_catalog.h"
#include "model/track_grid.h"

struct PathCursor {
  std::int8_t x = 0;  // anchor of the element the car is in
  std::int8_t y = 0;
  Heading heading = NORTH;  // direction in which it will leave
  Heading entry_side = SOUTH;  // side through which it entered
  std::int16_t code = 0;  // problem of the last step, 0 = none
};

// A one-cell piece that rises towards `heading` from ground-level road.
bool IsPlainRamp(const TileInfo& tile, int heading);

// `landing` is set only for the retry of a jump over one cell.  A step that
// fails before reaching an element returns the cursor's own position with the
// code, so the position is always a cell of the grid.
PathCursor StepAlongTrack(const TrackGrid& grid, const TileCatalog& catalog, const PathCursor& cursor,
                          bool landing = false);

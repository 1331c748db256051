// Terrain the game cannot draw or that contradicts itself.
#pragma once
#include <cstdint>

#include "model/track_grid.h"

struct TerrainFinding {
  int code = 0;  // 0, NONSTANDARD_TERRAIN, MOUNTAIN_BORDER_MISMATCH, CORNER_OBJECT or SLOPE_ELEMENT
  int x = 0;     // the cell to show
  int y = 0;
};

// Whether `element` may stand on the slope terrain 7..10 (false for other terrain).
bool IsSlopeElement(int terrain, std::uint8_t element);

// Four passes over the grid in row order; the first finding wins.
TerrainFinding CheckTerrain(const TrackGrid& grid);

// One number for the four sides of a cell and the four driving directions,
// in the order of every four-side table (NORTH, EAST, SOUTH, WEST of Side).
#pragma once
#include <cstdint>

#include "model/tile_catalog.h"

using Heading = std::int8_t;

inline int Opposite(int side) { return side ^ 2; }
inline int SideBit(int side) { return 1 << side; }

constexpr int HEADING_DX[4] = {0, 1, 0, -1};
constexpr int HEADING_DY[4] = {-1, 0, 1, 0};

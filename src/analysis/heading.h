// One number for the four sides of a cell and the four driving directions,
// in the order of every four-side table (NORTH, EAST, SOUTH, WEST of Side).
#pragma once
#include <cstdint>

#include "model/tile_catalog.h"

using Heading = std::int8_t;

inline int Opposite(int side) { return side ^ 2; }
inline int SideBit(int side) { return 1 << side; }

// The number of sides in a four-side mask (0..15).
inline int SideCount(int mask) {
  constexpr std::int8_t COUNTS[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
  return COUNTS[mask & 0x0F];
}
// The lowest side in a nonempty four-side mask.
inline int FirstSide(int mask) {
  constexpr std::int8_t FIRST[16] = {0, 0, 1, 0, 2, 0, 1, 0, 3, 0, 1, 0, 2, 0, 1, 0};
  return FIRST[mask & 0x0F];
}

constexpr int HEADING_DX[4] = {0, 1, 0, -1};
constexpr int HEADING_DY[4] = {-1, 0, 1, 0};

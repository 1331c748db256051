// A small tile catalog for the editing tests: every code one cell, a few
// multi-cell pieces whose counterparts turn into each other, and the terrain
// counterparts of the corner model.
#pragma once
#include "model/tile_catalog.h"

namespace fixture {

constexpr std::uint8_t BIG = 0x0A;       // 2 x 2; turns through 0x0A..0x0D
constexpr std::uint8_t WIDE = 0x41;      // 2 x 1
constexpr std::uint8_t TALL = 0x40;      // 1 x 2
constexpr std::uint8_t STRAIGHT = 0x04;  // 1 x 1, north-south
constexpr std::uint8_t ACROSS = 0x05;    // 1 x 1, east-west

inline TileCatalog Catalog() {
  TileCatalog catalog;
  for (int code = 0; code < ELEMENT_CODES; ++code) {
    TileInfo& t = catalog.tiles[code];
    t.width = t.height = 1;
    t.flip_horizontal = t.flip_vertical = t.rotate_clockwise = t.rotate_counter_clockwise =
        static_cast<std::uint8_t>(code);
  }
  for (int code = 0x0A; code <= 0x0D; ++code) catalog.tiles[code].width = catalog.tiles[code].height = 2;
  // The 2 x 2 corner: 0x0A -> cw 0x0B -> 0x0D -> 0x0C -> 0x0A.
  const std::uint8_t turn[4] = {0x0A, 0x0B, 0x0D, 0x0C};
  for (int i = 0; i < 4; ++i) {
    catalog.tiles[turn[i]].rotate_clockwise = turn[(i + 1) % 4];
    catalog.tiles[turn[i]].rotate_counter_clockwise = turn[(i + 3) % 4];
  }
  catalog.tiles[0x0A].flip_horizontal = 0x0C;
  catalog.tiles[0x0C].flip_horizontal = 0x0A;
  catalog.tiles[0x0A].flip_vertical = 0x0B;
  catalog.tiles[0x0B].flip_vertical = 0x0A;
  catalog.tiles[WIDE].width = 2;
  catalog.tiles[TALL].height = 2;
  for (std::uint8_t code : {WIDE, TALL}) {
    const std::uint8_t other = code == WIDE ? TALL : WIDE;
    catalog.tiles[code].rotate_clockwise = catalog.tiles[code].rotate_counter_clockwise = other;
  }
  catalog.tiles[STRAIGHT].rotate_clockwise = catalog.tiles[STRAIGHT].rotate_counter_clockwise = ACROSS;
  catalog.tiles[ACROSS].rotate_clockwise = catalog.tiles[ACROSS].rotate_counter_clockwise = STRAIGHT;

  // flip_horizontal, flip_vertical, rotate_clockwise, rotate_counter_clockwise of terrains 0..18.
  const std::uint8_t terrain[TERRAIN_CODES][4] = {
      {0, 0, 0, 0},     {1, 1, 1, 1},     {3, 5, 5, 3},     {2, 4, 2, 4},     {5, 3, 3, 5},
      {4, 2, 4, 2},     {6, 6, 6, 6},     {7, 9, 10, 8},    {10, 8, 7, 9},    {9, 7, 8, 10},
      {8, 10, 9, 7},    {14, 12, 14, 12}, {13, 11, 11, 13}, {12, 14, 12, 14}, {11, 13, 13, 11},
      {18, 16, 18, 16}, {17, 15, 15, 17}, {16, 18, 16, 18}, {15, 17, 17, 15}};
  for (int code = 0; code < TERRAIN_CODES; ++code) {
    TerrainInfo& t = catalog.terrains[code];
    t.flip_horizontal = terrain[code][0];
    t.flip_vertical = terrain[code][1];
    t.rotate_clockwise = terrain[code][2];
    t.rotate_counter_clockwise = terrain[code][3];
  }
  return catalog;
}

}  // namespace fixture

// Hand-built catalogs and tracks for the analysis tests: a few pieces with the
// connections of the game's elements, and tracks drawn as character maps.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/path_tracer.h"
#include "model/tile_catalog.h"
#include "model/track_grid.h"

namespace trace_fixture {

constexpr std::uint8_t START_NORTH = 0x01, START_SOUTH = 0xB3, START_EAST = 0xB4;
constexpr std::uint8_t STRAIGHT_NS = 0x04, STRAIGHT_EW = 0x05;
constexpr std::uint8_t CORNER_ES = 0x06, CORNER_SW = 0x07, CORNER_NE = 0x08, CORNER_NW = 0x09;
constexpr std::uint8_t LARGE_CORNER_ES = 0x0A;               // 2 x 2, openings E and S
constexpr std::uint8_t RAMP_UP_NORTH = 0x26, RAMP_UP_SOUTH = 0x27;  // raised end N / S
constexpr std::uint8_t ELEVATED_NS = 0x22;
constexpr std::uint8_t TUNNEL_NS = 0x42;                     // shortcut 't'
constexpr std::uint8_t SLALOM_NS = 0x73;                     // shortcut 't' too
constexpr std::uint8_t CROSSROAD = 0x4A;
constexpr std::uint8_t FORK_NORTH_EAST = 0x4F;  // N, E, S open: from S it forks N and E; N>S, E>S
constexpr std::uint8_t MERGE_NORTH = 0x4D;      // N, E, S open: S>N, E>N, N>ES
constexpr std::uint8_t FORK_SOUTH_WEST = 0x51;  // N, S, W open: N>SW, S>N, W>N
constexpr std::uint8_t MERGE_SOUTH = 0x4B;      // N, S, W open: N>S, W>S, S>NW
constexpr std::uint8_t U_TURN = 0xC0;           // not a game piece: four open sides, E and W lead nowhere

// Openings as "N:1 S:2+" (side, connection type, '+' for the second column or
// row) and exits as "N>S S>NE" (entered through the first side, it may leave
// through the others).
TileInfo Piece(const std::string& openings, const std::string& exits, int tokens = 10, int width = 1,
               int height = 1, char shortcut = 0);

// The pieces above with tokens: straights 10, corners 12, splits 14, others 11.
TileCatalog Catalog();

// Each character is one cell from (1, 1) rightwards and downwards:
//   ^ v >  start lines     | -  straights     r 7 L J  corners (ES, SW, NE, NW)
//   A V  ramps rising N / S    T tunnel NS    S slalom NS    + crossroad    ! elevated NS
//   Y fork N/E   M merge N   y fork S/W   m merge S   U the U-turn piece
//   f g h  fillers FF, FE, FD   C large corner ES   . or space: empty
TrackGrid Draw(std::initializer_list<const char*> rows);

void SetTerrain(TrackGrid& grid, int x, int y, int terrain);

// Lanes up and down the columns 1, 4, 7, ... joined at rows 1 and 30, starting
// with a start line at (1, 29) heading north.  Modules along the lane, in order:
//   'F' a fork whose side branch ends at once (one more path per live path),
//   'D' a fork whose branches meet again (doubles the live paths),
//   'M' a merge cell (one more segment, no more paths), '|' a straight,
//   'R' in lanes going up: a fork whose side branch circles in a one-cell ring
//       until the step bound ends it (elsewhere like 'F').
// The rest of the lanes is straight; the last one runs off the grid.
TrackGrid Serpentine(const std::string& modules);

}  // namespace trace_fixture

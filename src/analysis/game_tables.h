// The two tables of the game that its race set-up check reads: the connection
// blocks of every element code and the seam values of every terrain code.
// The definitions are generated at build time from assets/game/ (the tool
// assets/tools/game_table_tool.cpp), so the program carries them as code.
#pragma once
#include <array>
#include <cstdint>

// Points are the sides of a piece where a car enters or leaves, 1..12:
// 1 N, 2 S, 3 E, 4 W of the anchor cell; 5 N of the east cell; 6 W, 7 E of the
// south cell; 8 E of the east cell; 9 E of the south-east cell; 10 S of the
// east cell; 11 S of the south cell; 12 S of the south-east cell.
// Types: 0 road, 1 raised, 2 and 3 banked, 4 pipe, 5 highway.
struct GameBlock {
  std::uint8_t entry_point = 0, exit_point = 0;
  std::uint8_t entry_type = 0, exit_type = 0;
  bool keeps_run_up = false;  // else driving it resets the run-up
};

constexpr int MAX_GAME_BLOCKS = 2;  // the most any element code has

struct GameBlocks {
  std::uint8_t count = 0;
  std::array<GameBlock, MAX_GAME_BLOCKS> blocks{};
};

struct GameTerrainSeam {
  std::uint8_t east = 0, west = 0, south = 0, north = 0;
};

// By element code; codes without blocks have count 0.
extern const std::array<GameBlocks, 256> GAME_BLOCKS;
// By terrain code, all 256 of them (the game reads codes above 18 from here too).
extern const std::array<GameTerrainSeam, 256> GAME_TERRAIN_SEAMS;

// Whether driving the element resets the game's run-up count: every block of
// it does (corners, chicanes, tunnels; not slaloms, which keep it).
inline bool ResetsRunUp(std::uint8_t code) {
  const GameBlocks& of_code = GAME_BLOCKS[code];
  for (int i = 0; i < of_code.count; ++i)
    if (of_code.blocks[i].keeps_run_up) return false;
  return of_code.count > 0;
}

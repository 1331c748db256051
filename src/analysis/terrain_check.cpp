#include "analysis/terrain_check.h"

#include <algorithm>
#include <array>

#include "analysis/check_code.h"

namespace {

// Raised corners of the standard terrains as bits: north-west 1, north-east 2,
// south-west 4, south-east 8.  Codes above 18 never reach the border test.
constexpr std::array<std::uint8_t, 256> CORNER_HEIGHTS = [] {
  std::array<std::uint8_t, 256> heights{};
  constexpr std::uint8_t STANDARD[19] = {0, 0, 0, 0, 0, 0, 15,  // grass, water, coast, plateau
                                         3, 5, 12, 10,          // slopes 7..10
                                         1, 4, 8, 2,            // outer corners 11..14
                                         7, 13, 14, 11};        // inner corners 15..18
  for (int t = 0; t < 19; ++t) heights[t] = STANDARD[t];
  return heights;
}();

// Bit (terrain - 7) is set when the element may stand on that slope.
constexpr std::array<std::uint8_t, 256> SLOPE_ELEMENTS = [] {
  std::array<std::uint8_t, 256> allowed{};
  constexpr std::uint8_t CODES[4][7] = {
      {0x00, 0x04, 0x0E, 0x18, 0x27, 0x3B, 0x62},  // 7
      {0x00, 0x05, 0x0F, 0x19, 0x24, 0x38, 0x5F},  // 8
      {0x00, 0x04, 0x0E, 0x18, 0x26, 0x3A, 0x61},  // 9
      {0x00, 0x05, 0x0F, 0x19, 0x25, 0x39, 0x60},  // 10
  };
  for (int slope = 0; slope < 4; ++slope)
    for (std::uint8_t code : CODES[slope]) allowed[code] |= 1 << slope;
  return allowed;
}();

}  // namespace

bool IsSlopeElement(int terrain, std::uint8_t element) {
  return terrain >= 7 && terrain <= 10 && (SLOPE_ELEMENTS[element] >> (terrain - 7) & 1);
}

TerrainFinding CheckTerrain(const TrackGrid& grid) {
  // One sweep in row order, as if each pass ran over the whole grid in turn:
  // a finding stands until an earlier pass finds one.
  TerrainFinding found;
  int best = 4;  // the pass of `found`; later passes can no longer win
  auto note = [&](int pass, int code, int x, int y) {
    if (pass < best) {
      found = TerrainFinding{code, x, y};
      best = pass;
    }
  };
  // Flat ground (codes 0..5) has no raised corner and carries anything, so a
  // row that is flat, with a flat row below, can only hold pass-1 findings:
  // none.  Most of a track is such ground.
  std::array<bool, GRID_SIZE + 2> flat{};
  for (int y = 1; y <= GRID_SIZE; ++y) {
    std::uint8_t highest = 0;
    for (int x = 1; x <= GRID_SIZE; ++x) highest = std::max(highest, grid.At(x, y).terrain);
    flat[y] = highest <= 5;
  }
  flat[GRID_SIZE + 1] = true;
  for (int y = 1; y <= GRID_SIZE; ++y) {
    if (flat[y] && flat[y + 1]) continue;
    const auto& row = grid.cells[y];
    const auto& below = grid.cells[y < GRID_SIZE ? y + 1 : y];
    for (int x = 1; x <= GRID_SIZE; ++x) {
      const std::uint8_t terrain = row[x].terrain;
      if (terrain > 18) return TerrainFinding{NONSTANDARD_TERRAIN, x, y};
      if (best <= 1) continue;
      const std::uint8_t here = CORNER_HEIGHTS[terrain];
      // East: our NE and SE against its NW and SW; south: our SW and SE against its NW and NE.
      if (x < GRID_SIZE && ((here >> 1) & 5) != (CORNER_HEIGHTS[row[x + 1].terrain] & 5))
        note(1, MOUNTAIN_BORDER_MISMATCH, x + 1, y);
      else if (y < GRID_SIZE && (here >> 2) != (CORNER_HEIGHTS[below[x].terrain] & 3))
        note(1, MOUNTAIN_BORDER_MISMATCH, x, y + 1);
      if (best <= 2 || terrain < 7) continue;
      if (terrain > 10) {
        if (row[x].track != 0) note(2, CORNER_OBJECT, x, y);
      } else if (!IsSlopeElement(terrain, row[x].track)) {
        note(3, SLOPE_ELEMENT, x, y);
      }
    }
  }
  return found;
}

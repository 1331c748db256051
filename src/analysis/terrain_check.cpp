#include "analysis/terrain_check.h"

#include <algorithm>

#include "analysis/check_code.h"

namespace {

// Corner heights of the standard terrains: north-west, north-east, south-west, south-east.
struct Corners {
  std::uint8_t nw, ne, sw, se;
};
constexpr Corners CORNER_HEIGHTS[19] = {
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
    {1, 1, 1, 1},  // plateau
    {1, 1, 0, 0}, {1, 0, 1, 0}, {0, 0, 1, 1}, {0, 1, 0, 1},  // slopes
    {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}, {0, 1, 0, 0},  // outer corners
    {1, 1, 1, 0}, {1, 0, 1, 1}, {0, 1, 1, 1}, {1, 1, 0, 1},  // inner corners
};

constexpr std::uint8_t SLOPE_ELEMENTS[4][7] = {
    {0x00, 0x04, 0x0E, 0x18, 0x27, 0x3B, 0x62},  // 7
    {0x00, 0x05, 0x0F, 0x19, 0x24, 0x38, 0x5F},  // 8
    {0x00, 0x04, 0x0E, 0x18, 0x26, 0x3A, 0x61},  // 9
    {0x00, 0x05, 0x0F, 0x19, 0x25, 0x39, 0x60},  // 10
};

// Runs `finding(x, y)` over the grid in row order until it reports a code.
template <typename Pass>
TerrainFinding Scan(Pass finding) {
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x)
      if (TerrainFinding f = finding(x, y); f.code != 0) return f;
  return {};
}

}  // namespace

bool IsSlopeElement(int terrain, std::uint8_t element) {
  if (terrain < 7 || terrain > 10) return false;
  const std::uint8_t* allowed = SLOPE_ELEMENTS[terrain - 7];
  return std::find(allowed, allowed + 7, element) != allowed + 7;
}

TerrainFinding CheckTerrain(const TrackGrid& grid) {
  if (auto f = Scan([&](int x, int y) {
        return grid.At(x, y).terrain > 18 ? TerrainFinding{NONSTANDARD_TERRAIN, x, y} : TerrainFinding{};
      });
      f.code)
    return f;
  if (auto f = Scan([&](int x, int y) {
        const Corners& here = CORNER_HEIGHTS[grid.At(x, y).terrain];
        if (x < GRID_SIZE) {
          const Corners& east = CORNER_HEIGHTS[grid.At(x + 1, y).terrain];
          if (here.ne != east.nw || here.se != east.sw) return TerrainFinding{MOUNTAIN_BORDER_MISMATCH, x + 1, y};
        }
        if (y < GRID_SIZE) {
          const Corners& south = CORNER_HEIGHTS[grid.At(x, y + 1).terrain];
          if (here.sw != south.nw || here.se != south.ne) return TerrainFinding{MOUNTAIN_BORDER_MISMATCH, x, y + 1};
        }
        return TerrainFinding{};
      });
      f.code)
    return f;
  if (auto f = Scan([&](int x, int y) {
        const TrackCell& cell = grid.At(x, y);
        return cell.terrain > 10 && cell.track != 0 ? TerrainFinding{CORNER_OBJECT, x, y} : TerrainFinding{};
      });
      f.code)
    return f;
  return Scan([&](int x, int y) {
    const TrackCell& cell = grid.At(x, y);
    bool on_slope = cell.terrain >= 7 && cell.terrain <= 10;
    return on_slope && !IsSlopeElement(cell.terrain, cell.track) ? TerrainFinding{SLOPE_ELEMENT, x, y}
                                                                  : TerrainFinding{};
  });
}

#include "analysis/nonstandard_content.h"

#include <algorithm>
#include <cstdint>

#include "analysis/terrain_check.h"

namespace {

constexpr std::uint8_t WATER_ELEMENTS[] = {0x00, 0x22, 0x23, 0x67, 0x68, 0x69, 0x6A, 0x6B,
                                           0x6C, 0xAB, 0xAC, 0xAD, 0xAE, 0xFD, 0xFE, 0xFF};

bool IsWaterElement(std::uint8_t code) {
  return std::find(std::begin(WATER_ELEMENTS), std::end(WATER_ELEMENTS), code) != std::end(WATER_ELEMENTS);
}

// The kind `pass` gives a cell, for the first cell in row order that has one.
template <typename Pass>
NonStandardContent Scan(Pass pass) {
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x)
      if (int kind = pass(x, y); kind != STANDARD_CONTENT) return NonStandardContent{x, y, kind};
  return {};
}

}  // namespace

NonStandardContent FindNonStandardContent(const TrackGrid& grid, const TileCatalog& catalog) {
  auto code_at = [&](int x, int y) { return grid.At(x, y).track; };
  auto tile_at = [&](int x, int y) -> const TileInfo& { return catalog.tiles[code_at(x, y)]; };
  if (auto f = Scan([&](int x, int y) {
        return grid.At(x, y).terrain > 18 ? KIND_NONSTANDARD_TERRAIN : STANDARD_CONTENT;
      });
      f.kind)
    return f;
  if (auto f = Scan([&](int x, int y) {
        std::uint8_t c = code_at(x, y);
        if (c >= 0xB6 && c <= 0xFC) return KIND_UNKNOWN_ELEMENT;
        return c == 2 || c == 3 ? KIND_GHOST_ELEMENT : STANDARD_CONTENT;
      });
      f.kind)
    return f;
  if (auto f = Scan([&](int x, int y) {
        const TileInfo& tile = tile_at(x, y);
        bool whole = true;
        if (tile.width == 2) whole = whole && x < GRID_SIZE && code_at(x + 1, y) == FILLER_SIDE;
        if (tile.height == 2) {
          whole = whole && y < GRID_SIZE && code_at(x, y + 1) == FILLER_BOTTOM;
          if (tile.width == 2) whole = whole && x < GRID_SIZE && code_at(x + 1, y + 1) == FILLER_CORNER;
        }
        return whole ? STANDARD_CONTENT : KIND_BROKEN_ELEMENT;
      });
      f.kind)
    return f;
  if (auto f = Scan([&](int x, int y) {
        bool anchored = true;
        switch (code_at(x, y)) {
          case FILLER_CORNER:
            anchored = x > 1 && y > 1 && tile_at(x - 1, y - 1).width >= 2 && tile_at(x - 1, y - 1).height >= 2;
            break;
          case FILLER_BOTTOM: anchored = y > 1 && tile_at(x, y - 1).height >= 2; break;
          case FILLER_SIDE: anchored = x > 1 && tile_at(x - 1, y).width >= 2; break;
          default: break;
        }
        return anchored ? STANDARD_CONTENT : KIND_ORPHAN_FILLER;
      });
      f.kind)
    return f;
  if (auto f = Scan([&](int x, int y) {
        const TrackCell& cell = grid.At(x, y);
        return cell.terrain > 10 && cell.track != 0 ? KIND_CORNER_OBJECT : STANDARD_CONTENT;
      });
      f.kind)
    return f;
  if (auto f = Scan([&](int x, int y) {
        const TrackCell& cell = grid.At(x, y);
        bool on_slope = cell.terrain >= 7 && cell.terrain <= 10;
        return on_slope && !IsSlopeElement(cell.terrain, cell.track) ? KIND_SLOPE_ELEMENT : STANDARD_CONTENT;
      });
      f.kind)
    return f;
  return Scan([&](int x, int y) {
    const TrackCell& cell = grid.At(x, y);
    bool on_water = cell.terrain >= 1 && cell.terrain <= 5;
    return on_water && !IsWaterElement(cell.track) ? KIND_WATER_ELEMENT : STANDARD_CONTENT;
  });
}

#include "analysis/nonstandard_content.h"

#include <array>
#include <cstdint>

#include "analysis/terrain_check.h"

namespace {

constexpr std::array<bool, 256> WATER_ELEMENTS = [] {
  std::array<bool, 256> allowed{};
  for (std::uint8_t code : {0x00, 0x22, 0x23, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0xAB, 0xAC, 0xAD, 0xAE, 0xFD,
                            0xFE, 0xFF})
    allowed[code] = true;
  return allowed;
}();

}  // namespace

NonStandardContent FindNonStandardContent(const TrackGrid& grid, const TileCatalog& catalog) {
  auto code_at = [&](int x, int y) { return grid.At(x, y).track; };
  auto tile_at = [&](int x, int y) -> const TileInfo& { return catalog.tiles[code_at(x, y)]; };
  // One sweep in row order, as if each pass (kinds 2 and 3 share one) ran over
  // the whole grid in turn: a finding stands until an earlier pass finds one.
  NonStandardContent found;
  int best = 7;  // the pass of `found`; later passes can no longer win
  auto note = [&](int pass, int kind, int x, int y) {
    if (pass < best) {
      found = NonStandardContent{x, y, kind};
      best = pass;
    }
  };
  // An empty cell can only be found by the terrain pass (unless the catalog
  // made the empty code a large piece).
  const bool empty_is_plain = catalog.tiles[0].width != 2 && catalog.tiles[0].height != 2;
  for (int y = 1; y <= GRID_SIZE; ++y) {
    for (int x = 1; x <= GRID_SIZE; ++x) {
      const TrackCell& cell = grid.At(x, y);
      const std::uint8_t c = cell.track;
      if (cell.terrain > 18) return NonStandardContent{x, y, KIND_NONSTANDARD_TERRAIN};
      if (best <= 1 || (c == 0 && empty_is_plain)) continue;
      if (c >= 0xB6 && c <= 0xFC) note(1, KIND_UNKNOWN_ELEMENT, x, y);
      else if (c == 2 || c == 3) note(1, KIND_GHOST_ELEMENT, x, y);
      if (best <= 2) continue;

      const TileInfo& tile = catalog.tiles[c];
      bool whole = true;
      if (tile.width == 2) whole = x < GRID_SIZE && code_at(x + 1, y) == FILLER_SIDE;
      if (tile.height == 2) {
        whole = whole && y < GRID_SIZE && code_at(x, y + 1) == FILLER_BOTTOM;
        if (tile.width == 2) whole = whole && x < GRID_SIZE && code_at(x + 1, y + 1) == FILLER_CORNER;
      }
      if (!whole) note(2, KIND_BROKEN_ELEMENT, x, y);

      bool anchored = true;
      switch (c) {
        case FILLER_CORNER:
          anchored = x > 1 && y > 1 && tile_at(x - 1, y - 1).width >= 2 && tile_at(x - 1, y - 1).height >= 2;
          break;
        case FILLER_BOTTOM: anchored = y > 1 && tile_at(x, y - 1).height >= 2; break;
        case FILLER_SIDE: anchored = x > 1 && tile_at(x - 1, y).width >= 2; break;
        default: break;
      }
      if (!anchored) note(3, KIND_ORPHAN_FILLER, x, y);

      if (cell.terrain > 10 && c != 0) note(4, KIND_CORNER_OBJECT, x, y);
      if (cell.terrain >= 7 && cell.terrain <= 10 && !IsSlopeElement(cell.terrain, c))
        note(5, KIND_SLOPE_ELEMENT, x, y);
      if (cell.terrain >= 1 && cell.terrain <= 5 && !WATER_ELEMENTS[c]) note(6, KIND_WATER_ELEMENT, x, y);
    }
  }
  return found;
}

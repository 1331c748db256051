// The 30 x 30 track being edited: element code, terrain code and the editor's
// two colour words per cell, plus the track-wide background byte.
#pragma once
#include <array>
#include <cstdint>

struct TileCatalog;

constexpr int GRID_SIZE = 30;

constexpr std::uint8_t FILLER_CORNER = 0xFD;  // south-east part of a 2 x 2 element
constexpr std::uint8_t FILLER_BOTTOM = 0xFE;  // southern part of a two-tall element
constexpr std::uint8_t FILLER_SIDE = 0xFF;    // eastern part of a two-wide element

struct TrackCell {
  std::uint8_t track = 0;
  std::uint8_t terrain = 0;
  std::uint32_t background_colour = 0;
  std::uint32_t border_colour = 0;

  bool operator==(const TrackCell&) const = default;
};

// Stored as 31 x 31 cells indexed 0..30: row 0 and column 0 are an empty border
// that is never written, so west and north neighbours of the first column and
// row read as empty cells without a bounds test.
struct TrackGrid {
  std::array<std::array<TrackCell, GRID_SIZE + 1>, GRID_SIZE + 1> cells{};  // [y][x]
  std::uint8_t background = 0;
  std::uint8_t creator_marker = 0;

  TrackCell& At(int x, int y) { return cells[y][x]; }
  const TrackCell& At(int x, int y) const { return cells[y][x]; }

  bool operator==(const TrackGrid&) const = default;
};

inline bool InGrid(int x, int y) { return x >= 1 && x <= GRID_SIZE && y >= 1 && y <= GRID_SIZE; }

struct ElementCell {
  int x = 0, y = 0;
};

// The cell holding the element covering (x, y), x and y in 1..30: a filler
// resolves one step to the neighbour it belongs to; an orphan filler, and
// every other code, to its own cell.
ElementCell ResolveElementCell(const TrackGrid& grid, const TileCatalog& catalog, int x, int y);

// The code of the element covering (x, y).
inline std::uint8_t ResolveElement(const TrackGrid& grid, const TileCatalog& catalog, int x, int y) {
  const ElementCell cell = ResolveElementCell(grid, catalog, x, y);
  return grid.At(cell.x, cell.y).track;
}

// Every cell 1..30 x 1..30 becomes empty grass without colours; background kept.
void ClearGrid(TrackGrid& grid);

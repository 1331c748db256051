// Region strings: the one serialized form of a rectangle of cells, used by the
// clipboard, the paste preview, the flips and rotations and the undo snapshots.
//
// Layout: width byte, height byte, then one record per cell, rows north to
// south, each row west to east.  A record is a flags byte followed by the
// fields that are nonzero: element (bit 0), terrain (bit 1), border colour
// (bit 2, 4 bytes little-endian), background colour (bit 3, 4 bytes).
#pragma once
#include <vector>

#include "model/track_grid.h"
#include "platform/fs.h"

constexpr std::uint8_t REGION_ELEMENT = 1;
constexpr std::uint8_t REGION_TERRAIN = 2;
constexpr std::uint8_t REGION_BORDER = 4;
constexpr std::uint8_t REGION_BACKGROUND = 8;

// Which layers a write that is not forced touches (the editor's paste switches).
struct RegionLayers {
  bool track = true;
  bool terrain = false;
  bool colours = false;
};

// Cells x1..x2 x y1..y2 with x1 <= x2, y1 <= y2, all within 1..30.
Bytes SerializeRegion(const TrackGrid& grid, int x1, int y1, int x2, int y2);
// The same, reusing `out`'s storage (undo snapshots are taken after every edit).
void SerializeRegionInto(const TrackGrid& grid, int x1, int y1, int x2, int y2, Bytes& out);

// Writes `region` with its north-west cell at (x, y).  Forced: every field of
// every covered cell; otherwise only the layers switched on.  Never reads past
// the data (missing records read as flags 0) and never writes a cell outside
// 1..30, whatever the string claims.
void ApplyRegion(TrackGrid& grid, int x, int y, const Bytes& region, bool force, RegionLayers layers);

// Size bytes; 0 for a string too short to hold them.
int RegionWidth(const Bytes& region);
int RegionHeight(const Bytes& region);
// Both sizes within 1..30: the region fits on the grid somewhere.
bool RegionSizeValid(const Bytes& region);

// A region decoded into a plain W x H array of cells (row-major, north-west first).
struct RegionCells {
  int width = 0;
  int height = 0;
  std::vector<TrackCell> cells;

  TrackCell& At(int column, int row) { return cells[(row - 1) * width + (column - 1)]; }
  const TrackCell& At(int column, int row) const { return cells[(row - 1) * width + (column - 1)]; }
};

RegionCells MakeRegionCells(int width, int height);
RegionCells DecodeRegion(const Bytes& region);
Bytes EncodeRegion(const RegionCells& cells);

/*
 * Converts rectangles of cells to region strings and back. AppendRecord and RecordReader mirror
 * each other and must keep the same field order, since a record carries no length and one misread
 * field shifts all that follow. Grid cells are serialized and applied directly, while DecodeRegion
 * and EncodeRegion go through a plain array that can be worked on away from the grid.
 */
#include "model/region.h"

namespace {

void PutWord(Bytes& out, std::uint32_t value) {
  // Lowest byte first, as Word() reads it: 0xFFDCC800 is stored as 00 C8 DC FF.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A record takes 1 to 11 bytes: an empty cell is the single byte 00, and a cell with only element
// 5 is 01 05.
void AppendRecord(Bytes& out, const TrackCell& cell) {
  std::uint8_t flags = 0;
  if (cell.track) flags |= REGION_ELEMENT;
  if (cell.terrain) flags |= REGION_TERRAIN;
  if (cell.border_colour) flags |= REGION_BORDER;
  if (cell.background_colour) flags |= REGION_BACKGROUND;
  out.push_back(flags);
  if (cell.track) out.push_back(cell.track);
  if (cell.terrain) out.push_back(cell.terrain);
  if (cell.border_colour) PutWord(out, cell.border_colour);
  if (cell.background_colour) PutWord(out, cell.background_colour);
}

// Reads cell records one after the other; everything past the end reads as 0,
// so a truncated string yields empty cells instead of reading stray memory.
struct RecordReader {
  // A reference, so the region must outlive the reader.
  const Bytes& data;
  // Skips the width and height bytes.
  std::size_t position = 2;

  std::uint8_t Byte() { return position < data.size() ? data[position++] : 0; }
  std::uint32_t Word() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return value;
  }
  TrackCell Next() {
    TrackCell cell;
    std::uint8_t flags = Byte();
    if (flags & REGION_ELEMENT) cell.track = Byte();
    if (flags & REGION_TERRAIN) cell.terrain = Byte();
    if (flags & REGION_BORDER) cell.border_colour = Word();
    if (flags & REGION_BACKGROUND) cell.background_colour = Word();
    return cell;
  }
};

}  // namespace

void SerializeRegionInto(const TrackGrid& grid, int x1, int y1, int x2, int y2, Bytes& out) {
  out.clear();
  out.push_back(static_cast<std::uint8_t>(x2 - x1 + 1));
  out.push_back(static_cast<std::uint8_t>(y2 - y1 + 1));
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) AppendRecord(out, grid.At(x, y));
}

Bytes SerializeRegion(const TrackGrid& grid, int x1, int y1, int x2, int y2) {
  Bytes out;
  // An estimate of three bytes a cell, for flags, element and terrain; cells with colours need
  // more and let the vector grow.
  out.reserve(2 + static_cast<std::size_t>(x2 - x1 + 1) * (y2 - y1 + 1) * 3);
  SerializeRegionInto(grid, x1, y1, x2, y2, out);
  return out;
}

int RegionWidth(const Bytes& region) { return region.size() >= 2 ? region[0] : 0; }
int RegionHeight(const Bytes& region) { return region.size() >= 2 ? region[1] : 0; }

// Judges the two size bytes only, not whether the records are all there. A string shorter than two
// bytes has size 0 and fails.
bool RegionSizeValid(const Bytes& region) {
  const int w = RegionWidth(region), h = RegionHeight(region);
  return w >= 1 && w <= GRID_SIZE && h >= 1 && h <= GRID_SIZE;
}

void ApplyRegion(TrackGrid& grid, int x, int y, const Bytes& region, bool force, RegionLayers layers) {
  const int w = RegionWidth(region), h = RegionHeight(region);
  RecordReader reader{region};
  for (int row = 0; row < h; ++row) {
    for (int column = 0; column < w; ++column) {
      // Read even for a cell outside the grid, because skipping the record would shift the later
      // cells.
      const TrackCell source = reader.Next();
      const int cx = x + column, cy = y + row;
      if (!InGrid(cx, cy)) continue;
      TrackCell& cell = grid.At(cx, cy);
      // Zeros are written too, so an empty source cell erases what lies under it in the layers
      // switched on.
      if (force || layers.track) cell.track = source.track;
      if (force || layers.terrain) cell.terrain = source.terrain;
      if (force || layers.colours) {
        cell.border_colour = source.border_colour;
        cell.background_colour = source.background_colour;
      }
    }
  }
}

RegionCells MakeRegionCells(int width, int height) {
  RegionCells cells;
  cells.width = width;
  cells.height = height;
  cells.cells.assign(static_cast<std::size_t>(width) * height, TrackCell{});
  return cells;
}

// The size bytes alone set the array's size, up to 255 x 255, and records missing at the end
// become empty cells.
RegionCells DecodeRegion(const Bytes& region) {
  RegionCells cells = MakeRegionCells(RegionWidth(region), RegionHeight(region));
  RecordReader reader{region};
  for (TrackCell& cell : cells.cells) cell = reader.Next();
  return cells;
}

Bytes EncodeRegion(const RegionCells& cells) {
  Bytes out;
  out.reserve(2 + cells.cells.size() * 3);
  // Each size is stored in one byte, so a width or height above 255 would wrap.
  out.push_back(static_cast<std::uint8_t>(cells.width));
  out.push_back(static_cast<std::uint8_t>(cells.height));
  for (const TrackCell& cell : cells.cells) AppendRecord(out, cell);
  return out;
}

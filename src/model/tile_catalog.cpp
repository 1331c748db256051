/*
 * Converts between the flat bytes of the tile catalog and its in-memory tables; parsing and
 * serializing use the same byte offsets, so a layout change has to be made in both. Parsing
 * accepts data of any length, since its reader supplies zeros past the end, and that is how
 * loading turns an unreadable file into an all-zero catalog. Judging the content is separate: the
 * usability check measures the raw size, then parses the bytes itself and tests the decoded
 * values.
 */
#include "model/tile_catalog.h"

#include <cstring>

#include "model/track_grid.h"

namespace {

// With 64-byte records the terrain part starts at 256 * 64 = 16384 and the palette at 16384 + 19 *
// 64 = 17600.
constexpr std::size_t TERRAIN_OFFSET = ELEMENT_CODES * TILE_RECORD_SIZE;
constexpr std::size_t PALETTE_OFFSET = TERRAIN_OFFSET + TERRAIN_CODES * TILE_RECORD_SIZE;

// Reads bytes of a record; bytes beyond the data read as zero.
struct RecordReader {
  const Bytes& data;
  std::size_t base;
  std::uint8_t operator[](std::size_t offset) const {
    std::size_t at = base + offset;
    return at < data.size() ? data[at] : 0;
  }
};

void Put4(std::uint8_t* out, const std::array<std::uint8_t, 4>& values) {
  std::memcpy(out, values.data(), 4);
}

}  // namespace

// The bounded length keeps the read inside the array even when a name fills it without a
// terminator.
std::string TileInfo::Name() const { return std::string(name, strnlen(name, sizeof name)); }

TileCatalog ParseTileCatalog(const Bytes& data) {
  TileCatalog catalog;
  for (int code = 0; code < ELEMENT_CODES; ++code) {
    RecordReader r{data, code * TILE_RECORD_SIZE};
    TileInfo& t = catalog.tiles[code];
    t.sprite_column = r[0];
    t.sprite_row = r[1];
    t.width = r[2];
    t.height = r[3];
    for (int i = 0; i < 20; ++i) t.name[i] = static_cast<char>(r[4 + i]);
    // Byte 23 of the record is replaced by the terminator, so at most 19 characters survive.
    t.name[19] = 0;
    t.flip_horizontal = r[24];
    t.flip_vertical = r[25];
    t.rotate_clockwise = r[26];
    t.rotate_counter_clockwise = r[27];
    t.debug_sprite_column = r[28];
    t.debug_sprite_row = r[29];
    for (int s = 0; s < 4; ++s) {
      t.side_type[s] = r[30 + s];
      t.exit_mask[s] = r[34 + s];
      t.side_offset[s] = r[38 + s];
    }
    t.tokens = r[42];
    t.family = r[43];
    t.shortcut = r[44];
  }
  // Terrain records share the element offsets, but only bytes 0, 1 and 24 to 27 are taken.
  for (int code = 0; code < TERRAIN_CODES; ++code) {
    RecordReader r{data, TERRAIN_OFFSET + code * TILE_RECORD_SIZE};
    TerrainInfo& t = catalog.terrains[code];
    t.sprite_column = r[0];
    t.sprite_row = r[1];
    t.flip_horizontal = r[24];
    t.flip_vertical = r[25];
    t.rotate_clockwise = r[26];
    t.rotate_counter_clockwise = r[27];
  }
  RecordReader palette{data, PALETTE_OFFSET};
  // Slots lie page by page, then row by row: page 10, row 2, column 3 is byte 10 * 36 + 2 * 6 + 3
  // = 375 of the palette.
  std::size_t i = 0;
  for (int page = 0; page < PALETTE_PAGES; ++page)
    for (int row = 0; row < PALETTE_SIDE; ++row)
      for (int column = 0; column < PALETTE_SIDE; ++column) catalog.palette[page][row][column] = palette[i++];
  return catalog;
}

bool IsUsableTileCatalogFile(const Bytes& data) {
  // The size has to be tested on the raw bytes, because parsing would hide a short file behind
  // zeros.
  if (data.size() != CATALOG_FILE_SIZE) return false;
  const TileCatalog catalog = ParseTileCatalog(data);
  auto cells = [](std::uint8_t extent) { return extent == 1 || extent == 2; };
  for (int code = 0; code < ELEMENT_CODES; ++code) {
    const TileInfo& tile = catalog.tiles[code];
    if (!cells(tile.width) || !cells(tile.height)) return false;
  }
  for (int code : {0, int{FILLER_CORNER}, int{FILLER_BOTTOM}, int{FILLER_SIDE}})
    if (catalog.tiles[code].width != 1 || catalog.tiles[code].height != 1) return false;
  // Terrain codes index a table of 19, so 18 is the highest accepted.
  auto terrain = [](std::uint8_t code) { return code < TERRAIN_CODES; };
  for (const TerrainInfo& t : catalog.terrains)
    if (!terrain(t.flip_horizontal) || !terrain(t.flip_vertical) || !terrain(t.rotate_clockwise) ||
        !terrain(t.rotate_counter_clockwise))
      return false;
  for (const auto& row : catalog.palette[TERRAIN_PALETTE_PAGE])
    for (std::uint8_t code : row)
      if (!terrain(code)) return false;
  return true;
}

Bytes SerializeTileCatalog(const TileCatalog& catalog) {
  // Starting from zeros fixes the bytes no field covers, such as 45 to 63 of an element record.
  Bytes data(CATALOG_FILE_SIZE, 0);
  for (int code = 0; code < ELEMENT_CODES; ++code) {
    std::uint8_t* r = &data[code * TILE_RECORD_SIZE];
    const TileInfo& t = catalog.tiles[code];
    r[0] = t.sprite_column;
    r[1] = t.sprite_row;
    r[2] = t.width;
    r[3] = t.height;
    std::memcpy(r + 4, t.name, 19);
    r[24] = t.flip_horizontal;
    r[25] = t.flip_vertical;
    r[26] = t.rotate_clockwise;
    r[27] = t.rotate_counter_clockwise;
    r[28] = t.debug_sprite_column;
    r[29] = t.debug_sprite_row;
    Put4(r + 30, t.side_type);
    Put4(r + 34, t.exit_mask);
    Put4(r + 38, t.side_offset);
    r[42] = t.tokens;
    r[43] = t.family;
    r[44] = t.shortcut;
  }
  for (int code = 0; code < TERRAIN_CODES; ++code) {
    std::uint8_t* r = &data[TERRAIN_OFFSET + code * TILE_RECORD_SIZE];
    const TerrainInfo& t = catalog.terrains[code];
    r[0] = t.sprite_column;
    r[1] = t.sprite_row;
    r[24] = t.flip_horizontal;
    r[25] = t.flip_vertical;
    r[26] = t.rotate_clockwise;
    r[27] = t.rotate_counter_clockwise;
  }
  std::size_t i = PALETTE_OFFSET;
  for (int page = 0; page < PALETTE_PAGES; ++page)
    for (int row = 0; row < PALETTE_SIDE; ++row)
      for (int column = 0; column < PALETTE_SIDE; ++column) data[i++] = catalog.palette[page][row][column];
  return data;
}

TileCatalog LoadTileCatalog(const std::string& home_directory) {
  std::optional<Bytes> data = ReadWholeFile(DataFilePath(home_directory, "xlation.dat"));
  return ParseTileCatalog(data ? *data : Bytes{});
}

// What the program knows of every element and terrain code: read once from
// xlation.dat (256 element records, 19 terrain records, the palette layout).
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/fs.h"

constexpr int ELEMENT_CODES = 256;
constexpr int TERRAIN_CODES = 19;
constexpr int PALETTE_PAGES = 12;
constexpr int PALETTE_SIDE = 6;
constexpr int TERRAIN_PALETTE_PAGE = 10;  // its slots hold terrain codes
constexpr std::size_t TILE_RECORD_SIZE = 64;
constexpr std::size_t CATALOG_FILE_SIZE =
    ELEMENT_CODES * TILE_RECORD_SIZE + TERRAIN_CODES * TILE_RECORD_SIZE +
    PALETTE_PAGES * PALETTE_SIDE * PALETTE_SIDE;  // 18032

// Side order of every four-side table: north, east, south, west.
enum Side { NORTH = 0, EAST = 1, SOUTH = 2, WEST = 3 };

struct TileInfo {
  std::uint8_t sprite_column = 0;
  std::uint8_t sprite_row = 0;
  std::uint8_t width = 0;
  std::uint8_t height = 0;
  char name[20] = {};  // at most 19 characters, zero-terminated
  std::uint8_t flip_horizontal = 0;
  std::uint8_t flip_vertical = 0;
  std::uint8_t rotate_clockwise = 0;
  std::uint8_t rotate_counter_clockwise = 0;
  std::uint8_t debug_sprite_column = 0;
  std::uint8_t debug_sprite_row = 0;
  std::array<std::uint8_t, 4> side_type{};
  std::array<std::uint8_t, 4> exit_mask{};
  std::array<std::uint8_t, 4> side_offset{};
  std::uint8_t tokens = 0;
  std::uint8_t family = 0;
  std::uint8_t shortcut = 0;

  std::string Name() const;  // the name up to its terminator
};

struct TerrainInfo {
  std::uint8_t sprite_column = 0;
  std::uint8_t sprite_row = 0;
  std::uint8_t flip_horizontal = 0;
  std::uint8_t flip_vertical = 0;
  std::uint8_t rotate_clockwise = 0;
  std::uint8_t rotate_counter_clockwise = 0;
};

struct TileCatalog {
  std::array<TileInfo, ELEMENT_CODES> tiles{};
  std::array<TerrainInfo, TERRAIN_CODES> terrains{};
  std::uint8_t palette[PALETTE_PAGES][PALETTE_SIDE][PALETTE_SIDE] = {};  // [page][row][column]

  std::uint8_t PaletteCode(int page, int column, int row) const { return palette[page][row][column]; }
};

// Whether the file is a catalog the editor can work with: exactly
// CATALOG_FILE_SIZE bytes, every element one or two cells wide and tall (the
// empty code and the fillers one cell), and every terrain transform and slot of
// the terrain page a terrain code.  A short or garbled copy is refused before
// anything uses it.
bool IsUsableTileCatalogFile(const Bytes& data);
// Decodes the file layout; bytes past the end of a short file stay zero.
TileCatalog ParseTileCatalog(const Bytes& data);
// The file layout of a catalog (18032 bytes); the data tools write it.
Bytes SerializeTileCatalog(const TileCatalog& catalog);
// Reads "xlation.dat" of the home directory (DataFilePath); a missing file gives an empty catalog.
TileCatalog LoadTileCatalog(const std::string& home_directory);

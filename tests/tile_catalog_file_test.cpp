// The layout of xlation.dat as the catalog loader reads it.
#include "catalog_support.h"

TEST(TileCatalogFile, BuiltFileRoundTripsThroughTheLayout) {
  std::optional<Bytes> file = ReadWholeFile(BuiltHomeDirectory() + "xlation.dat");
  // ASSERT ends the test here when the file cannot be read, so the dereferences below never touch
  // an empty optional.
  ASSERT_TRUE(file);
  // Comparing whole files means that a byte the parser drops or the serializer moves fails the
  // test, even if no field check covers it.
  EXPECT_EQ(SerializeTileCatalog(ParseTileCatalog(*file)), *file);
}

TEST(TileCatalogFile, PaletteAndTerrainRecordsSitAtTheirOffsets) {
  Bytes data(CATALOG_FILE_SIZE, 0);
  // Palette bytes start at 17600, after 256 element and 19 terrain records of 64 bytes each. A
  // slot sits at 17600 + page * 36 + third argument * 6 + second argument, so (11, 5, 5) gives
  // 17600 + 396 + 30 + 5 = 18031.
  data[17600] = 0x11;
  data[17605] = 0x12;
  data[17606] = 0x13;
  data[17636] = 0x14;
  data[18031] = 0x15;
  data[17599 - 63] = 7;  // sprite column of terrain 18, the last record
  data[17599 - 63 + 27] = 9;
  data[64 * 0x40 + 2] = 1;  // width of element 0x40
  TileCatalog catalog = ParseTileCatalog(data);
  EXPECT_EQ(catalog.PaletteCode(0, 0, 0), 0x11);
  EXPECT_EQ(catalog.PaletteCode(0, 5, 0), 0x12);
  EXPECT_EQ(catalog.PaletteCode(0, 0, 1), 0x13);
  EXPECT_EQ(catalog.PaletteCode(1, 0, 0), 0x14);
  EXPECT_EQ(catalog.PaletteCode(11, 5, 5), 0x15);
  EXPECT_EQ(catalog.terrains[18].sprite_column, 7);
  EXPECT_EQ(catalog.terrains[18].rotate_counter_clockwise, 9);
  EXPECT_EQ(catalog.tiles[0x40].width, 1);
}

TEST(TileCatalogFile, ShortOrMissingFilesLeaveZeros) {
  Bytes full = *ReadWholeFile(BuiltHomeDirectory() + "xlation.dat");
  // 16384 is 256 * 64, so the cut falls exactly between the last element record and the first
  // terrain record.
  TileCatalog tiles_only = ParseTileCatalog(Bytes(full.begin(), full.begin() + 16384));
  EXPECT_EQ(tiles_only.tiles[0x0A].width, 2);
  EXPECT_EQ(tiles_only.tiles[0xFF].Name(), BuiltCatalog().tiles[0xFF].Name());
  for (int code = 0; code < TERRAIN_CODES; ++code) EXPECT_EQ(tiles_only.terrains[code].rotate_clockwise, 0);
  for (int page = 0; page < PALETTE_PAGES; ++page) EXPECT_EQ(tiles_only.PaletteCode(page, 4, 0), 0);
  // A missing file yields a zeroed catalog instead of an error.
  TileCatalog empty = LoadTileCatalog("/nonexistent/");
  EXPECT_EQ(empty.tiles[0x0A].width, 0);
  EXPECT_EQ(empty.tiles[0x0A].sprite_column, 0);
}

// The built file with one byte changed at `offset`, or cut to `size` bytes.
struct CatalogDefect {
  const char* what;
  std::size_t size;
  std::size_t offset;
  std::uint8_t value;
};

TEST(TileCatalogFile, OnlyAWholeFileWithPossibleRecordsIsUsable) {
  const Bytes built = *ReadWholeFile(BuiltHomeDirectory() + "xlation.dat");
  // The unchanged file has to pass first, or the rejections below would prove nothing about the
  // single changed byte.
  EXPECT_TRUE(IsUsableTileCatalogFile(built));
  constexpr std::size_t TERRAIN_RECORDS = 256 * 64, PALETTE = TERRAIN_RECORDS + 19 * 64;
  constexpr std::size_t WHOLE = CATALOG_FILE_SIZE;
  const CatalogDefect defects[] = {
      {"empty", 0, 0, 0},
      {"element records only (an interrupted copy)", TERRAIN_RECORDS, 0, 0},
      {"one byte short", WHOLE - 1, 0, 0},
      {"one byte too many", WHOLE + 1, WHOLE, 0},
      {"an element of width 0", WHOLE, 0x0A * 64 + 2, 0},
      {"an element of height 0", WHOLE, 0x41 * 64 + 3, 0},
      {"an element three wide", WHOLE, 0x41 * 64 + 2, 3},
      {"an element 255 tall", WHOLE, 0x0A * 64 + 3, 255},
      {"the empty code two wide", WHOLE, 0 * 64 + 2, 2},
      {"a filler two tall", WHOLE, 0xFE * 64 + 3, 2},
      {"a terrain turned into code 19", WHOLE, TERRAIN_RECORDS + 7 * 64 + 26, 19},
      {"a terrain mirrored into code 255", WHOLE, TERRAIN_RECORDS + 18 * 64 + 24, 255},
      {"terrain page slot with code 19", WHOLE, PALETTE + 10 * 36 + 35, 19},
  };
  for (const CatalogDefect& d : defects) {
    Bytes data = built;
    data.resize(d.size, 0);
    // The resize comes first so that an offset equal to the old size can reach the added byte; the
    // bounds check keeps the empty case from writing at index 0.
    if (d.offset < data.size()) data[d.offset] = d.value;
    EXPECT_FALSE(IsUsableTileCatalogFile(data)) << d.what;
  }
  // Element codes of the element pages and of the transforms are any byte; the
  // terrain-tool page holds selectors, not codes.
  Bytes other_values = built;
  // Byte 26 of an element record may hold 199, while the same byte of a terrain record is rejected
  // at 19, one past the last terrain code.
  other_values[0x04 * 64 + 26] = 0xC7;
  other_values[PALETTE + 11 * 36] = 200;
  EXPECT_TRUE(IsUsableTileCatalogFile(other_values));
}

// The layout of xlation.dat as the catalog loader reads it.
#include "catalog_support.h"

TEST(TileCatalogFile, BuiltFileRoundTripsThroughTheLayout) {
  std::optional<Bytes> file = ReadWholeFile(BuiltHomeDirectory() + "xlation.dat");
  ASSERT_TRUE(file);
  EXPECT_EQ(SerializeTileCatalog(ParseTileCatalog(*file)), *file);
}

// Element records of 64 bytes come first, then the terrain records from 16384, so terrain 18
// starts at 16384 + 18 * 64 = 17536, which is 17599 - 63. Palette pages of 36 bytes follow from
// 17600; the second argument of PaletteCode steps by 1 and the third by 6. PaletteCode(11, 5, 5)
// is thus at 17600 + 396 + 5 + 30 = 18031.
TEST(TileCatalogFile, PaletteAndTerrainRecordsSitAtTheirOffsets) {
  Bytes data(CATALOG_FILE_SIZE, 0);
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
  // 16384 is 256 * 64, so the cut falls right after element 0xFF: its name must survive while
  // terrains and palette stay zero.
  TileCatalog tiles_only = ParseTileCatalog(Bytes(full.begin(), full.begin() + 16384));
  EXPECT_EQ(tiles_only.tiles[0x0A].width, 2);
  EXPECT_EQ(tiles_only.tiles[0xFF].Name(), BuiltCatalog().tiles[0xFF].Name());
  for (int code = 0; code < TERRAIN_CODES; ++code) EXPECT_EQ(tiles_only.terrains[code].rotate_clockwise, 0);
  for (int page = 0; page < PALETTE_PAGES; ++page) EXPECT_EQ(tiles_only.PaletteCode(page, 4, 0), 0);
  TileCatalog empty = LoadTileCatalog("/nonexistent/");
  EXPECT_EQ(empty.tiles[0x0A].width, 0);
  EXPECT_EQ(empty.tiles[0x0A].sprite_column, 0);
}

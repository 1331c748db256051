/*
 * Turns rectangles of the grid into byte strings and back. A string holds width and height, then a
 * record for each cell: a mask byte and the fields whose bits are set, with colours as four bytes,
 * lowest first. SerializeRegion leaves out zero fields, and ApplyRegion reads a missing field as
 * zero. It writes all fields when forced, otherwise only those of the switched layers. The last
 * test covers the selection rectangle that supplies such corners.
 */
#include "model/region.h"

#include <gtest/gtest.h>

#include "model/selection.h"

namespace {

TEST(Region, SerializesPresentFieldsOnly) {
  TrackGrid grid;
  grid.At(4, 4) = TrackCell{0x05, 6, 0, 0xFFDCC800};
  // Mask 0x07 is 1 + 2 + 4: element 0x05, then 0x06, then the border colour 0xFFDCC800 as 00 C8 DC
  // FF. The zero third member gets neither bit nor bytes.
  EXPECT_EQ(SerializeRegion(grid, 4, 4, 4, 4), (Bytes{1, 1, 0x07, 0x05, 0x06, 0x00, 0xC8, 0xDC, 0xFF}));
  EXPECT_EQ(SerializeRegion(grid, 1, 1, 3, 2), (Bytes{3, 2, 0, 0, 0, 0, 0, 0}));
  // The third member has bit 8, although it stands before the border colour in TrackCell.
  grid.At(2, 2) = TrackCell{0, 0, 0x11223344, 0};
  EXPECT_EQ(SerializeRegion(grid, 2, 2, 2, 2), (Bytes{1, 1, 0x08, 0x44, 0x33, 0x22, 0x11}));
}

TEST(Region, RoundTripsTheWholeGrid) {
  TrackGrid grid;
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x)
      grid.At(x, y) = TrackCell{static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>((x + y) % 25),
                                (x % 3) ? 0u : 0xFF000000u + x, (y % 4) ? 0u : 0xFF00FF00u + y};
  const Bytes whole = SerializeRegion(grid, 1, 1, 30, 30);
  TrackGrid copy;
  // Forced, so all fields arrive although every layer is switched off.
  ApplyRegion(copy, 1, 1, whole, true, RegionLayers{false, false, false});
  EXPECT_EQ(copy, grid);
  EXPECT_EQ(EncodeRegion(DecodeRegion(whole)), whole);
}

TEST(Region, UnforcedWritesOnlyTheSwitchedLayers) {
  TrackGrid grid;
  grid.At(5, 5) = TrackCell{0x20, 3, 0xFF010101, 0xFF020202};
  // An empty cell clears a switched layer instead of leaving it alone; the third layer covers both
  // colours.
  const Bytes empty_cell{1, 1, 0};
  struct Case {
    RegionLayers layers;
    TrackCell expected;
  } cases[] = {
      {{true, false, false}, {0, 3, 0xFF010101, 0xFF020202}},
      {{false, true, false}, {0x20, 0, 0xFF010101, 0xFF020202}},
      {{false, false, true}, {0x20, 3, 0, 0}},
  };
  for (const Case& c : cases) {
    TrackGrid g = grid;
    ApplyRegion(g, 5, 5, empty_cell, false, c.layers);
    EXPECT_EQ(g.At(5, 5), c.expected);
  }
  // A present field of a switched-off layer is stepped over, not misread.
  const Bytes full{2, 1, 0x0F, 0x33, 0x07, 1, 0, 0, 0xFF, 2, 0, 0, 0xFF, 0x01, 0x44};
  TrackGrid g;
  // The first record takes 1 + 1 + 1 + 4 + 4 = 11 bytes, so the second starts at byte 13. Skipping
  // fewer for the layers that are off would misplace element 0x44.
  ApplyRegion(g, 1, 1, full, false, RegionLayers{true, false, false});
  EXPECT_EQ(g.At(1, 1), (TrackCell{0x33, 0, 0, 0}));
  EXPECT_EQ(g.At(2, 1), (TrackCell{0x44, 0, 0, 0}));
}

TEST(Region, MalformedStringsStayInsideDataAndGrid) {
  TrackGrid grid;
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) grid.At(x, y) = TrackCell{9, 9, 9, 9};
  const TrackGrid before = grid;
  struct Case {
    const char* what;
    Bytes region;
    int x, y;
  } cases[] = {
      {"empty string", {}, 1, 1},
      {"one byte", {5}, 1, 1},
      {"zero width", {0, 4, 1, 7}, 1, 1},
  };
  for (const Case& c : cases) {
    TrackGrid g = grid;
    ApplyRegion(g, c.x, c.y, c.region, true, RegionLayers{});
    EXPECT_EQ(g, before) << c.what;
  }
  // Records missing at the end read as empty cells.
  TrackGrid g = grid;
  // Width 3 but one record: the second and third cells are cleared, while the fourth lies outside
  // the region and keeps its value.
  ApplyRegion(g, 1, 1, Bytes{3, 1, 0x01, 0x22}, true, RegionLayers{});
  EXPECT_EQ(g.At(1, 1), (TrackCell{0x22, 0, 0, 0}));
  EXPECT_EQ(g.At(2, 1), TrackCell{});
  EXPECT_EQ(g.At(3, 1), TrackCell{});
  EXPECT_EQ(g.At(4, 1), before.At(4, 1));
  // A field cut off in the middle: the bytes that are there, zeros for the rest.
  g = grid;
  // Bytes 78 56 fill the low half of the colour and the upper half stays zero, giving 0x5678.
  ApplyRegion(g, 1, 1, Bytes{1, 1, 0x04, 0x78, 0x56}, true, RegionLayers{});
  EXPECT_EQ(g.At(1, 1).border_colour, 0x5678u);
  // A 255 x 255 region at (28, 29) writes only the cells of the grid.
  Bytes huge{255, 255};
  huge.resize(2 + 255 * 255, 0x01);
  // Pairs of 0x01 and 0x31 make 32512 records of element 0x31, fewer than the 65025 cells the size
  // declares, so the data also ends early.
  for (std::size_t i = 2; i + 1 < huge.size(); i += 2) huge[i + 1] = 0x31;
  g = grid;
  ApplyRegion(g, 28, 29, huge, true, RegionLayers{});
  EXPECT_EQ(g.At(27, 29), before.At(27, 29));
  EXPECT_EQ(g.At(28, 28), before.At(28, 28));
  EXPECT_EQ(g.At(30, 30).track, 0x31);
  EXPECT_EQ(g.At(0, 30), TrackCell{});  // the border is never written
  EXPECT_FALSE(RegionSizeValid(huge));
  // Negative corners never write the border row and column.
  g = grid;
  // Three columns from -1 and two rows from 0 reach the grid only at (1, 1).
  ApplyRegion(g, -1, 0, Bytes{3, 2, 1, 7, 1, 7, 1, 7, 1, 7, 1, 7, 1, 7}, true, RegionLayers{});
  EXPECT_EQ(g.At(0, 0), TrackCell{});
  EXPECT_EQ(g.At(1, 1).track, 7);
  EXPECT_EQ(g.At(2, 1).track, 9);
}

TEST(Selection, NormalizesReversedCorners) {
  Selection s{12, 9, 10, 7};
  // Both ends count: columns 10 to 12 make a width of 12 - 10 + 1 = 3.
  const CellRect r = SelectedRect(s);
  EXPECT_EQ(r.x1, 10);
  EXPECT_EQ(r.y1, 7);
  EXPECT_EQ(r.Width(), 3);
  EXPECT_EQ(r.Height(), 3);
  EXPECT_TRUE(InSelection(s, 11, 8));
  EXPECT_FALSE(InSelection(s, 13, 8));
  NormalizeSelection(s);
  EXPECT_EQ(s, (Selection{10, 7, 12, 9}));
  // A selection that does not exist contains no cell, not even (0, 0).
  EXPECT_FALSE(InSelection(Selection{}, 0, 0));
}

}  // namespace

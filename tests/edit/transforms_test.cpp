/*
 * Checks how a rectangle cut from the track grid is turned by 90 degrees or mirrored. A region is
 * built as RegionCells, encoded to bytes, sent through a transform and compared as bytes or as
 * decoded cells. Expected results are written out by hand or follow from a rule, such as four
 * turns restoring the input. Other tests cover squaring a selection, impossible catalogs and
 * random region bytes. Coordinates count from 1, x to the east and y to the south.
 */
#include "edit/transforms.h"

#include <gtest/gtest.h>

#include "edit/editing_fixture.h"

namespace {

using fixture::BIG;
using fixture::TALL;
using fixture::WIDE;
using fixture::STRAIGHT;
using fixture::ACROSS;

// A region from rows of element codes, all terrain 0.
Bytes Elements(std::initializer_list<std::initializer_list<int>> rows) {
  const int h = static_cast<int>(rows.size());
  const int w = static_cast<int>(rows.begin()->size());
  RegionCells cells = MakeRegionCells(w, h);
  int r = 1;
  for (const auto& row : rows) {
    int c = 1;
    for (int code : row) cells.At(c++, r).track = static_cast<std::uint8_t>(code);
    ++r;
  }
  return EncodeRegion(cells);
}

// A piece has its code in its north-west cell and fillers in the others, so moving single cells is
// not enough. Turned clockwise, cell (c, r) of a region h rows high goes to (h + 1 - r, c). A
// two-tall piece on (1, 1) and (1, 2) of a 2 x 2 thus lands on (2, 1) and (1, 1), and its code has
// to settle in (1, 1), the new north-west cell.
TEST(Transforms, FixturesOfMultiCellElements) {
  const TileCatalog catalog = fixture::Catalog();
  struct Case {
    const char* what;
    RegionTransform transform;
    Bytes in;
    Bytes out;
  } cases[] = {
      {"two-wide flipped east-west in 3 x 1", RegionTransform::FlipHorizontal, Elements({{WIDE, FILLER_SIDE, 0}}),
       Elements({{0, WIDE, FILLER_SIDE}})},
      {"2 x 2 flipped east-west", RegionTransform::FlipHorizontal,
       Elements({{BIG, FILLER_SIDE}, {FILLER_BOTTOM, FILLER_CORNER}}),
       Elements({{0x0C, FILLER_SIDE}, {FILLER_BOTTOM, FILLER_CORNER}})},
      {"2 x 2 flipped north-south", RegionTransform::FlipVertical,
       Elements({{BIG, FILLER_SIDE}, {FILLER_BOTTOM, FILLER_CORNER}}),
       Elements({{0x0B, FILLER_SIDE}, {FILLER_BOTTOM, FILLER_CORNER}})},
      {"2 x 2 turned clockwise", RegionTransform::RotateClockwise,
       Elements({{BIG, FILLER_SIDE}, {FILLER_BOTTOM, FILLER_CORNER}}),
       Elements({{0x0B, FILLER_SIDE}, {FILLER_BOTTOM, FILLER_CORNER}})},
      {"2 x 2 turned counter-clockwise", RegionTransform::RotateCounterClockwise,
       Elements({{BIG, FILLER_SIDE}, {FILLER_BOTTOM, FILLER_CORNER}}),
       Elements({{0x0C, FILLER_SIDE}, {FILLER_BOTTOM, FILLER_CORNER}})},
      {"two-wide in the north row turned clockwise", RegionTransform::RotateClockwise,
       Elements({{WIDE, FILLER_SIDE}, {0, 0}}), Elements({{0, TALL}, {0, FILLER_BOTTOM}})},
      {"two-wide in the north row turned counter-clockwise", RegionTransform::RotateCounterClockwise,
       Elements({{WIDE, FILLER_SIDE}, {0, 0}}), Elements({{TALL, 0}, {FILLER_BOTTOM, 0}})},
      {"two-tall turned clockwise", RegionTransform::RotateClockwise, Elements({{TALL, 0}, {FILLER_BOTTOM, 0}}),
       Elements({{WIDE, FILLER_SIDE}, {0, 0}})},
      {"two-tall in the west column turned counter-clockwise", RegionTransform::RotateCounterClockwise,
       Elements({{TALL, 0}, {FILLER_BOTTOM, 0}}), Elements({{0, 0}, {WIDE, FILLER_SIDE}})},
      {"4 x 2 turned clockwise is 2 x 4", RegionTransform::RotateClockwise,
       Elements({{0x04, 0, 0, 0}, {0, 0, 0, 0x05}}), Elements({{0, 0x05}, {0, 0}, {0, 0}, {0x04, 0}})},
      {"half an element cut by the edge turns into a lone filler", RegionTransform::RotateClockwise,
       Elements({{FILLER_SIDE}}), Elements({{FILLER_SIDE}})},
      {"elements in the filler cells of a 2 x 2 all survive a turn", RegionTransform::RotateClockwise,
       Elements({{BIG, STRAIGHT}, {ACROSS, 0x06}}), Elements({{STRAIGHT, 0x0B}, {0x06, ACROSS}})},
      // A mirror only exchanges: a filler changes places with the cell after it
      // whatever that holds, so nothing is lost and mirroring again undoes it.
      {"elements in the filler cells of a 2 x 2 all survive a mirroring", RegionTransform::FlipHorizontal,
       Elements({{BIG, STRAIGHT, 0}, {ACROSS, FILLER_CORNER, 0}}), Elements({{0, STRAIGHT, 0x0C}, {0, ACROSS, FILLER_CORNER}})},
      {"a lone filler mirrored north-south changes places with the element after it", RegionTransform::FlipVertical,
       Elements({{0}, {STRAIGHT}, {FILLER_BOTTOM}}), Elements({{STRAIGHT}, {FILLER_BOTTOM}, {0}})},
      {"the scan goes on behind an exchanged pair", RegionTransform::FlipHorizontal,
       Elements({{WIDE, FILLER_SIDE, FILLER_SIDE}}), Elements({{FILLER_SIDE, FILLER_SIDE, WIDE}})},
      {"a 2 x 2 cut by the edge keeps its code", RegionTransform::RotateClockwise, Elements({{BIG, FILLER_SIDE}}),
       Elements({{0x0B}, {FILLER_SIDE}})},
      {"a filler the file lacked is added", RegionTransform::RotateClockwise,
       Elements({{BIG, FILLER_SIDE}, {FILLER_BOTTOM, 0}}), Elements({{0x0B, FILLER_SIDE}, {FILLER_BOTTOM, FILLER_CORNER}})},
  };
  // A mirroring can be followed by hand: WIDE, FILLER_SIDE, 0 reversed is 0, FILLER_SIDE, WIDE,
  // and exchanging the filler with its successor gives 0, WIDE, FILLER_SIDE. WIDE with two fillers
  // behind it reverses to two fillers and WIDE; the fillers change places with each other and the
  // scan resumes at column 3, so WIDE stays there.
  for (const Case& c : cases) EXPECT_EQ(TransformRegion(c.transform, c.in, catalog), c.out) << c.what;
}

TEST(Transforms, FourTurnsAndTwoFlipsGiveTheInputBack) {
  const TileCatalog catalog = fixture::Catalog();
  // No cell of this 3 x 3 region is empty, so a piece or filler put one cell off would overwrite a
  // neighbour and the loss would show.
  const Bytes in = Elements({{BIG, FILLER_SIDE, 0x04}, {FILLER_BOTTOM, FILLER_CORNER, TALL}, {WIDE, FILLER_SIDE,
                                                                                             FILLER_BOTTOM}});
  Bytes clockwise = in, counter = in;
  for (int i = 0; i < 4; ++i) {
    clockwise = RotateRegionClockwise(clockwise, catalog);
    counter = RotateRegionCounterClockwise(counter, catalog);
  }
  EXPECT_EQ(clockwise, in);
  EXPECT_EQ(counter, in);
  // Two filler places of this 2 x 2 hold ordinary elements, which a turn must carry along instead
  // of covering them with fillers.
  const Bytes overlapped = Elements({{0, 0, 0, 0}, {0, BIG, STRAIGHT, 0}, {0, FILLER_BOTTOM, 0x06, 0}, {0, 0, 0, 0}});
  clockwise = overlapped;
  for (int i = 0; i < 4; ++i) clockwise = RotateRegionClockwise(clockwise, catalog);
  EXPECT_EQ(clockwise, overlapped);
  EXPECT_EQ(RotateRegionCounterClockwise(RotateRegionClockwise(overlapped, catalog), catalog), overlapped);
  const Bytes wide_row = Elements({{0x04, WIDE, FILLER_SIDE, 0}});
  EXPECT_EQ(FlipRegionHorizontal(FlipRegionHorizontal(wide_row, catalog), catalog), wide_row);
}

TEST(Transforms, TerrainAndColoursTravelWithTheirCell) {
  const TileCatalog catalog = fixture::Catalog();
  RegionCells cells = MakeRegionCells(2, 1);
  // Terrain 8 is the slope east of a plateau. Mirrored east-west it becomes the western slope, 10,
  // and a clockwise turn makes it the southern one, 7.
  cells.At(1, 1) = TrackCell{0, 8, 0xFF123456, 0xFF654321};
  cells.At(2, 1) = TrackCell{0, 25, 0, 0};
  RegionCells flipped = DecodeRegion(FlipRegionHorizontal(EncodeRegion(cells), catalog));
  EXPECT_EQ(flipped.At(2, 1), (TrackCell{0, 10, 0xFF123456, 0xFF654321}));
  EXPECT_EQ(flipped.At(1, 1).terrain, 25);  // no catalog record: kept
  RegionCells turned = DecodeRegion(RotateRegionClockwise(EncodeRegion(cells), catalog));
  EXPECT_EQ(turned.width, 1);
  EXPECT_EQ(turned.height, 2);
  EXPECT_EQ(turned.At(1, 1).terrain, 7);
  // A string that is no region of the grid comes back as it was.
  const Bytes odd{0, 5, 1};
  EXPECT_EQ(FlipRegionVertical(odd, catalog), odd);
}

// A selection holds its west, north, east and south bounds, both ends included. The first case is
// 3 wide and 5 high, so widening puts the east bound at 10 + 5 - 1 = 14. The second is 3 wide and
// 6 high; the same sum gives 33, past the grid's 30, and only the height can be adjusted.
TEST(CannotRotate, AdjustmentsOfferedOnlyWhenTheyFit) {
  struct Case {
    Selection normalized;
    bool width, height;
    Selection after_width;
  } cases[] = {
      {{10, 10, 12, 14}, true, true, {10, 10, 14, 14}},
      {{28, 1, 30, 6}, false, true, {28, 1, 33, 6}},
      {{1, 27, 6, 30}, true, false, {1, 27, 4, 30}},
  };
  for (const Case& c : cases) {
    const SquareAdjustments offered = SquareAdjustmentsFor(c.normalized);
    EXPECT_EQ(offered.adjust_width, c.width);
    EXPECT_EQ(offered.adjust_height, c.height);
    if (c.width) {
      Selection s = c.normalized;
      AdjustSelectionWidth(s);
      EXPECT_EQ(s, c.after_width);
    }
  }
  Selection s{28, 1, 30, 6};
  AdjustSelectionHeight(s);
  EXPECT_EQ(s, (Selection{28, 1, 30, 3}));
}

}  // namespace

namespace {

// A catalog other than the shipped one (a copy cut short, a file edited by
// hand) may give a piece no cells in a direction or far too many: a transform
// still writes only into its own region, and the piece stays one piece.
TEST(Transforms, ImpossibleFootprintsStayInsideTheRegion) {
  const int extents[] = {0, 1, 2, 3, 255};
  for (int width : extents) {
    for (int height : extents) {
      TileCatalog catalog = fixture::Catalog();
      // TALL gets the extents of WIDE exchanged, since a turn makes one of the other and both must
      // describe the same shape.
      catalog.tiles[WIDE].width = catalog.tiles[TALL].height = static_cast<std::uint8_t>(width);
      catalog.tiles[WIDE].height = catalog.tiles[TALL].width = static_cast<std::uint8_t>(height);
      for (int w : {1, 2, 3}) {
        for (int h : {1, 2, 3}) {
          // The cells are numbered row by row: in a region 3 wide, 4 is column 2, row 2.
          for (int at = 0; at < w * h; ++at) {
            RegionCells cells = MakeRegionCells(w, h);
            cells.At(at % w + 1, at / w + 1).track = WIDE;
            const Bytes in = EncodeRegion(cells);
            for (int t = 0; t < 4; ++t) {
              const auto transform = static_cast<RegionTransform>(t);
              SCOPED_TRACE(testing::Message() << width << " x " << height << " piece at " << at << " of " << w
                                              << " x " << h << ", transform " << t);
              const RegionCells out = DecodeRegion(TransformRegion(transform, in, catalog));
              ASSERT_EQ(out.width, IsRotation(transform) ? h : w);
              ASSERT_EQ(out.height, IsRotation(transform) ? w : h);
              // Both codes count, as a turn makes WIDE a TALL. A total of 0 would mean the piece
              // was lost, 2 that it was written twice.
              int pieces = 0;
              for (int r = 1; r <= out.height; ++r)
                for (int c = 1; c <= out.width; ++c) pieces += out.At(c, r).track == WIDE || out.At(c, r).track == TALL;
              EXPECT_EQ(pieces, 1);
            }
          }
        }
      }
    }
  }
}

TEST(Transforms, RandomBytesNeverReachOutsideTheGrid) {
  // Clipboard files come from outside; whatever they hold, applying and
  // turning them stays within the data and the grid.
  const TileCatalog catalog = fixture::Catalog();
  // A fixed seed gives the same 1000 regions on each run, so a failure can be repeated.
  std::uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  for (int round = 0; round < 1000; ++round) {
    // With 0 to 63 bytes a region can be empty, too short for its two size bytes, or end before
    // the cells they promise.
    Bytes region(next() % 64);
    for (auto& b : region) b = static_cast<std::uint8_t>(next() >> 24);
    if (region.size() >= 2 && round % 2) {
      region[0] = static_cast<std::uint8_t>(1 + next() % 30);  // half of them with plausible sizes
      region[1] = static_cast<std::uint8_t>(1 + next() % 30);
    }
    TrackGrid grid;
    // Both run from -2 to 31, off the grid on either side. The conversion to int comes first, as
    // subtracting 2 from an unsigned 0 would wrap.
    const int x = static_cast<int>(next() % 34) - 2, y = static_cast<int>(next() % 34) - 2;
    ApplyRegion(grid, x, y, region, true, RegionLayers{});
    for (int transform = 0; transform < 4; ++transform)
      ApplyRegion(grid, x, y, TransformRegion(static_cast<RegionTransform>(transform), region, catalog), true,
                  RegionLayers{});
    // Row 0 and column 0 exist in the storage but lie outside the grid, so a write not clipped on
    // the north or west side shows up here.
    for (int i = 0; i <= GRID_SIZE; ++i) {
      EXPECT_EQ(grid.At(0, i), TrackCell{});
      EXPECT_EQ(grid.At(i, 0), TrackCell{});
    }
  }
}

}  // namespace

// The closed-circuit builder on the real catalog: every circuit it builds is
// one closed ring of pieces whose touching sides fit, for every road kind.
#include "edit/closed_circuit.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "catalog_support.h"

namespace {

const PlacingRules& Rules() {
  static const PlacingRules rules{BuiltCatalog(), false};
  return rules;
}

const TileInfo& Tile(std::uint8_t code) { return BuiltCatalog().tiles[code]; }

// The anchor of the piece covering (x, y), by its filler.
std::pair<int, int> Anchor(const TrackGrid& grid, int x, int y) {
  const std::uint8_t c = grid.At(x, y).track;
  if (c == FILLER_SIDE || c == FILLER_CORNER) --x;
  if (c == FILLER_BOTTOM || c == FILLER_CORNER) --y;
  return {x, y};
}

struct Ring {
  bool closed = false;
  int pieces = 0;
  std::set<std::pair<int, int>> covered;  // every cell of the pieces on the ring
};

// Drives around from the piece at (x, y): out through an open side, into the
// neighbour whose facing side is of the same kind and lies level with it, out
// through that piece's other open side, until the start comes round again.
// Every piece must have exactly two open sides.
Ring FollowRing(const TrackGrid& grid, int x, int y) {
  Ring ring;
  const auto start = Anchor(grid, x, y);
  auto [ax, ay] = start;
  auto open_sides = [&](const TileInfo& t) {
    std::vector<int> sides;
    for (int s = 0; s < 4; ++s)
      if (t.side_type[s] != 0) sides.push_back(s);
    return sides;
  };
  const std::vector<int> first = open_sides(Tile(grid.At(ax, ay).track));
  if (first.size() != 2) return ring;
  int heading = first[0];
  for (int step = 0; step < 4 * GRID_SIZE * GRID_SIZE; ++step) {
    const TileInfo& c = Tile(grid.At(ax, ay).track);
    ++ring.pieces;
    for (int dy = 0; dy < c.height; ++dy)
      for (int dx = 0; dx < c.width; ++dx) ring.covered.insert({ax + dx, ay + dy});
    const int o = c.side_offset[heading] ? 1 : 0;
    // The cell beyond the opening, on the opening's column or row.
    int nx = heading == NORTH || heading == SOUTH ? ax + o : (heading == EAST ? ax + c.width : ax - 1);
    int ny = heading == EAST || heading == WEST ? ay + o : (heading == SOUTH ? ay + c.height : ay - 1);
    if (!InGrid(nx, ny)) return ring;
    const int level = heading == NORTH || heading == SOUTH ? nx : ny;
    std::tie(nx, ny) = Anchor(grid, nx, ny);
    const TileInfo& n = Tile(grid.At(nx, ny).track);
    const int entry = heading ^ 2;
    if (n.side_type[entry] == 0 || n.side_type[entry] != c.side_type[heading]) return ring;
    const int n_level = (entry == NORTH || entry == SOUTH ? nx : ny) + (n.side_offset[entry] ? 1 : 0);
    if (n_level != level) return ring;
    const std::vector<int> sides = open_sides(n);
    if (sides.size() != 2) return ring;
    heading = sides[0] == entry ? sides[1] : sides[0];
    ax = nx;
    ay = ny;
    if (std::make_pair(ax, ay) == start) {
      ring.closed = true;
      return ring;
    }
  }
  return ring;
}

// A closed ring that covers every border cell of the rectangle and nothing
// outside it; inside the border nothing was touched (the grid was empty).
void ExpectClosedRing(const TrackGrid& grid, const CellRect& r) {
  const Ring ring = FollowRing(grid, r.x1, r.y1);
  ASSERT_TRUE(ring.closed);
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) {
      SCOPED_TRACE(testing::Message() << "cell " << x << "," << y);
      const bool border = x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2 &&
                          (x == r.x1 || x == r.x2 || y == r.y1 || y == r.y2);
      if (border) { EXPECT_TRUE(ring.covered.count({x, y})); }
      if (!ring.covered.count({x, y})) { EXPECT_EQ(grid.At(x, y).track, 0); }
    }
}

CircuitResult Build(TrackGrid& grid, Selection selection, std::uint8_t element) {
  return BuildClosedCircuit(grid, Rules(), selection, element);
}

struct RingCase {
  std::uint8_t element;
  Selection selection;  // as dragged, corners in any order
};

TEST(ClosedCircuit, EveryRoadKindBuildsAClosedRingOfFittingSides) {
  // The road families have one-cell corners; the other kinds' corners take
  // two cells each way, so their rings need four.
  const std::vector<Selection> any_size = {{3, 4, 7, 7}, {7, 7, 3, 4}, {10, 10, 11, 14}, {2, 2, 3, 3},
                                           {1, 1, 30, 30}, {20, 5, 28, 6}, {26, 26, 30, 30}};
  const std::vector<Selection> four_up = {{3, 4, 7, 7}, {7, 7, 3, 4}, {10, 10, 13, 13}, {1, 1, 30, 30}, {12, 3, 15, 20}};
  // Paved, dirt and icy (any piece of the family), elevated in both
  // directions, banked, and the two kinds of corner letter Q.
  const std::uint8_t elements[] = {0x04, 0x0A, 0x4A, 0x0E, 0x86, 0x18, 0x93, 0x22, 0x23, 0x63, 0x30, 0x33, 0x34, 0x69, 0x6C};
  for (std::uint8_t element : elements)
    for (const Selection& shape : Tile(element).family != 0 ? any_size : four_up) {
      SCOPED_TRACE(testing::Message() << "element " << std::hex << int(element) << std::dec << " selection "
                                      << int(shape.x1) << "," << int(shape.y1) << "-" << int(shape.x2) << ","
                                      << int(shape.y2));
      TrackGrid grid;
      ASSERT_EQ(Build(grid, shape, element), CircuitResult::Built);
      ExpectClosedRing(grid, SelectedRect(shape));
    }
}

TEST(ClosedCircuit, TheRingCheckSeesAPieceTurnedWrongOrMissing) {
  TrackGrid grid;
  Build(grid, {3, 3, 8, 8}, 0x30);
  ExpectClosedRing(grid, {3, 3, 8, 8});
  TrackGrid turned = grid;
  turned.At(3, 5).track = 0x31;  // banked high on the wrong side
  EXPECT_FALSE(FollowRing(turned, 3, 3).closed);
  TrackGrid gap = grid;
  gap.At(5, 8).track = 0;
  EXPECT_FALSE(FollowRing(gap, 3, 3).closed);
}

TEST(ClosedCircuit, FiveByFourGetsSmallCornersAndStraightsFromTheFamily) {
  struct Family {
    std::uint8_t element, corners[4], straight_ns, straight_ew;
  };
  const Family families[] = {{0x05, {0x06, 0x07, 0x09, 0x08}, 0x04, 0x05},
                             {0x12, {0x10, 0x11, 0x13, 0x12}, 0x0E, 0x0F},
                             {0x1F, {0x1A, 0x1B, 0x1D, 0x1C}, 0x18, 0x19}};
  for (const Family& f : families) {
    SCOPED_TRACE(int(f.element));
    TrackGrid grid;
    Selection selection{9, 8, 5, 5};
    ASSERT_EQ(BuildClosedCircuit(grid, Rules(), selection, f.element), CircuitResult::Built);
    EXPECT_EQ(selection, (Selection{5, 5, 9, 8}));  // normalized, and kept
    EXPECT_EQ(grid.At(5, 5).track, f.corners[0]);
    EXPECT_EQ(grid.At(9, 5).track, f.corners[1]);
    EXPECT_EQ(grid.At(9, 8).track, f.corners[2]);
    EXPECT_EQ(grid.At(5, 8).track, f.corners[3]);
    for (int y = 6; y <= 7; ++y) {
      EXPECT_EQ(grid.At(5, y).track, f.straight_ns);
      EXPECT_EQ(grid.At(9, y).track, f.straight_ns);
    }
    for (int x = 6; x <= 8; ++x) {
      EXPECT_EQ(grid.At(x, 5).track, f.straight_ew);
      EXPECT_EQ(grid.At(x, 8).track, f.straight_ew);
    }
  }
}

TEST(ClosedCircuit, EnterAgainTogglesLargeAndSmallCorners) {
  for (const Selection& shape : {Selection{5, 5, 9, 8}, Selection{3, 3, 6, 6}, Selection{1, 1, 30, 30}}) {
    const CellRect r = SelectedRect(shape);
    TrackGrid grid;
    Build(grid, shape, 0x04);
    EXPECT_EQ(grid.At(r.x1, r.y1).track, 0x06);
    Build(grid, shape, 0x04);
    // Large corners at the four corners, straights one cell shorter at each end.
    EXPECT_EQ(grid.At(r.x1, r.y1).track, 0x0A);
    EXPECT_EQ(grid.At(r.x2 - 1, r.y1).track, 0x0B);
    EXPECT_EQ(grid.At(r.x2 - 1, r.y2 - 1).track, 0x0D);
    EXPECT_EQ(grid.At(r.x1, r.y2 - 1).track, 0x0C);
    ExpectClosedRing(grid, r);
    Build(grid, shape, 0x04);
    EXPECT_EQ(grid.At(r.x1, r.y1).track, 0x06);
    ExpectClosedRing(grid, r);
  }
}

TEST(ClosedCircuit, LargeCornersOnlyWhereFourFitWithoutOverlapping) {
  // Too small one way or the other: the small corner stays small.
  for (const Selection& shape : {Selection{5, 5, 6, 9}, Selection{5, 5, 7, 7}, Selection{5, 5, 9, 7}}) {
    TrackGrid grid;
    Build(grid, shape, 0x04);
    Build(grid, shape, 0x04);
    EXPECT_EQ(grid.At(5, 5).track, 0x06);
    ExpectClosedRing(grid, SelectedRect(shape));
  }
}

TEST(ClosedCircuit, TwoCellCornersThatCannotAllFitBuildNothing) {
  for (std::uint8_t element : {0x22, 0x30, 0x69})
    for (const Selection& shape : {Selection{5, 5, 7, 9}, Selection{5, 5, 9, 6}, Selection{5, 5, 6, 6}}) {
      TrackGrid grid;
      EXPECT_EQ(Build(grid, shape, element), CircuitResult::Nothing) << int(element);
      EXPECT_EQ(grid, TrackGrid{});
    }
}

TEST(ClosedCircuit, OneColumnOrRowIsAStraightLine) {
  struct LineCase {
    std::uint8_t element;
    Selection selection;
    std::uint8_t expected;
  };
  const LineCase cases[] = {
      {0x04, {4, 3, 4, 8}, 0x04},  {0x06, {4, 8, 4, 3}, 0x04},  {0x04, {3, 4, 8, 4}, 0x05},
      {0x0E, {3, 4, 8, 4}, 0x0F},  {0x23, {7, 1, 7, 6}, 0x22},  {0x22, {1, 7, 6, 7}, 0x23},
      {0x6E, {2, 2, 2, 7}, 0x6D},  {0x6D, {2, 2, 7, 2}, 0x6E},  {0x34, {9, 9, 9, 9}, 0x30},
      {0x69, {30, 25, 30, 30}, 0x67},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << int(c.element));
    TrackGrid grid;
    ASSERT_EQ(Build(grid, c.selection, c.element), CircuitResult::Built);
    const CellRect r = SelectedRect(c.selection);
    int placed = 0;
    for (int y = 1; y <= GRID_SIZE; ++y)
      for (int x = 1; x <= GRID_SIZE; ++x)
        if (grid.At(x, y).track != 0) {
          EXPECT_TRUE(x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2);
          EXPECT_EQ(grid.At(x, y).track, c.expected);
          ++placed;
        }
    EXPECT_EQ(placed, r.Width() * r.Height());
  }
}

TEST(ClosedCircuit, HighwayHasNoCornersAndEmptiesTheCornerCells) {
  TrackGrid grid;
  for (auto [x, y] : {std::pair{4, 4}, {8, 4}, {8, 9}, {4, 9}}) grid.At(x, y).track = 0x99;
  ASSERT_EQ(Build(grid, {4, 4, 8, 9}, 0x6D), CircuitResult::Built);
  for (auto [x, y] : {std::pair{4, 4}, {8, 4}, {8, 9}, {4, 9}}) EXPECT_EQ(grid.At(x, y).track, 0);
  for (int y = 5; y <= 8; ++y) {
    EXPECT_EQ(grid.At(4, y).track, 0x6D);
    EXPECT_EQ(grid.At(8, y).track, 0x6D);
  }
  for (int x = 5; x <= 7; ++x) {
    EXPECT_EQ(grid.At(x, 4).track, 0x6E);
    EXPECT_EQ(grid.At(x, 9).track, 0x6E);
  }
}

TEST(ClosedCircuit, SceneryFillsTheSelectionAndOtherPiecesDoNothing) {
  TrackGrid grid;
  grid.At(12, 12).track = 0x0A;  // a large corner reaching into the selection is removed
  grid.At(13, 12).track = FILLER_SIDE;
  grid.At(12, 13).track = FILLER_BOTTOM;
  grid.At(13, 13).track = FILLER_CORNER;
  ASSERT_EQ(Build(grid, {13, 13, 15, 14}, 0x99), CircuitResult::Filled);
  for (int y = 12; y <= 15; ++y)
    for (int x = 12; x <= 16; ++x) {
      const bool inside = x >= 13 && x <= 15 && y >= 13 && y <= 14;
      EXPECT_EQ(grid.At(x, y).track, inside ? 0x99 : 0) << x << "," << y;
    }

  // Ramps, loops, pipes, splits, tunnels, chicanes, fillers: no circuit of them.
  for (std::uint8_t element : {0x24, 0x40, 0x44, 0x57, 0x42, 0x3C, 0x00, 0xFD, 0xB6}) {
    TrackGrid before;
    before.At(5, 5).track = 0x06;
    TrackGrid after = before;
    EXPECT_EQ(Build(after, {5, 5, 9, 9}, element), CircuitResult::Nothing) << int(element);
    EXPECT_EQ(after, before);
  }
}

TEST(ClosedCircuit, AFamilyWithoutCornersOrStraightsInTheCatalogBuildsNothing) {
  TileCatalog catalog = BuiltCatalog();
  for (TileInfo& tile : catalog.tiles)
    if (tile.family == 2 && tile.shortcut == 's') tile.shortcut = 'S';
  TrackGrid grid;
  Selection selection{5, 5, 9, 9};
  EXPECT_EQ(BuildClosedCircuit(grid, PlacingRules{catalog, false}, selection, 0x0E), CircuitResult::Nothing);
  EXPECT_EQ(grid, TrackGrid{});
}

TEST(ClosedCircuit, ConflictsAllowedWriteOverWhatIsThere) {
  TrackGrid grid;
  grid.At(3, 3).track = 0x0A;
  grid.At(4, 3).track = FILLER_SIDE;
  grid.At(3, 4).track = FILLER_BOTTOM;
  grid.At(4, 4).track = FILLER_CORNER;
  Selection selection{4, 4, 7, 7};
  BuildClosedCircuit(grid, PlacingRules{BuiltCatalog(), true}, selection, 0x04);
  EXPECT_EQ(grid.At(3, 3).track, 0x0A);  // the overlapped corner keeps its other cells
  EXPECT_EQ(grid.At(4, 3).track, FILLER_SIDE);
  EXPECT_EQ(grid.At(4, 4).track, 0x06);
}

}  // namespace

#include "analysis/path_tracer.h"

#include <gtest/gtest.h>

#include <tuple>

#include "analysis/check_code.h"
#include "analysis/path_statistics.h"
#include "analysis/path_walk.h"
#include "analysis/track_step.h"
#include "analysis_fixtures.h"
#include "test_support.h"

namespace {

using namespace trace_fixture;
using List = std::vector<std::uint8_t>;

std::string Repeat(const std::string& part, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += part;
  return s;
}

TEST(TraceAllPaths, ClosedLoopIsOneSegmentAndOneCompletePath) {
  TrackGrid grid = Draw({"r--7", "^..|", "L--J"});
  PathTables t = TraceAllPaths(grid, Catalog());
  ASSERT_EQ(t.segment_count, 1);
  EXPECT_TRUE(t.Segment(1).reaches_finish);
  EXPECT_FALSE(t.Segment(1).has_problem);
  EXPECT_EQ(t.Segment(1).end, (CellPosition{1, 2}));
  ASSERT_EQ(t.path_count, 1);
  EXPECT_EQ(t.Path(1).segment_list, List{1});
  EXPECT_TRUE(t.Path(1).complete);
  EXPECT_EQ(t.Path(1).code, 0);
  EXPECT_FALSE(t.TooComplex());
}

TEST(TraceAllPaths, StartProblemsLeaveTheTablesEmpty) {
  for (auto rows : {std::initializer_list<const char*>{"|||"}, {"^.^"}}) {
    PathTables t = TraceAllPaths(Draw(rows), Catalog());
    EXPECT_EQ(t.segment_count, 0);
    EXPECT_EQ(t.path_count, 0);
  }
  TrackGrid sloped = Draw({"^"});
  SetTerrain(sloped, 1, 1, 7);
  EXPECT_EQ(TraceAllPaths(sloped, Catalog()).segment_count, 0);
}

TEST(TraceAllPaths, ForkChildrenGoStraightFirstThenClockwise) {
  // The straight branch runs off the grid, the east branch comes round to the start.
  TrackGrid grid = Draw({"|..",
               "Y-7",
               "|.|",
               "|.|",
               "^.|",
               "L-J"});
  PathTables t = TraceAllPaths(grid, Catalog());
  ASSERT_EQ(t.segment_count, 3);
  EXPECT_EQ(t.Segment(2).heading, NORTH);
  EXPECT_EQ(t.Segment(3).heading, EAST);
  EXPECT_EQ(t.Segment(2).code, GRID_BORDER);
  EXPECT_TRUE(t.Segment(3).reaches_finish);
  EXPECT_TRUE(t.Segment(1).reaches_finish);
  EXPECT_EQ(t.Segment(1).code, GRID_BORDER);  // taken from the first child
  EXPECT_FALSE(t.Segment(1).has_problem);
  ASSERT_EQ(t.path_count, 2);
  EXPECT_EQ(t.Path(1).segment_list, (List{1, 2}));
  EXPECT_EQ(t.Path(1).code, GRID_BORDER);
  EXPECT_FALSE(t.Path(1).complete);
  EXPECT_EQ(t.Path(2).segment_list, (List{1, 3}));
  EXPECT_TRUE(t.Path(2).complete);
  EXPECT_EQ(t.Path(2).code, 0);
}

TEST(TraceAllPaths, CopiesMadeAtAForkAreNumberedBeforeTheOriginalGoesOn) {
  // Two forks in a row whose side branches end at once.
  PathTables t = TraceAllPaths(Serpentine("FF"), Catalog());
  ASSERT_EQ(t.segment_count, 5);
  EXPECT_EQ(t.Segment(1).child1, 2);
  EXPECT_EQ(t.Segment(1).child2, 5);  // the second fork's branches come first
  ASSERT_EQ(t.path_count, 3);
  EXPECT_EQ(t.Path(1).segment_list, (List{1, 2, 3}));
  EXPECT_EQ(t.Path(2).segment_list, (List{1, 5}));
  EXPECT_EQ(t.Path(3).segment_list, (List{1, 2, 4}));
  EXPECT_EQ(t.Path(1).code, GRID_BORDER);
  EXPECT_EQ(t.Path(2).code, PATH_INTERRUPTED);
}

TEST(TraceAllPaths, ForkDrivenAgainstItsDirectionIsWrongWay) {
  TrackGrid grid = Draw({"r-7", "|.|", "Y-J", "^.."});
  PathTables t = TraceAllPaths(grid, Catalog());
  ASSERT_EQ(t.segment_count, 3);
  EXPECT_EQ(t.Segment(2).code, WRONG_WAY);
  EXPECT_EQ(t.Segment(3).code, WRONG_WAY);
  ASSERT_EQ(t.path_count, 2);
  EXPECT_EQ(t.Path(1).code, WRONG_WAY);
  EXPECT_EQ(t.Path(2).code, WRONG_WAY);
}

TEST(TraceAllPaths, ForkEnteredAgainFromItsStemIsWrongWay) {
  // Both the start and the fork's east branch reach the U piece, which sends
  // every car north into the fork's stem.
  TrackGrid grid = Draw({"..|..",
                         "..Y-7",
                         "..|.|",
                         ">-U-J"});
  PathTables t = TraceAllPaths(grid, Catalog());
  ASSERT_EQ(t.segment_count, 3);
  EXPECT_EQ(t.Segment(2).code, GRID_BORDER);
  EXPECT_EQ(t.Segment(3).code, WRONG_WAY);
  EXPECT_EQ(t.Segment(3).end, (CellPosition{3, 2}));
  ASSERT_EQ(t.path_count, 2);
  EXPECT_EQ(t.Path(2).code, WRONG_WAY);
}

TEST(TraceAllPaths, MergeIntoASegmentStillBeingTracedIsCyclic) {
  TrackGrid grid = Draw({".v..", ".Y-7", ".|.|", ".L-J"});
  PathTables t = TraceAllPaths(grid, Catalog());
  ASSERT_EQ(t.segment_count, 2);
  EXPECT_TRUE(t.Segment(2).cyclic);
  EXPECT_EQ(t.Segment(2).code, CYCLIC_PATH);
  EXPECT_TRUE(t.Segment(1).cyclic);
  EXPECT_EQ(t.Segment(1).child1, 2);
  ASSERT_EQ(t.path_count, 1);
  EXPECT_EQ(t.Path(1).segment_list, (List{1, 2}));
  EXPECT_EQ(t.Path(1).code, CYCLIC_PATH);
  EXPECT_FALSE(t.Path(1).complete);
}

TEST(TraceAllPaths, AForkIsCyclicOnlyWhenBothBranchesAre) {
  // The fork's east branch ends in a ring through a merge, which it enters
  // again while still tracing it; the north branch runs off the grid, or ends
  // in a ring of its own.
  const struct {
    TrackGrid grid;
    bool north_cyclic;
  } cases[] = {
      {Draw({"|......",
             "|......",
             "Y-7....",
             "|.|.r7.",
             "^.|.MJ.",
             "..|.|..",
             "..L-J.."}),
       false},
      {Draw({"r7.....",
             "MJ.....",
             "Y-7....",
             "|.|.r7.",
             "^.|.MJ.",
             "..|.|..",
             "..L-J.."}),
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.north_cyclic ? "both branches cyclic" : "only the east branch cyclic");
    PathTables t = TraceAllPaths(c.grid, Catalog());
    const PathSegment& fork = t.Segment(1);
    ASSERT_NE(fork.child2, 0);
    EXPECT_EQ(t.Segment(fork.child1).cyclic, c.north_cyclic);
    EXPECT_TRUE(t.Segment(fork.child2).cyclic);
    EXPECT_EQ(fork.cyclic, c.north_cyclic);
  }
}

TEST(TraceAllPaths, MergedBranchesShareTheirContinuation) {
  // A fork whose branches meet again: the second arrival reuses the segment.
  TrackGrid grid = Draw({"r--7",
                         "M7.|",
                         "YJ.|",
                         "^..|",
                         "L--J"});
  PathTables t = TraceAllPaths(grid, Catalog());
  ASSERT_EQ(t.segment_count, 4);  // start, two branches, one continuation
  EXPECT_EQ(t.Segment(2).child1, 3);
  EXPECT_EQ(t.Segment(4).child1, 3);
  ASSERT_EQ(t.path_count, 2);
  EXPECT_EQ(t.Path(1).segment_list, (List{1, 2, 3}));
  EXPECT_EQ(t.Path(2).segment_list, (List{1, 4, 3}));
  EXPECT_TRUE(t.Path(1).complete);
  EXPECT_TRUE(t.Path(2).complete);
}

TEST(TraceAllPaths, RingWithoutSplitOrStartEndsAfterTheStepBound) {
  // The orphan filler sends the car back into the straight it left, for ever.
  TrackGrid grid = Draw({">-f"});
  PathTables t = TraceAllPaths(grid, Catalog());
  ASSERT_EQ(t.segment_count, 1);
  EXPECT_EQ(t.Segment(1).code, CYCLIC_PATH);
  EXPECT_TRUE(t.Segment(1).has_problem);
  EXPECT_EQ(t.Path(1).code, CYCLIC_PATH);
  EXPECT_EQ(t.Segment(1).end, (CellPosition{2, 1}));
  EXPECT_EQ(MeasurePath(t, grid, Catalog(), 1, false), 2);  // the walk stops where the ring begins
}

// A ring of four elevated 2 x 2 corners joined by `across` and `down`
// elevated straights, and under its south-west corner, in that corner's
// filler cell, a ramp `run` straights after the start line: the jump over the
// corner lands in the ring, and the car circles for ever.
TrackGrid JumpIntoRing(int across, int down, int run) {
  TrackGrid grid;
  const int east = 3 + across, south = 3 + down;
  for (auto [x, y, code] : {std::tuple{1, 1, 0x69}, {east, 1, 0x6A}, {1, south, 0x6B}, {east, south, 0x6C}}) {
    grid.At(x, y).track = static_cast<std::uint8_t>(code);
    grid.At(x + 1, y).track = FILLER_SIDE;
    grid.At(x, y + 1).track = FILLER_BOTTOM;
    grid.At(x + 1, y + 1).track = FILLER_CORNER;
  }
  for (int x = 3; x < east; ++x) grid.At(x, 1).track = grid.At(x, south + 1).track = 0x23;
  for (int y = 3; y < south; ++y) grid.At(1, y).track = grid.At(east + 1, y).track = 0x22;
  grid.At(1, south + 1).track = 0x61;  // solid ramp rising north
  for (int y = south + 2; y < south + 2 + run; ++y) grid.At(1, y).track = STRAIGHT_NS;
  grid.At(1, south + 2 + run).track = START_NORTH;
  return grid;
}

// The segment ends where the car stands when the bound is used up, which
// depends on the ring's length (4, 14 and 22 steps here) and on the run to it.
TEST(TraceAllPaths, ARingEnteredByAJumpEndsWhereTheStepBoundLeavesTheCar) {
  const TileCatalog catalog = LoadTileCatalog(BuiltHomeDirectory());
  for (auto [across, down, run] : {std::tuple{0, 0, 0}, {3, 2, 0}, {3, 2, 3}, {5, 4, 1}, {5, 4, 6}}) {
    const TrackGrid grid = JumpIntoRing(across, down, run);
    const PathTables t = TraceAllPaths(grid, catalog);
    ASSERT_EQ(t.segment_count, 1);
    const PathSegment& s = t.Segment(1);
    EXPECT_TRUE(s.cyclic);
    EXPECT_EQ(s.code, CYCLIC_PATH);
    EXPECT_FALSE(s.reaches_finish);
    // Where the car stands after every step of the bound, walked one by one.
    PathCursor car;
    car.x = s.start.x;
    car.y = s.start.y;
    car.heading = s.heading;
    car.entry_side = s.entry_side;
    for (int step = 0; step < MAX_SEGMENT_STEPS; ++step) car = StepAlongTrack(grid, catalog, car, false);
    EXPECT_EQ(s.end, (CellPosition{car.x, car.y})) << across << " " << down << " " << run;
  }
}

TEST(TraceAllPaths, EveryRingEndsAtTheStepBound) {
  // Lane 1 and every other lane hold forks whose side branch circles for ever.
  TrackGrid grid = Serpentine(Repeat("R", 126));
  PathTables t = TraceAllPaths(grid, Catalog());
  ASSERT_EQ(t.segment_count, 253);
  int rings = 0;
  for (int n = 1; n <= t.segment_count; ++n) rings += t.Segment(n).code == CYCLIC_PATH && t.Segment(n).has_problem;
  EXPECT_GE(rings, 50);
  EXPECT_EQ(MeasureAllPaths(t, grid, Catalog()).size(), 127u);
}

TEST(TraceAllPaths, WarningsAreKeptAndTheWalkGoesOn) {
  TrackGrid grid = Draw({"r--7",
                         "V..|",
                         "...|",
                         "A..|",
                         "^..|",
                         "L--J"});
  SetTerrain(grid, 1, 4, 9);  // the ramp stands on a slope falling north
  PathTables t = TraceAllPaths(grid, Catalog());
  ASSERT_EQ(t.segment_count, 1);
  EXPECT_EQ(t.Segment(1).code, JUMP_NOT_FEASIBLE);
  EXPECT_TRUE(t.Segment(1).has_problem);
  ASSERT_EQ(t.path_count, 1);
  EXPECT_TRUE(t.Path(1).complete);
  EXPECT_EQ(t.Path(1).code, JUMP_NOT_FEASIBLE);
}

TEST(TraceAllPaths, ErrorAfterAWarningReplacesIt) {
  TrackGrid grid = Draw({"-..",
                         "V..",
                         "...",
                         "A..",
                         "^.."});
  SetTerrain(grid, 1, 4, 9);
  PathTables t = TraceAllPaths(grid, Catalog());
  EXPECT_EQ(t.Segment(1).code, JUMP_NOT_FEASIBLE);  // a path end does not replace a warning...
  grid.At(1, 1).track = ELEVATED_NS;
  t = TraceAllPaths(grid, Catalog());
  EXPECT_EQ(t.Segment(1).code, TRACK_TYPE_MISMATCH);  // ...but a path error does
}

struct LimitCase {
  const char* modules;
  int segments;
  int paths;
  bool too_complex;
};

class TraceLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(TraceLimits, CountsSegmentsAndPaths) {
  const LimitCase& c = GetParam();
  PathTables t = TraceAllPaths(Serpentine(c.modules), Catalog());
  EXPECT_EQ(t.segment_count, c.segments);
  EXPECT_EQ(t.path_count, c.paths);
  EXPECT_EQ(t.TooComplex(), c.too_complex);
}

// The limit cases: 126 forks in a chain give 253 segments, 127 would need the
// 255th; nine re-merging forks give 512 paths, ten would give 1024.
const LimitCase LIMIT_CASES[] = {
    {"F", 3, 2, false},
    {"D", 4, 2, false},
    {"M", 2, 1, false},
    {"", 1, 1, false},
    {nullptr, 253, 127, false},
    {nullptr, 255, 1, true},  // the start segment stops at once: no children
    {nullptr, 28, 512, false},
    {nullptr, 31, 1000, true},
    {nullptr, 254, 999, false},
};

std::vector<LimitCase> LimitCases() {
  std::vector<LimitCase> cases(std::begin(LIMIT_CASES), std::end(LIMIT_CASES));
  static const std::string forks126 = Repeat("F", 126), forks127 = Repeat("F", 127);
  static const std::string diamonds9 = Repeat("D", 9), diamonds10 = Repeat("D", 10);
  // Forks ending at once after 0, 1, 2, 5, 6, 7 and 8 re-merging forks add
  // 487 dead ends to the 512 routes; the merges fill the table to the limit.
  static const std::string worst = "FDFDFDDDFDFDFDFD" + Repeat("M", 212);
  cases[4].modules = forks126.c_str();
  cases[5].modules = forks127.c_str();
  cases[6].modules = diamonds9.c_str();
  cases[7].modules = diamonds10.c_str();
  cases[8].modules = worst.c_str();
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, TraceLimits, ::testing::ValuesIn(LimitCases()),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(TraceAllPaths, EveryPathOfTheWorstTrackEndsProperly) {
  TrackGrid grid = Serpentine("FDFDFDDDFDFDFDFD" + Repeat("M", 212));
  PathTables t = TraceAllPaths(grid, Catalog());
  ASSERT_EQ(t.path_count, 999);
  int interrupted = 0, at_border = 0;
  for (const TrackPath& path : t.paths) {
    interrupted += path.code == PATH_INTERRUPTED;
    at_border += path.code == GRID_BORDER;
    EXPECT_LE(path.segment_list.size(), static_cast<std::size_t>(MAX_SEGMENTS));
  }
  EXPECT_EQ(interrupted, 487);
  EXPECT_EQ(at_border, 512);
  std::vector<PathMeasure> all = MeasureAllPaths(t, grid, Catalog());
  for (int p : {1, 500, 999}) {
    EXPECT_EQ(all[p - 1].tiles, MeasurePath(t, grid, Catalog(), p, false));
    EXPECT_EQ(all[p - 1].tokens, MeasurePath(t, grid, Catalog(), p, true));
  }
}

}  // namespace

namespace {

// The two readings of the tracer that the real catalog settles.
struct RealCell {
  int x, y;
  std::uint8_t track, terrain;
};

PathTables TraceCells(std::initializer_list<RealCell> cells) {
  TrackGrid grid;
  for (const RealCell& c : cells) grid.At(c.x, c.y) = TrackCell{c.track, c.terrain, 0, 0};
  return TraceAllPaths(grid, LoadTileCatalog(BuiltHomeDirectory()));
}


TEST(TraceAllPaths, ARampAfterATunnelAtTheBorderEndsTheRouteThere) {
  // Start south, tunnel, ramp rising south in the last row: nothing lies
  // beyond the ramp to make it a bump or not, and the route ends at the border.
  PathTables t = TraceCells({{5, 28, 0xB3, 0}, {5, 29, 0x42, 0}, {5, 30, 0x62, 0}});
  ASSERT_EQ(t.path_count, 1);
  EXPECT_EQ(t.Path(1).code, GRID_BORDER);
  EXPECT_EQ(t.Segment(1).end, (CellPosition{5, 30}));
  // One row higher the cell beyond is on the grid and empty: too short a run-up.
  t = TraceCells({{5, 27, 0xB3, 0}, {5, 28, 0x42, 0}, {5, 29, 0x62, 0}});
  EXPECT_EQ(t.Path(1).code, SHORT_RUN_UP);
  // After a slalom, which keeps the run-up, the ramp jumps and finds nothing to land on.
  t = TraceCells({{5, 26, 0xB3, 0}, {5, 27, 0x73, 0}, {5, 28, 0x62, 0}});
  EXPECT_EQ(t.Path(1).code, JUMP_TOO_LONG);
}

TEST(TraceAllPaths, AJumpOntoARingOfCornersIsACyclicRoute) {
  // Four elevated 2 x 2 corners close a ring at (1, 1)-(4, 4).  A ramp
  // standing in the ring's south-west filler cell jumps over the corner at
  // (1, 3) onto the one at (1, 1), and the car circles for ever.
  const TileCatalog catalog = LoadTileCatalog(BuiltHomeDirectory());
  TrackGrid grid = JumpIntoRing(0, 0, 0);
  for (const int slope : {0, 9}) {  // 9 falls north: the jump is not feasible, a warning first
    grid.At(1, 4).terrain = static_cast<std::uint8_t>(slope);
    const PathTables t = TraceAllPaths(grid, catalog);
    ASSERT_EQ(t.segment_count, 1);
    ASSERT_EQ(t.path_count, 1);
    EXPECT_EQ(t.Path(1).code, CYCLIC_PATH) << slope;
    EXPECT_TRUE(t.Segment(1).cyclic) << slope;
    EXPECT_EQ(ComputePathStatistics(t, MeasureAllPaths(t, grid, catalog)).cycles, 1) << slope;
  }
}

}  // namespace

// The game's own acceptance check: the players' tracks, and one small grid for
// each rule of the walk, with the fault and the cell the game reports.
#include <gtest/gtest.h>

#include "analysis/game_check.h"
#include "analysis/game_check_fixtures.h"
#include "files/track_file.h"
#include "test_support.h"

// Googletest finds this through the namespace of GameVerdict, so it has to stay outside the
// unnamed namespace below. It makes a failed comparison show the fault and its cell.
void PrintTo(const GameVerdict& verdict, std::ostream* out) {
  *out << (verdict.Accepts() ? "accepted" : GameFaultWords(verdict.fault)) << " at (" << verdict.x << ", " << verdict.y
       << ")";
}

namespace {

constexpr std::uint8_t START_N = 0x01, START_S = 0xB3, START_E = 0xB4, START_W = 0x89, DIRT_START_N = 0x86;
constexpr std::uint8_t ROAD_NS = 0x04, ROAD_EW = 0x05;
constexpr std::uint8_t CORNER_ES = 0x06, CORNER_SW = 0x07, CORNER_NE = 0x08, CORNER_NW = 0x09;
constexpr std::uint8_t LARGE_ES = 0x0A, LARGE_SW = 0x0B, LARGE_NE = 0x0C, LARGE_NW = 0x0D;
constexpr std::uint8_t ELEVATED_NS = 0x22, RAMP_UP_N = 0x26, RAMP_UP_S = 0x27, RAMP_UP_E = 0x24, RAMP_UP_W = 0x25;
// 0x4B entered from the south leads on to the north and the west.
constexpr std::uint8_t TUNNEL_NS = 0x42, SLALOM_NS = 0x73, CROSSROAD = 0x4A, FORK_N_E = 0x4F, FORK_N_W = 0x4B;
// Each filler points back to the top-left cell of its piece: E lies to the right of it, S below
// it, SE diagonally.
constexpr std::uint8_t FILLER_SE = 0xFD, FILLER_S = 0xFE, FILLER_E = 0xFF;

struct Placed {
  int x, y;
  std::uint8_t code;
};

// Cells not listed stay as a new TrackGrid has them; of a cell listed twice the later code stays.
TrackGrid Grid(std::initializer_list<Placed> cells) {
  TrackGrid grid;
  for (const Placed& c : cells) grid.At(c.x, c.y).track = c.code;
  return grid;
}

// A 2 x 2 piece with its three fillers.
void PutLarge(TrackGrid& grid, int x, int y, std::uint8_t code) {
  // (x, y) is the top-left cell, so both must be below GRID_SIZE.
  grid.At(x, y).track = code;
  grid.At(x + 1, y).track = FILLER_E;
  grid.At(x, y + 1).track = FILLER_S;
  grid.At(x + 1, y + 1).track = FILLER_SE;
}

// A small circuit round (5..7, 1..3), started at (5, 2) northwards.
TrackGrid Loop() {
  // Driven clockwise: (7, 2) is entered from the north and (6, 1) from the west. The cases that
  // replace one of these cells rely on that.
  return Grid({{5, 1, CORNER_ES}, {6, 1, ROAD_EW}, {7, 1, CORNER_SW}, {5, 2, START_N}, {7, 2, ROAD_NS},
               {5, 3, CORNER_NE}, {6, 3, ROAD_EW}, {7, 3, CORNER_NW}});
}

// Takes the grid by value, so one base grid can serve several cases.
TrackGrid With(TrackGrid grid, std::initializer_list<Placed> cells) {
  for (const Placed& c : cells) grid.At(c.x, c.y).track = c.code;
  return grid;
}

// Four large corners round (1..5, 1..5) joined by straights, the start at (1, 3).
TrackGrid LargeCornerLoop(std::uint8_t start) {
  // The direction of the start decides which fillers the car meets. Northwards it enters (1, 2)
  // from the south, (5, 4) from the north and (2, 5) from the east; southwards (4, 5) from the
  // west, (5, 2) from the south and (2, 1) from the east.
  TrackGrid grid = Grid({{3, 1, ROAD_EW}, {1, 3, start}, {5, 3, ROAD_NS}, {3, 5, ROAD_EW}});
  PutLarge(grid, 1, 1, LARGE_ES);
  PutLarge(grid, 4, 1, LARGE_SW);
  PutLarge(grid, 1, 4, LARGE_NE);
  PutLarge(grid, 4, 4, LARGE_NW);
  return grid;
}

// Terrain: a plateau (6) over rows 1..row-1, the slope `slope` across row `row`,
// grass below: every seam fits.
void SlopeBand(TrackGrid& grid, int row, int slope) {
  // The bands span the full width because a plateau ending inside a row would itself be a terrain
  // mismatch.
  for (int y = 1; y < row; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) grid.At(x, y).terrain = 6;
  for (int x = 1; x <= GRID_SIZE; ++x) grid.At(x, row).terrain = static_cast<std::uint8_t>(slope);
}

// A circuit whose west side climbs a ramp at (5, 20) northwards, flies over
// `gap` empty cells and lands on `landing`; before the ramp, after a corner,
// lies `before_ramp`.  Started at (7, 14) southwards.
TrackGrid JumpLoop(std::uint8_t before_ramp, int gap, std::uint8_t landing = RAMP_UP_S) {
  TrackGrid grid = Grid({{5, 13, CORNER_ES}, {6, 13, ROAD_EW}, {7, 13, CORNER_SW}, {7, 14, START_S},
                         {7, 22, CORNER_NW}, {6, 22, ROAD_EW}, {5, 22, CORNER_NE}, {5, 21, before_ramp},
                         {5, 20, RAMP_UP_N}});
  for (int y = 15; y <= 21; ++y) grid.At(7, y).track = ROAD_NS;
  // With gap 1 the landing is at (5, 18) and roads fill rows 14 to 17; with gap 2 it is at (5,
  // 17). The gap may be 5 at most, or the landing would overwrite the corner at (5, 13).
  grid.At(5, 19 - gap).track = landing;
  for (int y = 14; y < 19 - gap; ++y) grid.At(5, y).track = ROAD_NS;
  return grid;
}

// Columns of forks climbing from (1, 30): every fork keeps its east branch for later.
TrackGrid ForkSerpentine() {
  TrackGrid grid;
  grid.At(1, 30).track = START_N;
  // Columns 1 and 2 leave 28 branches each, 56 together; climbing column 3 from row 29, the 65th
  // is left at row 21. In column 2, driven downwards, the side branch lies to the west.
  for (int x = 1; x <= 3; ++x) {
    const bool up = x % 2 == 1;
    for (int y = 2; y <= 29; ++y) grid.At(x, y).track = up ? FORK_N_E : 0x51;  // 0x51: from N, S and W
    if (up) {
      grid.At(x, 1).track = CORNER_ES;
      grid.At(x + 1, 1).track = CORNER_SW;
    } else {
      grid.At(x, 30).track = CORNER_NE;
      grid.At(x + 1, 30).track = CORNER_NW;
    }
  }
  return grid;
}

// One grid with the verdict expected for it; `rule` is the label printed when they differ.
struct RuleCase {
  const char* rule;
  TrackGrid grid;
  GameVerdict verdict;
};

std::vector<RuleCase> RuleCases() {
  using F = GameFault;
  // Each case holds its own copy of the grid, so a block may go on changing its grid for the next
  // case.
  std::vector<RuleCase> cases;
  cases.push_back({"a closed circuit", Loop(), {}});
  {
    TrackGrid grid = Loop();
    for (int x = 1; x <= GRID_SIZE; ++x) grid.At(x, 10).terrain = 6;  // fits along the row, not across
    // This lone cell breaks its row at the seam with (19, 25), and the cell to the right of the
    // seam is reported. Row 10 lies higher but breaks only the columns, so it shows up once this
    // cell is grass again.
    grid.At(20, 25).terrain = 6;
    cases.push_back({"terrain: the rows are scanned before the columns", grid, {F::TERRAIN_MISMATCH, 20, 25}});
    grid.At(20, 25).terrain = 0;
    cases.push_back({"terrain: then the columns", grid, {F::TERRAIN_MISMATCH, 1, 10}});
  }
  cases.push_back({"no start", With(Loop(), {{5, 2, ROAD_NS}}), {F::NO_START, 0, 0}});
  cases.push_back({"a dirt start", With(Loop(), {{5, 2, DIRT_START_N}}), {}});
  // Three starts in all. Row by row (20, 1) is the first and (3, 2) the second; column by column
  // the second would have been (5, 2).
  cases.push_back({"a second start, in scan order", With(Loop(), {{20, 1, START_E}, {3, 2, 0x96}}),
                   {F::TOO_MANY_STARTS, 3, 2}});
  cases.push_back({"codes 0xB6..0xFC are north-south roads", With(Loop(), {{7, 2, 0xC7}, {20, 20, 0xB6}}), {}});
  cases.push_back({"... also where an east-west road should be", With(Loop(), {{6, 1, 0xFC}}), {F::NO_PATH, 6, 1}});
  cases.push_back({"through the fillers at points 11, 5 and 9", LargeCornerLoop(START_N), {}});
  cases.push_back({"through the fillers at points 6, 12 and 8", LargeCornerLoop(START_S), {}});
  {
    // The filler at (4, 10) belongs to the piece one cell up, so the fault is reported there and
    // not at the cell the car entered.
    TrackGrid grid = Grid({{5, 10, START_W}, {4, 10, FILLER_S}, {4, 9, LARGE_ES}});
    cases.push_back({"westwards into a bottom filler (point 7) nothing matches", grid, {F::NO_PATH, 4, 9}});
    cases.push_back({"southwards into a bottom filler: internal error at the anchor",
                     Grid({{4, 8, START_S}, {4, 9, FILLER_S}}), {F::INTERNAL_ERROR, 4, 8}});
    // The anchor would be (3, 0), so the filler's own cell is reported.
    cases.push_back({"a filler whose anchor lies off the grid", Grid({{3, 2, START_N}, {3, 1, FILLER_S}}),
                     {F::NO_PATH, 3, 1}});
  }
  {
    // The circuit climbs the slope at (5, 2) and comes down it at (7, 2).
    TrackGrid grid = Loop();
    SlopeBand(grid, 2, 7);
    // The start moves down to the grass at (6, 3), as it would be removed on the slope; heading
    // west it keeps the circuit clockwise.
    grid.At(5, 2).track = ROAD_NS;
    grid.At(6, 3).track = START_W;
    cases.push_back({"a road up and down a slope", grid, {}});
    grid.At(7, 2).track = ROAD_EW;
    cases.push_back({"a road across a slope is removed", grid, {F::NO_PATH, 7, 2}});
    // The verdict is NO_PATH at the start's cell and not NO_START: the start is still found, but
    // no piece is left there to drive.
    TrackGrid on_slope = Loop();
    SlopeBand(on_slope, 2, 7);
    cases.push_back({"a start on a slope is removed", on_slope, {F::NO_PATH, 5, 2}});
  }
  cases.push_back({"a road meets a raised deck", With(Loop(), {{7, 2, ELEVATED_NS}}), {F::PIECE_MISMATCH, 7, 2}});
  cases.push_back({"a corner before the ramp", JumpLoop(ROAD_NS, 1), {}});
  cases.push_back({"a slalom keeps the run-up", JumpLoop(SLALOM_NS, 1), {}});
  // The cell is the first one beyond the ramp. The next two verdicts name the cell where the car
  // comes down.
  cases.push_back({"a tunnel resets it", JumpLoop(TUNNEL_NS, 1), {F::NO_RUN_UP, 5, 19}});
  cases.push_back({"a jump over two cells is too long", JumpLoop(ROAD_NS, 2), {F::JUMP_TOO_LONG, 5, 17}});
  cases.push_back({"a jump must land on a raised end", JumpLoop(ROAD_NS, 1, ROAD_NS), {F::PIECE_MISMATCH, 5, 18}});
  {
    // The fork is driven northwards first and its east branch waits. Here north closes the circuit
    // and (6, 19) is empty; in the next grid (5, 18) is empty and east closes it. One closed
    // branch is enough.
    TrackGrid dead_end_later = Grid({{5, 20, START_N}, {5, 19, FORK_N_E}, {5, 18, CORNER_SW}, {4, 18, CORNER_ES},
                                     {4, 19, ROAD_NS}, {4, 20, ROAD_NS}, {4, 21, CORNER_NE}, {5, 21, CORNER_NW}});
    cases.push_back({"a side branch that dead-ends after the circuit closed", dead_end_later, {}});
    TrackGrid dead_end_first = Grid({{5, 20, START_N}, {5, 19, FORK_N_E}, {6, 19, CORNER_SW}, {6, 20, ROAD_NS},
                                     {6, 21, CORNER_NW}, {5, 21, CORNER_NE}});
    cases.push_back({"a branch that closes the circuit after a dead end", dead_end_first, {}});
    // North fails first at (5, 18); the verdict names the dead end of the branch driven last.
    cases.push_back({"both branches dead-end", Grid({{5, 20, START_N}, {5, 19, FORK_N_E}}), {F::NO_PATH, 6, 19}});
  }
  {
    // The little ring brings the car back into the fork from the east, which leads south to (5,
    // 4), already driven northwards.
    TrackGrid grid = Grid({{5, 5, START_N}, {5, 4, ROAD_NS}, {5, 3, FORK_N_E}, {5, 2, CORNER_ES},
                           {6, 2, CORNER_SW}, {6, 3, CORNER_NW}});
    cases.push_back({"a piece driven the other way", grid, {F::WRONG_WAY, 5, 4}});
  }
  {
    // Eastwards up the ramp at (10, 5); a bottom-right filler faces the car
    // with no side of its piece.
    TrackGrid grid = Grid({{5, 5, START_E}, {10, 5, RAMP_UP_E}, {13, 5, RAMP_UP_W}});
    for (int x = 6; x <= 9; ++x) grid.At(x, 5).track = ROAD_EW;
    cases.push_back({"a filler facing away is passed over in flight",
                     With(grid, {{12, 5, FILLER_SE}}), {F::JUMP_TOO_LONG, 13, 5}});
    // The filler at (11, 5) has its anchor at (11 - 1, 5 - 1) = (10, 4), the cell reported.
    cases.push_back({"... but right after the ramp it is an internal error", With(grid, {{11, 5, FILLER_SE}}),
                     {F::INTERNAL_ERROR, 10, 4}});
  }
  {
    // A fork at (5, 9) keeps its west branch; the ramp northwards flies off the grid.
    const auto fork_then_ramp = [](int ramp_y) {
      // From row 2 the flight passes (5, 1) and leaves the grid at its second cell; from row 3 it
      // passes two empty cells and leaves at the third. Only the first lets the west branch run,
      // through (4, 9) to the empty (3, 9).
      TrackGrid grid = Grid({{5, 12, START_N}, {4, 9, ROAD_EW}, {5, ramp_y, RAMP_UP_N}});
      for (int y = ramp_y + 1; y <= 11; ++y) grid.At(5, y).track = ROAD_NS;
      // Has to follow the loop, which lays a road on this cell too.
      grid.At(5, 9).track = FORK_N_W;
      return grid;
    };
    cases.push_back({"after a jump off the grid at two cells the branch is driven", fork_then_ramp(2),
                     {F::NO_PATH, 3, 9}});
    // The cell named is the fork with the waiting branch, not one of the flight.
    cases.push_back({"after one that found nothing at three cells it is too long", fork_then_ramp(3),
                     {F::JUMP_TOO_LONG, 5, 9}});
  }
  cases.push_back({"a 65th pending branch", ForkSerpentine(), {F::TOO_MANY_BRANCHES, 3, 21}});
  cases.push_back({"a 901st piece", game_fixture::CrossroadsTwice(), {F::TOO_MANY_PIECES, 30, 28}});
  return cases;
}

TEST(GameCheck, OneGridForEachRule) {
  for (const RuleCase& c : RuleCases()) {
    const GameVerdict verdict = RunGameCheck(c.grid);
    EXPECT_EQ(verdict, c.verdict) << c.rule;
  }
}

// Only the fault is expected for a real track; the cell appears just in the failure message.
struct RealTrackVerdict {
  const char* file;
  GameFault fault;
};

TEST(GameCheck, RealTracks) {
  REQUIRE_SHARED_TRACKS();
  const RealTrackVerdict tracks[] = {
      {"CYDONIA.TRK", GameFault::NONE},       {"FONYOD.TRK", GameFault::NONE},
      {"VISEGRAD.TRK", GameFault::NONE},      {"ZCT044.TRK", GameFault::NONE},
      {"ZCT047.TRK", GameFault::NONE},        {"ZCT070.TRK", GameFault::NONE},
      {"ZCT077.TRK", GameFault::NONE},        {"ZCT094.TRK", GameFault::NONE},
      {"ZCT82.TRK", GameFault::NONE},         {"1st_Akoss_Poo.rpl", GameFault::NONE},
      {"234zdup.rpl", GameFault::NONE},       {"gan_dup.rpl", GameFault::NONE},
      {"NEWTRACK.TRK", GameFault::NO_START},  {"PALETTE.TRK", GameFault::TOO_MANY_STARTS},
  };
  for (const RealTrackVerdict& t : tracks) {
    TrackGrid grid;
    // Stops at an unreadable file, since a verdict on a grid that was not filled would say nothing
    // about the track.
    ASSERT_TRUE(ReadTrackFromFile(SharedTracksDirectory() + t.file, grid)) << t.file;
    const GameVerdict verdict = RunGameCheck(grid);
    EXPECT_EQ(verdict.fault, t.fault) << t.file << ": " << GameFaultWords(verdict.fault) << " at (" << verdict.x
                                      << ", " << verdict.y << ")";
  }
}

}  // namespace

/*
 * Decides whether the game would race a track by going through its set-up check: terrain seams
 * first, then the search for a single start, then a drive over the pieces. The drive alternates
 * between matching the cell ahead to a connection block and driving that block, which sets the
 * next cell, heading and connection type. A second way through a cell waits on a stack until the
 * current route ends. The first fault stops everything; otherwise the track passes if some route
 * has come back to the start.
 */
#include "analysis/game_check.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "analysis/game_tables.h"

namespace {

constexpr int MAX_PENDING_BRANCHES = 64;
constexpr int MAX_PIECES = 900;
constexpr std::uint8_t EMPTY = 0x00;
constexpr std::uint8_t NORTH_SOUTH_ROAD = 0x04;

enum : std::uint8_t { NORTH, EAST, SOUTH, WEST };
constexpr int DX[4] = {0, 1, 0, -1};
constexpr int DY[4] = {-1, 0, 1, 0};

constexpr int RAISED = 1;  // the connection type of a ramp's top and a bridge's end

// The game's copy of the grid: codes 0xB6..0xFC read as the north-south road.
std::uint8_t ElementAt(const TrackGrid& grid, int x, int y) {
  const std::uint8_t code = grid.At(x, y).track;
  return code >= 0xB6 && code <= 0xFC ? NORTH_SOUTH_ROAD : code;
}

int StartHeading(std::uint8_t code) {
  switch (code) {
    case 0x01: case 0x86: case 0x93: return NORTH;
    case 0x87: case 0x94: case 0xB3: return SOUTH;
    case 0x88: case 0x95: case 0xB4: return EAST;
    case 0x89: case 0x96: case 0xB5: return WEST;
    default: return -1;
  }
}

bool IsFiller(std::uint8_t code) { return code >= FILLER_CORNER; }

// What a piece on a slope (terrain 7..10) becomes for the check: roads down
// the slope and the ramps that fit it turn into their slope forms, anything
// else into empty.
std::uint8_t OnSlope(std::uint8_t terrain, std::uint8_t code) {
  switch (terrain) {
    case 7:
      if (code == 0x04) return 0xB6;
      if (code == 0x0E) return 0xBA;
      if (code == 0x18) return 0xBE;
      if (code == 0x27 || code == 0x3B || code == 0x62) return 0xC2;
      return EMPTY;
    case 8:
      if (code == 0x05) return 0xB7;
      if (code == 0x0F) return 0xBB;
      if (code == 0x19) return 0xBF;
      if (code == 0x24 || code == 0x38 || code == 0x5F) return 0xC3;
      return EMPTY;
    case 9:
      if (code == 0x04) return 0xB8;
      if (code == 0x0E) return 0xBC;
      if (code == 0x18) return 0xC0;
      if (code == 0x26 || code == 0x3A || code == 0x61) return 0xC4;
      return EMPTY;
    case 10:
      if (code == 0x05) return 0xB9;
      if (code == 0x0F) return 0xBD;
      if (code == 0x19) return 0xC1;
      if (code == 0x25 || code == 0x39 || code == 0x60) return 0xC5;
      return EMPTY;
    default: return code;
  }
}

bool IsSlope(std::uint8_t terrain) { return terrain >= 7 && terrain <= 10; }

// The entry point of a car coming into a cell that holds its own element.
constexpr std::uint8_t OWN_ENTRY[4] = {2, 4, 1, 3};

struct FillerEntry {
  int anchor_dx, anchor_dy;
  std::uint8_t point[4];  // by heading; 0 where no side of the piece faces the car
};
// 0xFD, 0xFE, 0xFF.
constexpr FillerEntry FILLER_ENTRY[3] = {
    {-1, -1, {12, 0, 0, 9}},
    {0, -1, {11, 6, 0, 7}},
    {-1, 0, {10, 0, 5, 8}},
};

struct PointExit {
  int dx, dy;
  std::uint8_t heading;
};
// By point 1..12 (0 unused): the cell beyond it, from the anchor, and the heading out.
constexpr PointExit POINT_EXIT[13] = {
    {0, 0, NORTH},  {0, -1, NORTH}, {0, 1, SOUTH},  {1, 0, EAST},  {-1, 0, WEST}, {1, -1, NORTH}, {-1, 1, WEST},
    {1, 1, EAST},   {2, 0, EAST},   {2, 1, EAST},   {1, 1, SOUTH}, {0, 2, SOUTH}, {1, 2, SOUTH},
};

struct Drive {
  int x = 0, y = 0;  // the anchor cell
  std::uint8_t block = 0;
  bool backwards = false;
  const GameBlock* data = nullptr;
};

// The second way through a cell, kept with the type and run-up the car arrived with, because
// driving the first way overwrites both.
struct PendingBranch {
  Drive drive;
  std::uint8_t type = 0;
  int run_up = 0;
};

int Clamp(int value) { return std::clamp(value, 1, GRID_SIZE); }

class Walk {
 public:
  explicit Walk(const TrackGrid& grid) : grid_(grid) {}

  // Each turn drives a matched block, skips a cell in the air or takes up a waiting branch. Blocks
  // already driven the same way no longer match and MAX_PIECES bounds the drives, so the loop
  // ends.
  GameVerdict Run(int start_x, int start_y, int heading) {
    x_ = start_x;
    y_ = start_y;
    heading_ = heading;
    for (;;) {
      Drive first;
      bool matched = false;
      const bool off_grid = !InGrid(x_, y_);
      if (!off_grid && !MatchCell(first, matched)) return fault_;
      if (matched) {
        if (!DriveBlock(first)) return fault_;
        continue;
      }
      last_unmatched_x_ = Clamp(x_);
      last_unmatched_y_ = Clamp(y_);
      // Off a raised end the car may fly over cells without a match, if its run-up is at least 2.
      // A piece that resets the count and then a ramp that keeps it give 1, a fault; one more
      // keeping piece between them gives 2.
      if (!off_grid && type_ == RAISED && jump_ < 2) {
        if (run_up_ < 2) {
          Fail(GameFault::NO_RUN_UP, x_, y_);
          return fault_;
        }
        ++run_up_;
        ++jump_;
        // Counted from the last anchor, since matching a filler may have moved x_ and y_. Heading
        // east from (10, 12), the skipped cell (11, 12) leads to (12, 12), and a second skip to
        // (13, 12), where DriveBlock refuses a match because jump_ is then 2.
        x_ = last_x_ + DX[heading_] * (jump_ + 1);
        y_ = last_y_ + DY[heading_] * (jump_ + 1);
        continue;
      }
      if (pending_count_ == 0) {
        // A dead end alone does not fail the track: with no branch left to try, one route that
        // closed the lap is enough.
        if (closed_) return {};
        return {GameFault::NO_PATH, last_unmatched_x_, last_unmatched_y_};
      }
      const PendingBranch& branch = pending_[--pending_count_];
      type_ = branch.type;
      run_up_ = branch.run_up;
      if (!DriveBlock(branch.drive)) return fault_;
    }
  }

 private:
  // Returns false so that callers can fail and return in one statement. The cell is clamped
  // because a filler's anchor may lie outside the grid: 0xFD in column 1 moves x_ to 0, which is
  // reported as 1.
  bool Fail(GameFault fault, int x, int y) {
    fault_ = {fault, Clamp(x), Clamp(y)};
    return false;
  }

  // Steps 2 to 5 of one cell on the grid: `matched` and `first` say what to drive.
  bool MatchCell(Drive& first, bool& matched) {
    std::uint8_t code = ElementAt(grid_, x_, y_);
    const std::uint8_t terrain = grid_.At(x_, y_).terrain;
    // ElementAt has already folded 0xB6..0xFC into 0x04, so slope forms come from this step alone:
    // a stored 0xC2 on terrain 7 is read as 0x04 and becomes 0xB6. A filler on a slope becomes
    // empty.
    if (IsSlope(terrain) && code != EMPTY) code = OnSlope(terrain, code);
    std::uint8_t point = OWN_ENTRY[heading_];
    if (IsFiller(code)) {
      const FillerEntry& filler = FILLER_ENTRY[code - FILLER_CORNER];
      // Entry points belong to the whole piece, so the match moves to its anchor: heading north
      // into 0xFD at (6, 9) gives point 12 and the anchor (5, 8).
      point = filler.point[heading_];
      x_ += filler.anchor_dx;
      y_ += filler.anchor_dy;
      // A side without an entry point is a fault only on the ground; in the air the cell just
      // stays unmatched.
      if (point == 0 && jump_ == 0) return Fail(GameFault::INTERNAL_ERROR, x_, y_);
      if (!InGrid(x_, y_)) return true;  // nothing there is a piece
      code = ElementAt(grid_, x_, y_);
    }
    if (point == 0) return true;
    const GameBlocks& blocks = GAME_BLOCKS[code];
    for (std::uint8_t index = 0; index < blocks.count; ++index) {
      const GameBlock& block = blocks.blocks[index];
      // A block can be driven either way: coming in at its exit point means driving it backwards,
      // with the two types swapped as well. The type met must equal the one the last piece was
      // left with, which is still RAISED after a jump.
      const bool forwards = block.entry_point == point;
      if (!forwards && block.exit_point != point) continue;
      if ((forwards ? block.entry_type : block.exit_type) != type_) return Fail(GameFault::PIECE_MISMATCH, x_, y_);
      const std::uint8_t driven = driven_[y_ - 1][x_ - 1][index];
      if (driven != 0) {
        const bool driven_backwards = (driven & DRIVEN_BACKWARDS) != 0;
        if (driven_backwards != !forwards) return Fail(GameFault::WRONG_WAY, x_, y_);
        // Reaching the first piece again in its own direction closes the lap. The block is not
        // offered a second time, so the route ends here unless the cell's other block matches.
        if (driven & DRIVEN_FIRST) closed_ = true;
        continue;
      }
      const Drive drive{x_, y_, index, !forwards, &block};
      if (!matched) {
        first = drive;
        matched = true;
        continue;
      }
      if (pending_count_ == MAX_PENDING_BRANCHES) return Fail(GameFault::TOO_MANY_BRANCHES, x_, y_);
      pending_[pending_count_++] = {drive, type_, run_up_};
    }
    return true;
  }

  bool DriveBlock(const Drive& drive) {
    if (jump_ > 1) return Fail(GameFault::JUMP_TOO_LONG, drive.x, drive.y);
    jump_ = 0;
    if (pieces_ == MAX_PIECES) return Fail(GameFault::TOO_MANY_PIECES, drive.x, drive.y);
    std::uint8_t& driven = driven_[drive.y - 1][drive.x - 1][drive.block];
    // Another route may have driven a waiting branch since it was stored. The direction recorded
    // first then stands, but the drive still counts as a piece.
    if (driven == 0) driven = DRIVEN | (drive.backwards ? DRIVEN_BACKWARDS : 0) | (pieces_ == 0 ? DRIVEN_FIRST : 0);
    ++pieces_;
    run_up_ = drive.data->keeps_run_up ? run_up_ + 1 : 0;
    const std::uint8_t point = drive.backwards ? drive.data->entry_point : drive.data->exit_point;
    type_ = drive.backwards ? drive.data->entry_type : drive.data->exit_type;
    const PointExit& exit = POINT_EXIT[point];
    last_x_ = drive.x;
    last_y_ = drive.y;
    x_ = drive.x + exit.dx;
    y_ = drive.y + exit.dy;
    heading_ = exit.heading;
    return true;
  }

  // Per cell and block, the first time it was driven: its direction and
  // whether it was the very first piece (the start).
  static constexpr std::uint8_t DRIVEN = 1, DRIVEN_BACKWARDS = 2, DRIVEN_FIRST = 4;

  const TrackGrid& grid_;
  int x_ = 0, y_ = 0, heading_ = NORTH;
  int last_x_ = 0, last_y_ = 0;  // the anchor of the last piece driven
  int last_unmatched_x_ = 0, last_unmatched_y_ = 0;
  std::uint8_t type_ = 0;
  int run_up_ = 0, jump_ = 0, pieces_ = 0;
  bool closed_ = false;
  std::array<PendingBranch, MAX_PENDING_BRANCHES> pending_{};
  int pending_count_ = 0;
  std::array<std::array<std::array<std::uint8_t, MAX_GAME_BLOCKS>, GRID_SIZE>, GRID_SIZE> driven_{};
  GameVerdict fault_;
};

// Compares all east-west neighbours row by row before any north-south pair, an order that decides
// which fault is reported. The cell named is the eastern or southern one: a mismatch between (4,
// 7) and (5, 7) gives (5, 7).
GameVerdict CheckTerrainSeams(const TrackGrid& grid) {
  const auto seam = [&](int x, int y) -> const GameTerrainSeam& { return GAME_TERRAIN_SEAMS[grid.At(x, y).terrain]; };
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x < GRID_SIZE; ++x)
      if (seam(x, y).east != seam(x + 1, y).west) return {GameFault::TERRAIN_MISMATCH, x + 1, y};
  for (int x = 1; x <= GRID_SIZE; ++x)
    for (int y = 1; y < GRID_SIZE; ++y)
      if (seam(x, y).south != seam(x, y + 1).north) return {GameFault::TERRAIN_MISMATCH, x, y + 1};
  return {};
}

}  // namespace

GameVerdict RunGameCheck(const TrackGrid& grid) {
  if (const GameVerdict terrain = CheckTerrainSeams(grid); !terrain.Accepts()) return terrain;
  // A heading of -1 means no start so far, since NORTH is 0. The second start in row order is the
  // cell a fault names.
  int start_x = 0, start_y = 0, heading = -1;
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) {
      const int start = StartHeading(ElementAt(grid, x, y));
      if (start < 0) continue;
      if (heading >= 0) return {GameFault::TOO_MANY_STARTS, x, y};
      start_x = x;
      start_y = y;
      heading = start;
    }
  if (heading < 0) return {GameFault::NO_START, 0, 0};
  return Walk(grid).Run(start_x, start_y, heading);
}

const char* GameFaultWords(GameFault fault) {
  switch (fault) {
    case GameFault::NONE: return "";
    case GameFault::TERRAIN_MISMATCH: return "terrain mismatch";
    case GameFault::NO_START: return "no start";
    case GameFault::TOO_MANY_STARTS: return "too many starts";
    case GameFault::INTERNAL_ERROR: return "internal error";
    case GameFault::PIECE_MISMATCH: return "piece mismatch";
    case GameFault::WRONG_WAY: return "wrong way";
    case GameFault::TOO_MANY_BRANCHES: return "too many branches";
    case GameFault::JUMP_TOO_LONG: return "jump too long";
    case GameFault::TOO_MANY_PIECES: return "too many pieces";
    case GameFault::NO_RUN_UP: return "no run-up";
    case GameFault::NO_PATH: return "no path";
  }
  return "";
}

std::string GameFaultText(const GameVerdict& verdict) {
  std::string text = GameFaultWords(verdict.fault);
  if (verdict.HasCell()) text += " at (" + std::to_string(verdict.x) + ", " + std::to_string(verdict.y) + ")";
  return text;
}

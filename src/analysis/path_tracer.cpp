#include "analysis/path_tracer.h"

#include <bitset>

#include "analysis/check_code.h"
#include "analysis/start_line.h"
#include "analysis/track_step.h"

namespace {

enum class Phase : std::uint8_t { WALKING, AFTER_MERGE, FORKING };

// Brent's cycle finding over the states of one walk: the car's cell, heading
// and entry side, the whole input of a step.  A marker is left at the state
// of every power-of-two step; meeting a marker again means the walk circles.
class RingWatch {
 public:
  explicit RingWatch(const PathCursor& start) : marker_(start) {}

  // Fed the state after each step: the ring's period (the number of steps
  // after which the walk is back where it stood), or 0 while none is seen.
  int Period(const PathCursor& now) {
    ++since_marker_;
    if (SameState(now, marker_)) return since_marker_;
    if (since_marker_ == span_) {
      marker_ = now;
      span_ *= 2;
      since_marker_ = 0;
    }
    return 0;
  }

 private:
  static bool SameState(const PathCursor& a, const PathCursor& b) {
    return a.x == b.x && a.y == b.y && a.heading == b.heading && a.entry_side == b.entry_side;
  }

  PathCursor marker_;
  int span_ = 1;
  int since_marker_ = 0;
};

// A segment being traced, with what it waits for while a child is traced.
struct TraceFrame {
  int n = 0;
  PathCursor cursor;  // where the walk stands: the segment's start, then its split cell
  Phase phase = Phase::WALKING;
  int next_turn = 0;  // forks: the next side to try, counted clockwise from the heading
  int children[2] = {0, 0};
  int child_count = 0;
};

struct Tracer {
  PathTables& tables;
  const TrackGrid& grid;
  const TileCatalog& catalog;
  std::vector<TraceFrame> stack;
  // The first segment that starts at each cell, so arrivals find it at once.
  std::array<std::array<std::int16_t, GRID_SIZE + 1>, GRID_SIZE + 1> first_at{};
  // Split cells are those with exactly three open sides; worked out per code
  // on first sight (-1 = not yet).
  std::array<std::int8_t, ELEMENT_CODES> split_code;

  bool IsSplit(std::uint8_t code) {
    if (split_code[code] < 0) {
      int open = 0;
      for (std::uint8_t type : catalog.tiles[code].side_type) open += type != 0;
      split_code[code] = open == 3;
    }
    return split_code[code] != 0;
  }

  PathSegment& S(int n) { return tables.segments[n]; }

  void Begin(int n) {
    PathSegment& s = S(n);
    s.code = 0;
    s.has_problem = s.reaches_finish = s.cyclic = false;
    s.in_progress = true;
    s.end = CellPosition{};
    s.child1 = s.child2 = 0;
    TraceFrame frame;
    frame.n = n;
    frame.cursor.x = s.start.x;
    frame.cursor.y = s.start.y;
    frame.cursor.heading = s.heading;
    frame.cursor.entry_side = s.entry_side;
    stack.push_back(frame);
  }

  void Finish() {
    S(stack.back().n).in_progress = false;
    stack.pop_back();
  }

  // 0 when the table is full: the count still grows, so callers see the overflow.
  int Create(CellPosition at, int heading, int entry_side) {
    int n = ++tables.segment_count;
    if (n > MAX_SEGMENTS) return 0;
    PathSegment& s = S(n);
    s = PathSegment{};
    s.start = at;
    s.heading = static_cast<Heading>(heading);
    s.entry_side = static_cast<Heading>(entry_side);
    if (first_at[at.y][at.x] == 0) first_at[at.y][at.x] = static_cast<std::int16_t>(n);
    return n;
  }

  static void SetCodeIfBelowErrors(PathSegment& s, int code) {
    if (s.code < 40) s.code = static_cast<std::int8_t>(code);
  }
  static void SetCodeIfClean(PathSegment& s, int code) {
    if (s.code == 0) s.code = static_cast<std::int8_t>(code);
  }

  void Run();
  void Walk();
  void Fork();
};

// Steps the top frame until its segment finishes or a split needs a new
// segment.  Runs once per frame, so the walk's state can stay local.
void Tracer::Walk() {
  TraceFrame& f = stack.back();  // nothing is pushed before the walk ends
  PathSegment& s = S(f.n);
  PathCursor cursor = f.cursor;
  RingWatch ring(cursor);
  for (int steps = 0;; ++steps) {
    if (steps >= MAX_SEGMENT_STEPS) {
      // The walk circles in a ring it entered by a jump: the route runs into
      // itself, as when it merges back into a segment still being traced, and
      // that outranks a warning met before.
      s.cyclic = true;
      SetCodeIfBelowErrors(s, CYCLIC_PATH);
      s.has_problem = true;
      s.end = CellPosition{cursor.x, cursor.y};
      return Finish();
    }
    if (const int period = steps > 0 ? ring.Period(cursor) : 0; period != 0) {
      // A step depends only on where the car stands and which way it faces,
      // so from here on the walk repeats its last `period` steps, which met
      // no split, no start line and no ending, until the bound stops it: go
      // straight to where it then stands.
      for (int rest = (MAX_SEGMENT_STEPS - steps) % period; rest > 0; --rest)
        cursor = StepAlongTrack(grid, catalog, cursor, false);
      steps = MAX_SEGMENT_STEPS - 1;
      continue;
    }
    const PathCursor prev = cursor;
    cursor = StepAlongTrack(grid, catalog, cursor, false);
    const int c = cursor.code;
    if (IsPathErrorCode(c)) {
      SetCodeIfBelowErrors(s, c);
      s.has_problem = true;
      s.end = CellPosition{prev.x, prev.y};
      return Finish();
    }
    if (IsPathEndCode(c)) {
      SetCodeIfClean(s, c);
      s.has_problem = true;
      s.end = CellPosition{prev.x, prev.y};
      return Finish();
    }
    if (IsWarningCode(c)) {
      SetCodeIfClean(s, c);
      s.has_problem = true;
    }
    const CellPosition at{cursor.x, cursor.y};
    if (at == tables.start_line) {
      s.end = at;
      s.reaches_finish = true;
      return Finish();
    }
    const std::uint8_t code = grid.At(at.x, at.y).track;
    if (!IsSplit(code)) continue;

    s.end = at;
    f.cursor = cursor;
    const int m = catalog.tiles[code].exit_mask[Opposite(cursor.heading)] & 0x0F;
    if (int k = first_at[at.y][at.x]; k != 0) {
      const PathSegment& known = S(k);
      if (SideBit(known.heading) != m) {
        SetCodeIfBelowErrors(s, WRONG_WAY);
        s.has_problem = true;
      } else if (known.in_progress) {
        s.cyclic = true;
        SetCodeIfBelowErrors(s, CYCLIC_PATH);
        s.has_problem = true;
      } else {
        s.child1 = static_cast<std::int16_t>(k);
        s.reaches_finish = known.reaches_finish;
        s.cyclic = known.cyclic;
        SetCodeIfBelowErrors(s, known.code);
      }
      return Finish();
    }
    if (SideCount(m) == 1) {
      int j = Create(at, FirstSide(m), cursor.entry_side);
      if (j == 0) return Finish();
      f.phase = Phase::AFTER_MERGE;
      f.children[0] = j;
      f.child_count = 1;
      Begin(j);
      return;
    }
    f.phase = Phase::FORKING;
    return;
  }
}

// Creates and traces the next branch of a fork, or joins both when done.
void Tracer::Fork() {
  TraceFrame& f = stack.back();
  PathSegment& s = S(f.n);
  const int h = f.cursor.heading;
  const TileInfo& split = catalog.tiles[grid.At(s.end.x, s.end.y).track];
  while (f.next_turn < 4 && f.child_count < 2) {
    int side = (h + f.next_turn++) & 3;
    if (side == Opposite(h) || split.side_type[side] == 0) continue;
    int j = Create(s.end, side, f.cursor.entry_side);
    if (j == 0) return Finish();
    f.children[f.child_count++] = j;
    Begin(j);
    return;
  }
  const PathSegment& a = S(f.children[0]);
  const PathSegment& b = S(f.children[1]);
  s.reaches_finish = a.reaches_finish || b.reaches_finish;
  s.cyclic = a.cyclic && b.cyclic;
  if (s.code == 0) s.code = a.code != 0 ? a.code : b.code;
  s.child1 = static_cast<std::int16_t>(f.children[0]);
  s.child2 = static_cast<std::int16_t>(f.children[1]);
  Finish();
}

void Tracer::Run() {
  while (!stack.empty()) {
    TraceFrame& f = stack.back();
    switch (f.phase) {
      case Phase::WALKING:
        Walk();
        break;
      case Phase::AFTER_MERGE: {
        PathSegment& s = S(f.n);
        const PathSegment& j = S(f.children[0]);
        s.reaches_finish = j.reaches_finish;
        s.cyclic = j.cyclic;
        SetCodeIfClean(s, j.code);
        s.child1 = static_cast<std::int16_t>(f.children[0]);
        Finish();
        break;
      }
      case Phase::FORKING:
        Fork();
        break;
    }
  }
}

}  // namespace

void TraceSegment(PathTables& tables, const TrackGrid& grid, const TileCatalog& catalog, int n) {
  Tracer tracer{tables, grid, catalog, {}, {}, {}};
  // Only segments in progress stand on the stack, and creation stops at the limit.
  tracer.stack.reserve(MAX_SEGMENTS + 1);
  tracer.split_code.fill(-1);
  for (int k = tables.segment_count < MAX_SEGMENTS ? tables.segment_count : MAX_SEGMENTS; k >= 1; --k) {
    const CellPosition at = tables.segments[k].start;
    tracer.first_at[at.y][at.x] = static_cast<std::int16_t>(k);
  }
  tracer.Begin(n);
  tracer.Run();
}

void EnumeratePaths(PathTables& tables, int p) {
  using Members = std::bitset<MAX_SEGMENTS + 1>;
  std::vector<Members> members(tables.paths.size());
  for (std::size_t i = 0; i < tables.paths.size(); ++i)
    for (std::uint8_t n : tables.paths[i].segment_list) members[i].set(n);

  // Paths whose walk resumes once the copy made at their fork is done.
  std::vector<int> waiting;
  int current = p;
  for (;;) {
    TrackPath* path = &tables.paths[current - 1];
    const PathSegment& s = tables.segments[path->segment_list.back()];
    bool stop = false;
    if (s.has_problem) {
      if (s.code >= 40) {
        path->code = s.code;
        stop = true;
      } else if (path->code == 0) {
        path->code = s.code;
      }
    }
    if (!stop && s.end == tables.start_line) {
      path->complete = true;
      stop = true;
    }
    if (!stop && s.child2 == 0) {
      if (s.child1 == 0) {
        stop = true;
      } else if (members[current - 1].test(s.child1)) {
        path->code = CYCLIC_PATH;
        stop = true;
      } else {
        path->segment_list.push_back(static_cast<std::uint8_t>(s.child1));
        members[current - 1].set(s.child1);
        continue;
      }
    }
    if (!stop) {
      if (tables.path_count == MAX_PATHS) {
        stop = true;
      } else {
        int q = ++tables.path_count;
        TrackPath copy = tables.paths[current - 1];
        Members copy_members = members[current - 1];
        tables.paths.push_back(std::move(copy));
        members.push_back(copy_members);
        path = &tables.paths[current - 1];
        path->segment_list.push_back(static_cast<std::uint8_t>(s.child1));
        members[current - 1].set(s.child1);
        tables.paths[q - 1].segment_list.push_back(static_cast<std::uint8_t>(s.child2));
        members[q - 1].set(s.child2);
        waiting.push_back(current);
        current = q;
        continue;
      }
    }
    if (waiting.empty()) return;
    current = waiting.back();
    waiting.pop_back();
  }
}

PathTables TraceAllPaths(const TrackGrid& grid, const TileCatalog& catalog) {
  PathTables tables;
  StartLine line = FindStartLine(grid);
  tables.start_code = line.code;
  if (line.code != 0) return tables;
  tables.start_line = CellPosition{line.x, line.y};
  tables.segment_count = 1;
  PathSegment& first = tables.segments[1];
  first.start = tables.start_line;
  first.heading = line.heading;
  first.entry_side = static_cast<Heading>(Opposite(line.heading));
  TraceSegment(tables, grid, catalog, 1);
  tables.path_count = 1;
  tables.paths.push_back(TrackPath{{1}, 0, false});
  EnumeratePaths(tables, 1);
  return tables;
}

// Every route a car can drive from the start/finish line: a tree of segments
// (stretches between split cells) and the list of paths through it.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "analysis/heading.h"
#include "model/tile_catalog.h"
#include "model/track_grid.h"

constexpr int MAX_SEGMENTS = 254;
constexpr int MAX_PATHS = 1000;
// One step per cell and heading: a walk that never repeats both cannot be
// longer, so a segment that gets there is circling in a ring.
constexpr int MAX_SEGMENT_STEPS = GRID_SIZE * GRID_SIZE * 4;

struct CellPosition {
  std::int8_t x = 0;
  std::int8_t y = 0;
  bool operator==(const CellPosition&) const = default;
};

struct PathSegment {
  CellPosition start;
  CellPosition end;
  bool in_progress = false;
  Heading entry_side = 0;
  Heading heading = 0;
  std::int16_t child1 = 0;
  std::int16_t child2 = 0;
  bool reaches_finish = false;
  bool cyclic = false;
  bool has_problem = false;  // a code arose on this segment's own stretch
  std::int8_t code = 0;      // after propagation from the following segments
};

struct TrackPath {
  std::vector<std::uint8_t> segment_list;  // segment numbers in driving order
  std::int8_t code = 0;
  bool complete = false;
};

struct PathTables {
  std::array<PathSegment, MAX_SEGMENTS + 1> segments{};  // 1..MAX_SEGMENTS; 0 stays empty
  int segment_count = 0;  // may exceed MAX_SEGMENTS: the track is then too complex
  std::vector<TrackPath> paths;  // paths[0] is path 1
  int path_count = 0;
  CellPosition start_line;  // the start line's cell (segment 1's start)
  int start_code = 0;       // FindStartLine's code: nothing is traced unless it is 0

  const PathSegment& Segment(int n) const { return segments[n]; }
  const TrackPath& Path(int p) const { return paths[p - 1]; }
  bool TooComplex() const { return segment_count > MAX_SEGMENTS || path_count >= MAX_PATHS; }
};

PathTables TraceAllPaths(const TrackGrid& grid, const TileCatalog& catalog);

// The two halves of TraceAllPaths.  Both work with explicit stacks, so their
// depth never depends on the track.
void TraceSegment(PathTables& tables, const TrackGrid& grid, const TileCatalog& catalog, int n);
void EnumeratePaths(PathTables& tables, int p);

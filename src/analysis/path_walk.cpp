/*
 * Walks traced segments again with StepAlongTrack, either to measure a path or to list the
 * elements its replay highlights. A segment is driven from its stored start, heading and entry
 * side to its stored end, so the tables must belong to the same grid and catalog. Measuring goes
 * through MeasureSegment, whose sums leave out the lap extras; its callers add those once per
 * path. PlanFollowPath has its own loop because it records every cursor and can stop at a code.
 */
#include "analysis/path_walk.h"

#include "analysis/track_step.h"

namespace {

PathCursor SegmentStart(const PathSegment& s) {
  PathCursor cursor;
  cursor.x = s.start.x;
  cursor.y = s.start.y;
  cursor.heading = s.heading;
  cursor.entry_side = s.entry_side;
  return cursor;
}

bool StandsOn(const PathCursor& cursor, CellPosition cell) { return cursor.x == cell.x && cursor.y == cell.y; }

// A lone segment that comes back to the start line ends where it starts, so
// its first step comes before the end test.
bool StepsBeforeEndTest(const PathTables& tables, const PathSegment& s) {
  return tables.segment_count == 1 && s.reaches_finish;
}

// Counts the elements the walk enters, so the end cell is included and the start cell is not.
PathMeasure MeasureSegment(const PathTables& tables, const TrackGrid& grid, const TileCatalog& catalog, int n) {
  const PathSegment& s = tables.segments[n];
  PathMeasure sum;
  PathCursor cursor = SegmentStart(s);
  bool step_first = StepsBeforeEndTest(tables, s);
  // The tracer reached the end within this many steps; the bound only guards.
  for (int steps = 0; steps < MAX_SEGMENT_STEPS && (step_first || !StandsOn(cursor, s.end)); ++steps) {
    step_first = false;
    cursor = StepAlongTrack(grid, catalog, cursor, false);
    const TileInfo& entered = catalog.tiles[grid.At(cursor.x, cursor.y).track];
    sum.tokens += entered.tokens;
    // An element larger than one cell counts as two tiles whatever its size: a 2x2 element adds 2,
    // not 4.
    sum.tiles += (entered.width > 1 || entered.height > 1) ? 2 : 1;
  }
  return sum;
}

}  // namespace

int MeasurePath(const PathTables& tables, const TrackGrid& grid, const TileCatalog& catalog, int p,
                bool tokens_mode) {
  PathMeasure sum;
  for (std::uint8_t n : tables.Path(p).segment_list) {
    PathMeasure part = MeasureSegment(tables, grid, catalog, n);
    sum.tiles += part.tiles;
    sum.tokens += part.tokens;
  }
  // The extra comes once per path, not per segment: segments of 5 and 7 tiles give 13.
  return tokens_mode ? sum.tokens + LAP_EXTRA_TOKENS : sum.tiles + LAP_EXTRA_TILES;
}

std::vector<PathMeasure> MeasureAllPaths(const PathTables& tables, const TrackGrid& grid,
                                         const TileCatalog& catalog) {
  // Paths may share segments, so sums are kept by segment number. The extra slot lets the 1-based
  // number serve as the index.
  std::vector<PathMeasure> segment_measures(MAX_SEGMENTS + 1);
  std::vector<bool> measured(MAX_SEGMENTS + 1, false);
  std::vector<PathMeasure> result;
  result.reserve(tables.paths.size());
  for (const TrackPath& path : tables.paths) {
    PathMeasure sum;
    for (std::uint8_t n : path.segment_list) {
      if (!measured[n]) {
        segment_measures[n] = MeasureSegment(tables, grid, catalog, n);
        measured[n] = true;
      }
      sum.tiles += segment_measures[n].tiles;
      sum.tokens += segment_measures[n].tokens;
    }
    result.push_back(PathMeasure{sum.tiles + LAP_EXTRA_TILES, sum.tokens + LAP_EXTRA_TOKENS});
  }
  return result;
}

std::vector<CellPosition> FollowPlan::Cells() const {
  std::vector<CellPosition> cells;
  cells.reserve(steps.size());
  for (const PathCursor& step : steps) cells.push_back(CellPosition{step.x, step.y});
  return cells;
}

FollowPlan PlanFollowPath(const PathTables& tables, const TrackGrid& grid, const TileCatalog& catalog, int p,
                          int stop_code) {
  FollowPlan plan;
  if (p < 1 || p > tables.path_count) return plan;
  const PathSegment& first_segment = tables.segments[1];
  // Nothing was driven: the very first step from the start line failed.
  if (first_segment.end == tables.start_line && !first_segment.reaches_finish) return plan;
  plan.moves_cursor = true;
  plan.cursor = tables.start_line;  // replaced by every segment end the replay reaches
  // Holds for the whole path, not for each segment: only the very first step skips the end test.
  bool first = true;
  for (std::uint8_t n : tables.Path(p).segment_list) {
    const PathSegment& s = tables.segments[n];
    PathCursor cursor = SegmentStart(s);
    // One pass more than the step limit, so the end test still runs after the last allowed step.
    for (int steps = 0; steps <= MAX_SEGMENT_STEPS; ++steps) {
      // The end cell is not added here; it joins the steps only if the next segment starts on it.
      if (!first && StandsOn(cursor, s.end)) {
        plan.cursor = s.end;
        break;
      }
      plan.steps.push_back(cursor);
      PathCursor prev = cursor;
      cursor = StepAlongTrack(grid, catalog, cursor, false);
      // The element before the failing step is already in the list, and the cursor goes back to
      // it.
      if (stop_code != 0 && cursor.code == stop_code) {
        plan.cursor = CellPosition{prev.x, prev.y};
        return plan;
      }
      first = false;
    }
  }
  return plan;
}

// Walks over a traced route: its length in tiles and tokens, and the cells a
// replay of it highlights.  Both repeat the tracer's steps segment by segment.
#pragma once
#include <vector>

#include "analysis/path_tracer.h"
#include "analysis/track_step.h"

// What a lap adds to the measures of the elements it drives.
constexpr int LAP_EXTRA_TILES = 1;
constexpr int LAP_EXTRA_TOKENS = 10;

struct PathMeasure {
  int tiles = 0;   // tiles driven + LAP_EXTRA_TILES
  int tokens = 0;  // tokens of the elements driven + LAP_EXTRA_TOKENS
};

// Path p (1-based): tiles mode when `tokens_mode` is false.
int MeasurePath(const PathTables& tables, const TrackGrid& grid, const TileCatalog& catalog, int p,
                bool tokens_mode);

// Both measures of every path, each segment walked once: element i is path i + 1.
std::vector<PathMeasure> MeasureAllPaths(const PathTables& tables, const TrackGrid& grid,
                                         const TileCatalog& catalog);

// What a replay of a path shows: the elements it highlights, in order, and
// where it leaves the keyboard cursor.
struct FollowPlan {
  // The car in each element it highlights: the anchor cell, the side it
  // entered by and the heading it leaves with, one per step.
  std::vector<PathCursor> steps;
  bool moves_cursor = false;  // false when there is nothing to replay
  CellPosition cursor;

  std::vector<CellPosition> Cells() const;
};

// `stop_code` 0 replays to the end; otherwise the replay stops at the first
// step whose code equals it, with the cursor on the element before.
FollowPlan PlanFollowPath(const PathTables& tables, const TrackGrid& grid, const TileCatalog& catalog, int p,
                          int stop_code);

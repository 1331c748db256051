// The figures of the analysis screens, taken once from the traced paths.
#pragma once
#include <vector>

#include "analysis/path_tracer.h"
#include "analysis/path_walk.h"

struct PathStatistics {
  int total = 0;
  int winning = 0;  // complete paths
  int shortest_winning_tiles = 10000;
  int winning_tokens = 100000;  // W: the fewest tokens of a complete path
  int safe = 0;  // complete paths without any code
  int shortest_safe_tiles = 10000;
  int safe_tokens = 1000000;
  int cycles = 0;  // paths ending with CYCLIC_PATH
  bool path_flow_error = false;  // some path has a path error 70..79
  int first_path_error = 0;      // the path error of the first such path, 0 when none
};

// `measures` holds MeasureAllPaths of the same tables.  The two minima of each
// group are taken independently of each other.
PathStatistics ComputePathStatistics(const PathTables& tables, const std::vector<PathMeasure>& measures);

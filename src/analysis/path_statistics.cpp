/*
 * Folds the traced paths and their measures, paired by index, into counts and running minima in a
 * single pass.
 */
#include "analysis/path_statistics.h"

#include <algorithm>

#include "analysis/check_code.h"

PathStatistics ComputePathStatistics(const PathTables& tables, const std::vector<PathMeasure>& measures) {
  PathStatistics stats;
  stats.total = tables.path_count;
  for (int i = 0; i < tables.path_count && i < static_cast<int>(measures.size()); ++i) {
    const TrackPath& path = tables.paths[i];
    const PathMeasure& measure = measures[i];
    if (path.complete) {
      ++stats.winning;
      // Without a winning path the minima keep their large starting values, here 10000.
      stats.shortest_winning_tiles = std::min(stats.shortest_winning_tiles, measure.tiles);
      stats.winning_tokens = std::min(stats.winning_tokens, measure.tokens);
      // A complete path may still carry a warning such as 21; it then counts as winning but not as
      // safe.
      if (path.code == 0) {
        ++stats.safe;
        stats.shortest_safe_tiles = std::min(stats.shortest_safe_tiles, measure.tiles);
        stats.safe_tokens = std::min(stats.safe_tokens, measure.tokens);
      }
    }
    if (path.code == CYCLIC_PATH) ++stats.cycles;
    if (IsPathErrorCode(path.code) && !stats.path_flow_error) {
      stats.path_flow_error = true;
      stats.first_path_error = path.code;
    }
  }
  return stats;
}

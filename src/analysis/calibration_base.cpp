/*
 * Traces the paths, then refuses the track on their counts or its terrain before measuring the
 * complete ones.
 */
#include "analysis/calibration_base.h"

#include <algorithm>

#include "analysis/check_code.h"
#include "analysis/path_tracer.h"
#include "analysis/path_walk.h"
#include "analysis/terrain_check.h"

CalibrationBase FindCalibrationBase(const TrackGrid& grid, const TileCatalog& catalog) {
  const PathTables tables = TraceAllPaths(grid, catalog);
  CalibrationBase base;
  // A full path table is refused too, since EnumeratePaths stops adding branches at MAX_PATHS.
  if (tables.segment_count > MAX_SEGMENTS || tables.path_count < 1 || tables.path_count > MAX_PATHS - 1) return base;
  if (IsTerrainErrorCode(CheckTerrain(grid).code)) return base;
  for (int p = 1; p <= tables.path_count; ++p) {
    if (!tables.Path(p).complete) continue;
    const int tokens = MeasurePath(tables, grid, catalog, p, true);
    // The first complete path replaces the default; otherwise a 2000-token track would report
    // 1895.
    base.tokens = base.usable ? std::min(base.tokens, tokens) : tokens;
    base.usable = true;
  }
  return base;
}

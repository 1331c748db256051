/*
 * Runs the analyses of one track in order of dependence and copies their results into one record.
 * The traced tables feed the check decision, the measures and the statistics; the single terrain
 * finding serves both the decision and the forecast. Unusable paths end the work early.
 */
#include "analysis/track_report.h"

#include "analysis/lap_time.h"
#include "analysis/nonstandard_content.h"
#include "analysis/path_statistics.h"
#include "analysis/path_tracer.h"
#include "analysis/path_walk.h"
#include "analysis/prognosis.h"
#include "analysis/terrain_check.h"
#include "analysis/track_check.h"

TrackReport AnalyseTrack(const TrackGrid& grid, const TileCatalog& catalog, double calibration,
                         double car_factor) {
  TrackReport report;
  report.game = RunGameCheck(grid);
  PathTables tables = TraceAllPaths(grid, catalog);
  report.segments = tables.segment_count;
  report.paths = tables.path_count;
  TerrainFinding terrain = CheckTerrain(grid);
  TrackCheckDecision decision = DecideTrackCheck(terrain, tables);
  if (decision.outcome != CheckOutcome::WINNING_PATH) report.problem = decision.message;
  // The game verdict, counts and problem are already filled in; the optional figures stay unset
  // and the prognosis empty.
  if (tables.path_count == 0 || tables.TooComplex()) return report;

  PathStatistics stats = ComputePathStatistics(tables, MeasureAllPaths(tables, grid, catalog));
  report.winning = stats.winning;
  report.safe = stats.safe;
  report.cycles = stats.cycles;
  if (stats.winning > 0) {
    report.shortest_winning_tiles = stats.shortest_winning_tiles;
    report.winning_tokens = stats.winning_tokens;
    report.estimated_time = EstimateLapTime(stats.winning_tokens, calibration, car_factor);
  }
  // The content scan decides only the last rows of the verdict table.
  TrackForecast forecast = ForecastTrack(report.game, terrain.code, STANDARD_CONTENT, stats);
  // RUNS_FINE is the only verdict a content kind can change, so the grid is scanned just for that
  // case and the forecast made anew.
  if (forecast.verdict == Prognosis::RUNS_FINE)
    forecast = ForecastTrack(report.game, terrain.code, FindNonStandardContent(grid, catalog).kind, stats);
  report.prognosis = forecast.lines;
  return report;
}

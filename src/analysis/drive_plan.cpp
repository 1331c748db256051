#include "analysis/drive_plan.h"

int FirstWinningPath(const PathTables& tables) {
  if (tables.TooComplex()) return 0;
  for (int p = 1; p <= tables.path_count; ++p)
    if (tables.Path(p).complete) return p;
  return 0;
}

DrivePlan PlanDrive(const PathTables& tables, const TrackGrid& grid, const TileCatalog& catalog, double quotient,
                    double car_factor) {
  DrivePlan plan;
  plan.path = FirstWinningPath(tables);
  if (plan.path == 0) return plan;
  const FollowPlan replay = PlanFollowPath(tables, grid, catalog, plan.path, 0);
  const double seconds_per_token = quotient * car_factor / 100.0;
  // A lap enters every element of the replay once; the start line, where the
  // replay begins, is entered at the end and carries the lap's extra tokens.
  for (std::size_t i = 0; i < replay.steps.size(); ++i) {
    const PathCursor& car = replay.steps[i];
    int tokens = catalog.tiles[grid.At(car.x, car.y).track].tokens;
    if (i == 0) tokens += LAP_EXTRA_TOKENS;
    plan.steps.push_back(DriveStep{car, tokens * seconds_per_token});
    plan.seconds += tokens * seconds_per_token;
  }
  return plan;
}

// A drive along a route at the pace of its lap-time estimate: the elements of
// the replay of the route, each given the share of the lap time its tokens
// make.
#pragma once
#include <vector>

#include "analysis/path_tracer.h"
#include "analysis/path_walk.h"

struct DriveStep {
  PathCursor car;  // the element's anchor cell, entry side and heading
  double seconds = 0;
};

struct DrivePlan {
  int path = 0;  // 1-based; 0 when the track has no winning route
  std::vector<DriveStep> steps;
  double seconds = 0;  // the whole lap
};

// The first route that comes back to the start/finish line, or 0.
int FirstWinningPath(const PathTables& tables);

// `quotient` hundredths of a second per token, `car_factor` as in the estimate.
DrivePlan PlanDrive(const PathTables& tables, const TrackGrid& grid, const TileCatalog& catalog, double quotient,
                    double car_factor);

// What the check-track command reports: the first problem in a fixed order,
// the cell it shows and the path it replays.  The dialog shows the decision.
#pragma once
#include <string>

#include "analysis/path_tracer.h"
#include "analysis/terrain_check.h"
#include "model/tile_catalog.h"
#include "model/track_grid.h"

struct CheckMessage {
  const char* title;
  const char* message;
};

// The message box of a problem code; an empty message for codes without one.
CheckMessage CheckMessageFor(int code);

enum class CheckOutcome {
  TERRAIN_ERROR,   // message, then the keyboard cursor on `cursor`
  START_PROBLEM,   // message only
  TOO_COMPLEX,     // message only
  PATH_PROBLEM,    // message, then replay `path` up to the step with `code`
  WINNING_PATH,    // message, then replay `path` to its end
  NO_CLOSED_PATH,  // message, replay every path in order, then the cursor on `cursor`
};

struct TrackCheckDecision {
  CheckOutcome outcome = CheckOutcome::START_PROBLEM;
  int code = 0;
  std::string title;
  std::string message;
  CellPosition cursor;
  int path = 0;       // 1-based
  int stop_code = 0;  // for the replay of PATH_PROBLEM
};

// `tables` must be TraceAllPaths of the same grid and catalog.
TrackCheckDecision DecideTrackCheck(const TrackGrid& grid, const PathTables& tables);
// The same with CheckTerrain of the grid already at hand.
TrackCheckDecision DecideTrackCheck(const TerrainFinding& terrain, const PathTables& tables);

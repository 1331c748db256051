// The one-line forecast of how the game will cope with a track.
#pragma once
#include <string>
#include <vector>

#include "analysis/path_statistics.h"

enum class Prognosis {
  CRASH_ON_TERRAIN,
  TERRAIN_ERRORS,
  NO_WINNING_PATH,
  PATH_FLOW_ERROR,
  TERRAIN_PROBLEMS,
  EDITOR_WOULD_CORRUPT,
  RUNS_FINE,
};

// The first row of the verdict table that matches: terrain errors first, then
// the paths, terrain warnings and content the game's own editor would destroy.
// `terrain_code` is CheckTerrain's code, `content_kind` FindNonStandardContent's kind.
Prognosis JudgeTrack(int terrain_code, int content_kind, const PathStatistics& stats);

// The verdict as it is shown: one line, or two for EDITOR_WOULD_CORRUPT.
std::vector<std::string> PrognosisLines(Prognosis verdict);

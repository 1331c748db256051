// The one-line forecast of how the game will cope with a track.
#pragma once
#include <string>
#include <vector>

#include "analysis/game_check.h"
#include "analysis/path_statistics.h"

enum class Prognosis {
  CRASH_ON_TERRAIN,
  GAME_REFUSES,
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
// GAME_REFUSES needs the fault: ForecastTrack words it.
std::vector<std::string> PrognosisLines(Prognosis verdict);

struct TrackForecast {
  Prognosis verdict = Prognosis::RUNS_FINE;
  std::vector<std::string> lines;  // the verdict as it is shown
  // When the game races a track that the path or terrain rules would fail:
  // one line of what they found; empty otherwise.
  std::string rules_note;
};

// The verdict that never contradicts the game's own check: a refusal of the
// game is the verdict (a crash while drawing the terrain, which that check
// does not look at, still comes first), and a track the game races is never
// said to fail or not to run.
TrackForecast ForecastTrack(const GameVerdict& game, int terrain_code, int content_kind, const PathStatistics& stats);

/*
 * Picks one verdict by testing terrain code, path statistics and content kind in a fixed order,
 * and turns a verdict into display lines.
 */
#include "analysis/prognosis.h"

#include "analysis/check_code.h"

Prognosis JudgeTrack(int terrain_code, int content_kind, const PathStatistics& stats) {
  if (terrain_code == NONSTANDARD_TERRAIN) return Prognosis::CRASH_ON_TERRAIN;
  // The two code ranges rank differently: 41..49 outranks the paths, while 50..59 counts only
  // after both path tests. Code 50 without a winning path therefore gives NO_WINNING_PATH.
  if (terrain_code >= 41 && terrain_code <= 49) return Prognosis::TERRAIN_ERRORS;
  if (stats.winning == 0) return Prognosis::NO_WINNING_PATH;
  if (stats.path_flow_error) return Prognosis::PATH_FLOW_ERROR;
  if (terrain_code >= 50 && terrain_code <= 59) return Prognosis::TERRAIN_PROBLEMS;
  if (content_kind != 0) return Prognosis::EDITOR_WOULD_CORRUPT;
  return Prognosis::RUNS_FINE;
}

std::vector<std::string> PrognosisLines(Prognosis verdict) {
  switch (verdict) {
    case Prognosis::CRASH_ON_TERRAIN: return {"Stunts will crash because of terrain errors"};
    case Prognosis::TERRAIN_ERRORS: return {"Track will not run, due to terrain errors"};
    case Prognosis::NO_WINNING_PATH: return {"Track will fail because there's no winning path"};
    case Prognosis::PATH_FLOW_ERROR: return {"Track will fail because of path flow error"};
    case Prognosis::TERRAIN_PROBLEMS: return {"Track will run, but terrain problems may occur"};
    case Prognosis::EDITOR_WOULD_CORRUPT:
      return {"Stunts will run the track. Using the internal", "editor will corrupt it, though"};
    case Prognosis::RUNS_FINE: break;
  }
  // RUNS_FINE breaks out of the switch to end here, as would a value outside the enumerators.
  return {"Track will run fine"};
}

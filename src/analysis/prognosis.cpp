/*
 * Turns the terrain code, path statistics and content kind into one verdict and its wording.
 * JudgeTrack ranks these findings by the rules alone; ForecastTrack calls it first, sets the
 * result against the game's own check and takes the lines from PrognosisLines. A failing verdict
 * that the game overrules survives only as the text from RulesNote, beside a milder verdict. No
 * state is kept between calls.
 */
#include "analysis/prognosis.h"

#include "analysis/check_code.h"

namespace {

// A path error in a few words.
const char* PathErrorWords(int code) {
  switch (code) {
    case TRACK_TYPE_MISMATCH: return "road types differ";
    case SHORT_RUN_UP: return "run-up too short";
    case WRONG_WAY: return "wrong way";
    case JUMP_TOO_LONG: return "jump too long";
    case BRIDGE_INTERRUPTED: return "bridge broken";
    default: return "";
  }
}

std::string RulesNote(Prognosis rules, const PathStatistics& stats) {
  const std::string error = PathErrorWords(stats.first_path_error);
  switch (rules) {
    case Prognosis::TERRAIN_ERRORS: return "Terrain checks: mountain borders do not fit";
    // The error text is empty for codes PathErrorWords has no words for; the brackets are dropped
    // then.
    case Prognosis::NO_WINNING_PATH:
      return error.empty() ? "Path rules: no route returns to the start line"
                           : "Path rules: no winning route (" + error + ")";
    case Prognosis::PATH_FLOW_ERROR: return "Path rules: a side route fails (" + error + ")";
    default: return "";
  }
}

}  // namespace

// The order of the tests is the ranking: terrain code 52 without a winning path gives
// NO_WINNING_PATH, because the 50..59 row comes after both path rows.
Prognosis JudgeTrack(int terrain_code, int content_kind, const PathStatistics& stats) {
  if (terrain_code == NONSTANDARD_TERRAIN) return Prognosis::CRASH_ON_TERRAIN;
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
    case Prognosis::GAME_REFUSES: return {"Stunts will not start a race on this track"};
    case Prognosis::TERRAIN_ERRORS: return {"Track will not run, due to terrain errors"};
    case Prognosis::NO_WINNING_PATH: return {"Track will fail because there's no winning path"};
    case Prognosis::PATH_FLOW_ERROR: return {"Track will fail because of path flow error"};
    case Prognosis::TERRAIN_PROBLEMS: return {"Track will run, but terrain problems may occur"};
    case Prognosis::EDITOR_WOULD_CORRUPT:
      return {"Stunts will run the track. Using the internal", "editor will corrupt it, though"};
    // Leaves the switch for the return below, which also covers values outside the enumerators.
    case Prognosis::RUNS_FINE: break;
  }
  return {"Track will run fine"};
}

TrackForecast ForecastTrack(const GameVerdict& game, int terrain_code, int content_kind, const PathStatistics& stats) {
  const Prognosis rules = JudgeTrack(terrain_code, content_kind, stats);
  TrackForecast forecast;
  // Tested before the game's acceptance, so this verdict stands even when the game refuses the
  // track.
  if (rules == Prognosis::CRASH_ON_TERRAIN) {
    forecast.verdict = rules;
  } else if (!game.Accepts()) {
    forecast.verdict = Prognosis::GAME_REFUSES;
    forecast.lines = {"Stunts will not start a race on this track:", GameFaultText(game)};
    // Must return here: the PrognosisLines call at the end would replace the fault text with its
    // general sentence.
    return forecast;
  } else if (rules == Prognosis::TERRAIN_ERRORS || rules == Prognosis::NO_WINNING_PATH ||
             rules == Prognosis::PATH_FLOW_ERROR) {
    // The game races it: the rows after the failing ones decide, terrain
    // errors counting as the problems they may still cause.
    forecast.rules_note = RulesNote(rules, stats);
    // JudgeTrack stopped at the failing row, so the later rows are tested again here: code 52
    // without a winning path now becomes TERRAIN_PROBLEMS, whatever content_kind is.
    const bool terrain_problems = IsTerrainErrorCode(terrain_code) || (terrain_code >= 50 && terrain_code <= 59);
    forecast.verdict = terrain_problems      ? Prognosis::TERRAIN_PROBLEMS
                       : content_kind != 0 ? Prognosis::EDITOR_WOULD_CORRUPT
                                           : Prognosis::RUNS_FINE;
  } else {
    // Only TERRAIN_PROBLEMS, EDITOR_WOULD_CORRUPT and RUNS_FINE get here, and each agrees with a
    // game that accepts the track.
    forecast.verdict = rules;
  }
  forecast.lines = PrognosisLines(forecast.verdict);
  return forecast;
}

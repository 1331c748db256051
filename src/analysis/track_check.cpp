/*
 * Reduces the terrain finding and the traced paths to the one decision the check command reports.
 * DecideTrackCheck runs through its tests in order of rank and returns at the first that applies,
 * so moving a test changes what the user is told. Coded and Decision fill in the outcome and its
 * texts; the branches then add the cursor, path or stop code that the outcome needs.
 */
#include "analysis/track_check.h"

#include <utility>

#include "analysis/check_code.h"

// The pointers refer to string literals, so a CheckMessage stays valid however long it is kept.
CheckMessage CheckMessageFor(int code) {
  switch (code) {
    case JUMP_NOT_FEASIBLE: return {"Warning!", "Jump is not feasible in VOZAV"};
    case NONSTANDARD_TERRAIN: return {"Fatal Error!", "Non-standard terrain element"};
    case MOUNTAIN_BORDER_MISMATCH: return {"Error!", "Mountain borders mismatch"};
    case TRACK_TYPE_MISMATCH: return {"Error!", "Track type mismatch"};
    case SHORT_RUN_UP: return {"Error!", "Straightway before jump is too short"};
    case WRONG_WAY: return {"Error!", "Wrong way"};
    case JUMP_TOO_LONG: return {"Error!", "Jump distance is too long"};
    case BRIDGE_INTERRUPTED: return {"Error!", "Stunts won't allow interrupting this bridge"};
    case NO_START_LINE: return {"Error!", "Start/finish line not found"};
    case MANY_START_LINES: return {"Error!", "Too many start/finish lines!"};
    case BAD_START_TERRAIN: return {"Error!", "Terrain at track start is inadequate"};
    default: return {"Error!", ""};
  }
}

namespace {

TrackCheckDecision Decision(CheckOutcome outcome, int code, const char* title, const char* message) {
  TrackCheckDecision decision;
  decision.outcome = outcome;
  decision.code = code;
  decision.title = title;
  decision.message = message;
  return decision;
}

TrackCheckDecision Coded(CheckOutcome outcome, int code) {
  CheckMessage text = CheckMessageFor(code);
  return Decision(outcome, code, text.title, text.message);
}

// The first path whose code lies in first..last, 0 when none does.
int FirstPathWithCode(const PathTables& tables, int first, int last) {
  // Paths are tried in number order, so the lowest-numbered match wins even when a later path has
  // a smaller code.
  for (int p = 1; p <= tables.path_count; ++p)
    if (tables.Path(p).code >= first && tables.Path(p).code <= last) return p;
  return 0;
}

}  // namespace

TrackCheckDecision DecideTrackCheck(const TrackGrid& grid, const PathTables& tables) {
  return DecideTrackCheck(CheckTerrain(grid), tables);
}

TrackCheckDecision DecideTrackCheck(const TerrainFinding& terrain, const PathTables& tables) {
  // A finding that this test does not class as an error is passed over and leaves no trace in the
  // decision.
  if (IsTerrainErrorCode(terrain.code)) {
    TrackCheckDecision decision = Coded(CheckOutcome::TERRAIN_ERROR, terrain.code);
    decision.cursor = CellPosition{static_cast<std::int8_t>(terrain.x), static_cast<std::int8_t>(terrain.y)};
    return decision;
  }
  // Comes before the path tests because nothing is traced after a start problem; the empty tables
  // would end up as NO_CLOSED_PATH.
  if (tables.start_code != 0) return Coded(CheckOutcome::START_PROBLEM, tables.start_code);
  if (tables.TooComplex())
    return Decision(CheckOutcome::TOO_COMPLEX, 0, "Error!", "Track is too complex. Too many splits!");
  // Path errors outrank warnings, and both outrank a winning path.
  for (auto [first, last] : {std::pair{70, 79}, std::pair{20, 29}}) {
    // With path 1 at code 25 and path 3 at code 72, the first round already returns path 3.
    if (int p = FirstPathWithCode(tables, first, last); p != 0) {
      TrackCheckDecision decision = Coded(CheckOutcome::PATH_PROBLEM, tables.Path(p).code);
      decision.path = p;
      // Given to PlanFollowPath, this ends the replay on the element before the step that raises
      // the code.
      decision.stop_code = decision.code;
      return decision;
    }
  }
  for (int p = 1; p <= tables.path_count; ++p) {
    if (!tables.Path(p).complete) continue;
    TrackCheckDecision decision = Decision(CheckOutcome::WINNING_PATH, 0, "Track OK", "Found winning path");
    decision.path = p;
    return decision;
  }
  TrackCheckDecision decision =
      Decision(CheckOutcome::NO_CLOSED_PATH, 0, "Error!", "At least one path must be closed");
  // Shows where path 1 stops, which needs at least one segment in its list. Without paths the
  // cursor stays at 0, 0.
  if (tables.path_count >= 1) decision.cursor = tables.Segment(tables.Path(1).segment_list.back()).end;
  return decision;
}

/*
 * Traces the current track, decides on one outcome and shows it in two stages: first a message
 * box, then the place on the redrawn grid. The game's verdict is worked out beside the tracer's
 * decision and, with one exception, ends the command when it is a refusal. Otherwise the outcome
 * selects both the text and what follows it: a cursor, a replayed route, or nothing more.
 */
#include "app/check_track_command.h"

#include "analysis/check_code.h"
#include "analysis/game_check.h"
#include "analysis/track_check.h"
#include "program/follow_path.h"
#include "program/game_verdict_view.h"
#include "program/program.h"
#include "program/screen_updates.h"
#include "ui/message_box.h"

namespace {

void ShowCursorAt(Program& p, const CellPosition& cell) {
  p.editor.keyboard_cursor = Cell{cell.x, cell.y};
  RefreshKeyboardCursorFrame(p, true);
}

}  // namespace

void ShowCheckMessage(int code) {
  const CheckMessage shown = CheckMessageFor(code);
  MessageBox(shown.message, shown.title);
}

void CheckTrackCommand(Program& p) {
  // The new trace replaces the one held by the program. The decision and the replays below read it
  // through the reference, so it must not be rebuilt before they finish.
  p.trace = TraceAllPaths(p.grid, p.catalog);
  const PathTables& tables = p.trace;
  const TrackCheckDecision decision = DecideTrackCheck(p.grid, tables);
  // The game's own refusal comes first, unless a terrain code the game cannot
  // draw crashes it before its check runs.
  const GameVerdict game = RunGameCheck(p.grid);
  // Both conditions are needed: a terrain error with another code still lets the game's refusal go
  // first.
  const bool crash = decision.outcome == CheckOutcome::TERRAIN_ERROR && decision.code == NONSTANDARD_TERRAIN;
  if (!game.Accepts() && !crash) {
    MessageBox("The game's check fails: " + GameFaultText(game), "Error!");
    RedrawGridAndPanel(p);
    // The grid is redrawn before this so that the mark and cursor go onto the new picture. A fault
    // without a cell leaves the cursor where it was.
    MarkGameFault(p, game);
    if (game.HasCell()) ShowCursorAt(p, CellPosition{static_cast<std::int8_t>(game.x), static_cast<std::int8_t>(game.y)});
    return;
  }
  // These two outcomes carry a code whose text is looked up, while the others bring their own
  // message and title.
  if (decision.outcome == CheckOutcome::TERRAIN_ERROR || decision.outcome == CheckOutcome::PATH_PROBLEM)
    ShowCheckMessage(decision.code);
  else
    MessageBox(decision.message, decision.title);
  RedrawGridAndPanel(p);
  // A problem route is followed with its stop code, a winning one with 0. Paths are numbered from
  // 1, as the loop for an unclosed track shows.
  switch (decision.outcome) {
    case CheckOutcome::TERRAIN_ERROR: ShowCursorAt(p, decision.cursor); break;
    case CheckOutcome::START_PROBLEM:
    case CheckOutcome::TOO_COMPLEX: break;
    case CheckOutcome::PATH_PROBLEM: FollowPath(p, tables, decision.path, decision.stop_code); break;
    case CheckOutcome::WINNING_PATH: FollowPath(p, tables, decision.path, 0); break;
    case CheckOutcome::NO_CLOSED_PATH:
      // A key cuts the whole replay short, not only the route it came in.
      for (int path = 1; path <= tables.path_count; ++path)
        if (FollowPath(p, tables, path, 0)) break;
      ShowCursorAt(p, decision.cursor);
      break;
  }
}

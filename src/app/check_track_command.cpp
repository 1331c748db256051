#include "app/check_track_command.h"

#include "analysis/check_code.h"
#include "analysis/game_check.h"
#include "analysis/track_check.h"
#include "app/follow_path.h"
#include "app/game_verdict_view.h"
#include "app/program.h"
#include "app/screen_updates.h"
#include "ui/message_box.h"

namespace {

void ShowCursorAt(const CellPosition& cell) {
  program.editor.keyboard_cursor = Cell{cell.x, cell.y};
  RefreshKeyboardCursorFrame(true);
}

}  // namespace

void ShowCheckMessage(int code) {
  const CheckMessage shown = CheckMessageFor(code);
  MessageBox(shown.message, shown.title);
}

void CheckTrackCommand() {
  program.trace = TraceAllPaths(program.grid, program.catalog);
  const PathTables& tables = program.trace;
  const TrackCheckDecision decision = DecideTrackCheck(program.grid, tables);
  // The game's own refusal comes first, unless a terrain code the game cannot
  // draw crashes it before its check runs.
  const GameVerdict game = RunGameCheck(program.grid);
  const bool crash = decision.outcome == CheckOutcome::TERRAIN_ERROR && decision.code == NONSTANDARD_TERRAIN;
  if (!game.Accepts() && !crash) {
    MessageBox("The game's check fails: " + GameFaultText(game), "Error!");
    RedrawGridAndPanel();
    MarkGameFault(game);
    if (game.HasCell()) ShowCursorAt(CellPosition{static_cast<std::int8_t>(game.x), static_cast<std::int8_t>(game.y)});
    return;
  }
  if (decision.outcome == CheckOutcome::TERRAIN_ERROR || decision.outcome == CheckOutcome::PATH_PROBLEM)
    ShowCheckMessage(decision.code);
  else
    MessageBox(decision.message, decision.title);
  RedrawGridAndPanel();
  switch (decision.outcome) {
    case CheckOutcome::TERRAIN_ERROR: ShowCursorAt(decision.cursor); break;
    case CheckOutcome::START_PROBLEM:
    case CheckOutcome::TOO_COMPLEX: break;
    case CheckOutcome::PATH_PROBLEM: FollowPath(tables, decision.path, decision.stop_code); break;
    case CheckOutcome::WINNING_PATH: FollowPath(tables, decision.path, 0); break;
    case CheckOutcome::NO_CLOSED_PATH:
      // A key cuts the whole replay short, not only the route it came in.
      for (int p = 1; p <= tables.path_count; ++p)
        if (FollowPath(tables, p, 0)) break;
      ShowCursorAt(decision.cursor);
      break;
  }
}

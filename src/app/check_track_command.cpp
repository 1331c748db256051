#include "app/check_track_command.h"

#include "analysis/track_check.h"
#include "program/follow_path.h"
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
  p.trace = TraceAllPaths(p.grid, p.catalog);
  const PathTables& tables = p.trace;
  const TrackCheckDecision decision = DecideTrackCheck(p.grid, tables);
  if (decision.outcome == CheckOutcome::TERRAIN_ERROR || decision.outcome == CheckOutcome::PATH_PROBLEM)
    ShowCheckMessage(decision.code);
  else
    MessageBox(decision.message, decision.title);
  RedrawGridAndPanel(p);
  switch (decision.outcome) {
    case CheckOutcome::TERRAIN_ERROR: ShowCursorAt(p, decision.cursor); break;
    case CheckOutcome::START_PROBLEM:
    case CheckOutcome::TOO_COMPLEX: break;
    case CheckOutcome::PATH_PROBLEM: FollowPath(p, tables, decision.path, decision.stop_code); break;
    case CheckOutcome::WINNING_PATH: FollowPath(p, tables, decision.path, 0); break;
    case CheckOutcome::NO_CLOSED_PATH:
      for (int path = 1; path <= tables.path_count; ++path) FollowPath(p, tables, path, 0);
      ShowCursorAt(p, decision.cursor);
      break;
  }
}

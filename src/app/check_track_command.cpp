#include "app/check_track_command.h"

#include "analysis/track_check.h"
#include "program/follow_path.h"
#include "program/program.h"
#include "program/screen_updates.h"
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
      for (int p = 1; p <= tables.path_count; ++p) FollowPath(tables, p, 0);
      ShowCursorAt(decision.cursor);
      break;
  }
}

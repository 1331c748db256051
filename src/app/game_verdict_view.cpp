/*
 * Shows whether the game would accept the current track, as a line of text and a mark on the
 * faulty cell. RefreshGameVerdictView compares the grid with the copy checked last, runs the check
 * again only when they differ, and redraws just the line or the cells that changed.
 */
#include "app/game_verdict_view.h"

#include "app/program.h"
#include "app/screen_drawing.h"
#include "app/screen_updates.h"
#include "render/panel.h"

std::string GameVerdictLine(const GameVerdict& verdict, bool hovered) {
  if (verdict.Accepts()) return "Stunts races this track";
  if (hovered && verdict.HasCell()) return GameFaultText(verdict);
  return std::string("Stunts refuses: ") + GameFaultWords(verdict.fault);
}

// A set mark wins over the hovered fault; cell (0, 0) stands for no mark.
Cell GameFaultMark(const GameVerdictView& view) {
  if (view.mark != Cell{0, 0}) return view.mark;
  if (view.hovered && view.known && view.verdict.HasCell()) return Cell{view.verdict.x, view.verdict.y};
  return Cell{0, 0};
}

void MarkGameFault(const GameVerdict& verdict) {
  GameVerdictView& view = program.game_verdict_view;
  const Cell before = GameFaultMark(view);
  view.mark = verdict.HasCell() ? Cell{verdict.x, verdict.y} : Cell{0, 0};
  // This copy lets the next refresh drop the mark once the grid has been edited.
  view.marked = program.grid;
  RedrawCell(before.x, before.y);
  RedrawCell(view.mark.x, view.mark.y);
}

void RefreshGameVerdictView(int mouse_x, int mouse_y) {
  GameVerdictView& view = program.game_verdict_view;
  // Taken before the view changes, so that the cell losing its frame can be redrawn below.
  const Cell framed = GameFaultMark(view);
  if (view.mark != Cell{0, 0} && !(program.grid == view.marked)) view.mark = Cell{0, 0};
  const bool on = program.settings.show_game_verdict;
  if (on && (!view.known || !(program.grid == view.checked))) {
    view.checked = program.grid;
    view.verdict = RunGameCheck(program.grid);
    view.known = true;
  }
  view.hovered = on && InGameLine(mouse_x, mouse_y);
  const std::string line = on ? GameVerdictLine(view.verdict, view.hovered) : "";
  if (line != view.line) {
    view.line = line;
    DrawGameLine(ScreenPanelScene());
  }
  const Cell now = GameFaultMark(view);
  if (now != framed) {
    RedrawCell(framed.x, framed.y);
    RedrawCell(now.x, now.y);
  }
}

/*
 * Keeps a cached verdict, its text line and a framed cell in step with the grid. The refresh runs
 * the check only when the cached grid differs, then redraws only what changed. Both it and the
 * marking procedure ask GameFaultMark for the frame before and after, so the old frame can be
 * wiped.
 */
#include "program/game_verdict_view.h"

#include "program/program.h"
#include "program/screen_drawing.h"
#include "program/screen_updates.h"
#include "render/panel.h"

std::string GameVerdictLine(const GameVerdict& verdict, bool hovered) {
  if (verdict.Accepts()) return "Stunts races this track";
  if (hovered && verdict.HasCell()) return GameFaultText(verdict);
  return std::string("Stunts refuses: ") + GameFaultWords(verdict.fault);
}

Cell GameFaultMark(const GameVerdictView& view) {
  // A reported mark wins over the hovered fault, and needs neither hover nor a known verdict.
  if (view.mark != Cell{0, 0}) return view.mark;
  if (view.hovered && view.known && view.verdict.HasCell()) return Cell{view.verdict.x, view.verdict.y};
  return Cell{0, 0};
}

void MarkGameFault(Program& p, const GameVerdict& verdict) {
  GameVerdictView& view = p.game_verdict_view;
  const Cell before = GameFaultMark(view);
  view.mark = verdict.HasCell() ? Cell{verdict.x, verdict.y} : Cell{0, 0};
  view.marked = p.grid;
  RedrawCell(p, before.x, before.y);
  RedrawCell(p, view.mark.x, view.mark.y);
}

void RefreshGameVerdictView(Program& p, int mouse_x, int mouse_y) {
  GameVerdictView& view = p.game_verdict_view;
  // Taken before the mark, verdict or hover change; afterwards the cell to wipe could no longer be
  // worked out.
  const Cell framed = GameFaultMark(view);
  if (view.mark != Cell{0, 0} && !(p.grid == view.marked)) view.mark = Cell{0, 0};
  const bool on = p.settings.show_game_verdict;
  if (on && (!view.known || !(p.grid == view.checked))) {
    view.checked = p.grid;
    view.verdict = RunGameCheck(p.grid);
    view.known = true;
  }
  view.hovered = on && InGameLine(mouse_x, mouse_y);
  // Switched off, the line becomes empty, which differs from the shown text once and so clears it.
  const std::string line = on ? GameVerdictLine(view.verdict, view.hovered) : "";
  if (line != view.line) {
    view.line = line;
    DrawGameLine(ScreenPanelScene(p));
  }
  const Cell now = GameFaultMark(view);
  if (now != framed) {
    RedrawCell(p, framed.x, framed.y);
    RedrawCell(p, now.x, now.y);
  }
}

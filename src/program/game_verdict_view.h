// The game's own verdict on the track in the editor: a live line below the
// option icons (Settings can switch it off), checked again after every change
// of the grid, and a frame on the cell where the game refuses the track, shown
// while the pointer is over the line and, after a dialog reported the
// refusal, until the next edit.
#pragma once
#include <string>

#include "analysis/game_check.h"
#include "model/editor_state.h"
#include "model/track_grid.h"

struct Program;

struct GameVerdictView {
  TrackGrid checked;  // the grid `verdict` is of
  GameVerdict verdict;
  bool known = false;
  std::string line;      // the live line as the panel shows it
  bool hovered = false;  // the pointer is over the line
  Cell mark{0, 0};       // the cell a dialog reported, until the grid changes
  TrackGrid marked;      // the grid when it was reported
};

// Each pass of the main loop: checks the grid again when it changed, clears a
// reported mark after an edit, and keeps the line and the hover frame true.
void RefreshGameVerdictView(Program& p, int mouse_x, int mouse_y);

// After a dialog reported `verdict`: its cell stays framed until the next edit.
void MarkGameFault(Program& p, const GameVerdict& verdict);

// The line for a verdict: "Stunts races this track", "Stunts refuses: no
// run-up", or, under the pointer, the fault with its cell.
std::string GameVerdictLine(const GameVerdict& verdict, bool hovered);

// The framed cell: the reported one, else the fault's while the pointer is
// over the line; (0, 0) for none.
Cell GameFaultMark(const GameVerdictView& view);

// The one loop of the program: a key and the mouse each pass, the idle pause,
// the pointer cell, then the commands and the menu panel.  It never returns;
// the program ends through ConfirmQuit.
#pragma once
#include "model/track_grid.h"

// The grid cell under the pointer and the two cells placing derives from it.
struct PointerCell {
  int cx = 0, cy = 0;  // 1..30 in the grid; -100 left of or above it
  int hx = 0, hy = 0;  // the nearest grid line
  int px = 1, py = 1;  // where an element is placed, 1..30
  bool InGrid() const { return ::InGrid(cx, cy); }
  bool SameCell(const PointerCell& other) const { return cx == other.cx && cy == other.cy; }
};

PointerCell ComputePointerCell(int x, int y, bool two_wide, bool two_high);

struct IdleDecision {
  bool pause = false;           // wait 500 ms (or until input)
  bool check_clipboard = false;  // look whether the shared clipboard changed
};

constexpr int IDLE_PAUSE_MS = 500;

// Input refreshes `last_activity`; a second without any asks for the pause.
IdleDecision DecideIdle(double now, double& last_activity, bool pointer_present, bool key_came);

[[noreturn]] void MainLoop();

// The mountain and water tools.  They work on a corner point (X, Y), X and Y in
// 0..30, where the cells (X, Y), (X + 1, Y), (X, Y + 1) and (X + 1, Y + 1)
// meet, and rewrite each of those cells by which of its corners the point is.
// A cell left with two opposite raised corners (no terrain code expresses that)
// spreads the change to its other two corners, so a mountain grows or shrinks
// until it is consistent again.
#pragma once
#include "edit/cell_drawer.h"
#include "model/track_grid.h"

void RaiseMountain(TrackGrid& grid, int x, int y, CellDrawer draw_cell = nullptr);
void LowerMountain(TrackGrid& grid, int x, int y, CellDrawer draw_cell = nullptr);
void AddWater(TrackGrid& grid, int x, int y, CellDrawer draw_cell = nullptr);
void RemoveWater(TrackGrid& grid, int x, int y, CellDrawer draw_cell = nullptr);

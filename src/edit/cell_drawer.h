// Edits redraw every cell they write or visit at once.  The drawing lives
// beside the editing code, not below it, so the caller hands in the procedure
// that redraws one cell (nullptr: nothing is drawn, as in tests and scripts
// that only look at the grid).
#pragma once
#include <functional>

using CellDrawer = std::function<void(int x, int y)>;

#include "app/screen_updates.h"

// Until the grid and panel drawing are in, the dispatch changes the state and
// nothing is drawn.
void RedrawGrid() {}
void RedrawPanel() {}
void RedrawCell(int x, int y) {}
void RefreshKeyboardCursorFrame(bool force) {}
void WritePointerStatusAt(int cx, int cy) {}
void DrawPaletteCursor() {}

/*
 * Forwards redraw requests to the drawing routines; RedrawCell passes a fixed false, and
 * DrawPaletteCursor takes its position from the shared program state.
 */
#include "app/screen_updates.h"

#include "app/program.h"
#include "app/screen_drawing.h"

void RedrawGrid() { DrawGrid(); }
void RedrawPanel() { DrawPanel(); }
void RedrawCell(int x, int y) { DrawCell(x, y, false); }
void RefreshKeyboardCursorFrame(bool force) { RefreshKeyboardCursor(force); }
void WritePointerStatusAt(int cx, int cy) { WritePointerStatus(cx, cy); }
void DrawPaletteCursor() { DrawPaletteCursorFrame(program.dispatch.palette_cursor.x, program.dispatch.palette_cursor.y); }

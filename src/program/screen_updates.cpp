#include "program/screen_updates.h"

#include "app/menu_panel.h"
#include "program/program.h"
#include "program/screen_drawing.h"

void RedrawGrid() { DrawGrid(); }
// The panel drawn anew shows the menu plain, so its highlight is redrawn on the
// next poll of the menu.
void RedrawPanel() {
  DrawPanel();
  ForgetMenuHover();
}
void RedrawGridAndPanel() {
  RedrawGrid();
  RedrawPanel();
}
void RedrawCell(int x, int y) { DrawCell(x, y, false); }
void RedrawTerrainCell(int x, int y) {
  for (int ny = y - 1; ny <= y + 1; ++ny)
    for (int nx = x - 1; nx <= x + 1; ++nx) DrawCell(nx, ny, false);
}
void RefreshKeyboardCursorFrame(bool force) { RefreshKeyboardCursor(force); }
void WritePointerStatusAt(int cx, int cy) { WritePointerStatus(cx, cy); }
void ClearStatusLines() { ClearStatus(); }
void RefreshStatusLines() { RefreshStatus(); }
void WritePaletteSlotStatusAt(int column, int row) { WritePaletteSlotStatus(column, row); }
void DrawPaletteCursor() { DrawPaletteCursorFrame(program.dispatch.palette_cursor.x, program.dispatch.palette_cursor.y); }

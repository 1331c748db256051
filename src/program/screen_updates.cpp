/*
 * Turns short redraw requests into calls of the drawing procedures, building a fresh scene from
 * the program for nearly all of them. Nothing is cached here, so a call shows the state as it
 * stands at that moment; change the state first, then redraw.
 */
#include "program/screen_updates.h"

#include "program/program.h"
#include "program/screen_drawing.h"
#include "render/keyboard_cursor.h"

void RedrawGrid(const Program& p) { DrawGrid(ScreenGridScene(p)); }

void RedrawPanel(Program& p) {
  DrawPanel(ScreenPanelScene(p));
  // The fresh panel has no highlight or hover label, so the remembered ones must go too, or the
  // next poll would take them as still shown.
  p.menu_panel.ForgetHover();
}

void RedrawGridAndPanel(Program& p) {
  RedrawGrid(p);
  RedrawPanel(p);
}

void RedrawCell(const Program& p, int x, int y) { DrawCell(ScreenGridScene(p), x, y, false); }

void RedrawTerrainCell(const Program& p, int x, int y) {
  const GridScene scene = ScreenGridScene(p);
  // For (5, 5) this draws columns and rows 4 to 6, nine cells from one scene.
  for (int ny = y - 1; ny <= y + 1; ++ny)
    for (int nx = x - 1; nx <= x + 1; ++nx) DrawCell(scene, nx, ny, false);
}

void RefreshKeyboardCursorFrame(Program& p, bool force) {
  // The last argument tells whether a mouse button is held in this pass.
  RefreshKeyboardCursor(ScreenGridScene(p), ScreenPanelScene(p), p.editor, p.keyboard_cursor_trace, force,
                        p.dispatch.mouse_buttons != 0);
}

void WritePointerStatusAt(Program& p, int cx, int cy) { WritePointerStatus(ScreenPanelScene(p), cx, cy); }

void ClearStatusLines(Program& p) { ClearStatus(ScreenPanelScene(p)); }

void WriteStatusMessageLines(Program& p, const std::string& line1, const std::string& line2) {
  WriteStatusMessage(ScreenPanelScene(p), line1, line2);
}

void RefreshStatusLines(Program& p) { RefreshStatus(ScreenPanelScene(p)); }

void WritePaletteSlotStatusAt(Program& p, int column, int row) {
  WritePaletteSlotStatus(ScreenPanelScene(p), column, row);
}

void DrawPaletteCursor(const Program& p) {
  DrawPaletteCursorFrame(p.dispatch.palette_cursor.x, p.dispatch.palette_cursor.y);
}

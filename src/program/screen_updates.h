// The dispatch's way to the screen: the grid, one cell, the panel, the status
// lines and the keyboard cursor, drawn from the program's state.
#pragma once

void RedrawGrid();
void RedrawPanel();
void RedrawGridAndPanel();
// Fits CellDrawer, so the edits redraw what they write.
void RedrawCell(int x, int y);
// A cell whose terrain changed, and its neighbours, whose shores depend on it.
void RedrawTerrainCell(int x, int y);
void RefreshKeyboardCursorFrame(bool force);
void WritePointerStatusAt(int cx, int cy);
void ClearStatusLines();
// Each pass: the status lines follow what changed under them.
void RefreshStatusLines();
void WritePaletteSlotStatusAt(int column, int row);
void DrawPaletteCursor();

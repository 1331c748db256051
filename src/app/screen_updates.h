// The dispatch's way to the screen: the grid, one cell, the panel, the status
// lines and the keyboard cursor, drawn from the program's state.
#pragma once
#include <string>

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
// Two lines of news across the info box, until the next status is written.
void WriteStatusMessageLines(const std::string& line1, const std::string& line2);
// Each pass: the status lines follow what changed under them.
void RefreshStatusLines();
void WritePaletteSlotStatusAt(int column, int row);
void DrawPaletteCursor();

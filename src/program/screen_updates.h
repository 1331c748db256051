// The dispatch's way to the screen: the grid, one cell, the panel, the status
// lines and the keyboard cursor, drawn from the program's state.
#pragma once
#include <string>

struct Program;

void RedrawGrid(const Program& p);
// The panel drawn anew shows the menu plain, so its highlight is redrawn on
// the next poll of the menu.
void RedrawPanel(Program& p);
void RedrawGridAndPanel(Program& p);
void RedrawCell(const Program& p, int x, int y);
// A cell whose terrain changed, and its neighbours, whose shores depend on it.
void RedrawTerrainCell(const Program& p, int x, int y);
// The buttons of this pass as the dispatch saw them.
void RefreshKeyboardCursorFrame(Program& p, bool force);
void WritePointerStatusAt(Program& p, int cx, int cy);
void ClearStatusLines(Program& p);
// Two lines of news across the info box, until the next status is written.
void WriteStatusMessageLines(Program& p, const std::string& line1, const std::string& line2);
// Each pass: the status lines follow what changed under them.
void RefreshStatusLines(Program& p);
void WritePaletteSlotStatusAt(Program& p, int column, int row);
void DrawPaletteCursor(const Program& p);

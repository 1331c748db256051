// The editor's own grid, panel and title bar on the screen: the drawing
// procedures with the program's state filled in.
#pragma once
#include "render/grid_drawing.h"
#include "render/panel.h"

GridScene ScreenGridScene();
PanelScene ScreenPanelScene();

void DrawCell(int x, int y, bool highlight);
void DrawGrid();
void DrawPanel();
void WritePointerStatus(int cx, int cy);
void WriteKeyboardStatus();
void ClearStatus();
void RefreshStatus();
void WritePaletteSlotStatus(int column, int row);
void RefreshKeyboardCursor(bool force);
// Composes the title from the track's metadata and file name and draws the bar.
void DrawTitleBar();

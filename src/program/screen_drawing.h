// The editor's own grid, panel and title bar on the screen: the scenes the
// drawing procedures take, filled in from the program's state.
#pragma once
#include "render/grid_drawing.h"
#include "render/panel.h"

struct Program;

GridScene ScreenGridScene(const Program& p);
PanelScene ScreenPanelScene(Program& p);

// Composes the title from the track's metadata and file name and draws the bar.
void DrawTitleBar(const Program& p);

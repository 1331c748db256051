// "Colouring": the border and background colours that colouring mode paints
// cells with, from the two palettes or by red, green and blue sliders; and the
// removal of every cell's colours.
#pragma once
#include "model/track_grid.h"

struct Program;

// Both colour words of every cell become 0.
void UncolourGrid(TrackGrid& grid);

// May change the editor's two painting colours, or uncolour the whole map
// (one undo step); redraws the screen when it closes.
void ColouringDialog(Program& p);

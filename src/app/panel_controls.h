// The controls of the panel's lower part, found by the pointer's cell (cells
// left of the grid have numbers below 1): the palette's 6 x 6 slots, its
// twelve page tabs and the background button.  What a click on one does is a
// row of the command table, as for the menu buttons and the keys.
#pragma once
#include "model/editor_state.h"
#include "program/dispatch_state.h"

enum class PanelControl { None, PaletteSlot, PaletteTab, BackgroundButton };

PanelControl PanelControlAt(const PointerCell& cell);

// The palette slot under the pointer cell, column and row 0..5 each; only
// where PanelControlAt says PaletteSlot.
Cell PaletteSlotAt(const PointerCell& cell);

// The page (0-11) of the palette tab under the pointer cell, or -1.
int PaletteTabAt(const PointerCell& cell);

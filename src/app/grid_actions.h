// The small edits that the mouse buttons and the editor commands share: each
// writes the program's grid or editor state and redraws what it changed.
#pragma once
#include <cstdint>

#include "edit/placing.h"
#include "model/editor_state.h"
#include "model/region.h"

struct Program;

// The layers a paste, a cut or a region delete touches.
RegionLayers PasteLayers(const EditorState& editor);
// Placing and erasing with the editor's conflict switch, redrawing each cell.
PlacingRules Rules(Program& p);
// Page 11's tool: terrain codes 1-5 shape water, the others mountains.
bool TerrainWaterTool(Program& p);

// One undo step: the whole grid as it stands now.
void Snapshot(Program& p);

// After a click that opens, closes or changes something, one press must not
// act twice: wait until the buttons in `mask` are up (or, where asked, until
// the pointer is left of the grid).
void WaitForButtonsUp(int mask, bool or_left_of_grid);

void ClearSelectionAndRedraw(Program& p);
// The paste preview stays where it is, as one undo step.
void FixPasteNow(Program& p);
// The cells under the preview come back.
void CancelPasteNow(Program& p);

// The editor's two colours on the cell, or both colour words cleared.
void ColourCell(Program& p, int x, int y);
void UncolourCell(Program& p, int x, int y);
void SetTerrain(Program& p, int x, int y, std::uint8_t terrain);
// Palette slot (column, row) of the page shown: the element on pages 0-9, the
// terrain on pages 10 and 11.
void ChoosePaletteSlot(Program& p, int column, int row);

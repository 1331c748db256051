// The paste preview: the clipboard written over the grid around the pointer
// cell, with the cells it covers saved so that moving or cancelling restores
// them.
#pragma once
#include "model/clipboard.h"

struct PastePreview {
  Bytes preview_under;  // region string of the cells under the preview; empty when none is shown
  int x = 0;            // north-west corner where preview_under was taken
  int y = 0;
};

// The clipboard-sized rectangle centred on (cx, cy), kept inside the grid.
CellRect PreviewRect(const Bytes& clipboard, int cx, int cy);

// Moves the preview to the pointer cell (cx, cy): the saved cells go back where
// they were taken (all fields), and when (cx, cy) is a grid cell the clipboard
// is written around it with the paste layers and becomes the selection;
// otherwise the selection is cleared.
void MovePastePreview(TrackGrid& grid, PastePreview& preview, Selection& selection, const Bytes& clipboard,
                      int cx, int cy, RegionLayers layers);
// Keeps what the preview wrote and leaves paste mode.
void FixPaste(Clipboard& clipboard, PastePreview& preview, Selection& selection);
// Writes the saved cells back with the paste layers and leaves paste mode.
void CancelPaste(TrackGrid& grid, Clipboard& clipboard, PastePreview& preview, Selection& selection,
                 RegionLayers layers);

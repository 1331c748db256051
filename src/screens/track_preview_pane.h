// Beside a file dialog, over the panel's menu: the map of the highlighted
// track at a few pixels a cell, its file name, and its title and author when
// it has them.  The dialog's caller redraws the panel afterwards.
#pragma once
#include <string>

#include "files/track_preview.h"

// The pane's frame, over the menu's frame.
constexpr int PREVIEW_PANE_X1 = 48, PREVIEW_PANE_Y1 = 106, PREVIEW_PANE_X2 = 287, PREVIEW_PANE_Y2 = 421;
// Where the map's cell (1, 1) stands; each cell is PREVIEW_CELL_SIZE pixels.
constexpr int PREVIEW_MAP_X = 108, PREVIEW_MAP_Y = 122;

// The pane for the file `name` (as the list shows it); an unreadable track
// leaves the pane empty.
void DrawTrackPreviewPane(const TrackPreview& preview, const std::string& name);
// The pane with nothing in it.
void DrawEmptyPreviewPane();

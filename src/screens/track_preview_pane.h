// Beside a file dialog, over the panel's menu: the map of the highlighted
// track at a few pixels a cell, its file name, and its title and author when
// it has them.  The dialog's caller redraws the panel afterwards.
#pragma once
#include <string>
#include <vector>

#include "files/track_preview.h"

// The pane's frame, over the menu's frame.
constexpr int PREVIEW_PANE_X1 = 48, PREVIEW_PANE_Y1 = 106, PREVIEW_PANE_X2 = 287, PREVIEW_PANE_Y2 = 421;
// Where the map's cell (1, 1) stands; each cell is PREVIEW_CELL_SIZE pixels.
constexpr int PREVIEW_MAP_X = 108, PREVIEW_MAP_Y = 122;

// The pane's frame, empty, as a dialog opens.
void DrawPreviewFrame();
// The preview part for the file `name` (as the list shows it); an unreadable
// track leaves it empty.
void DrawTrackPreviewPane(const TrackPreview& preview, const std::string& name);
// The preview part with nothing in it.
void DrawEmptyPreviewPane();

// Below the preview, the Load dialog's "Recent" group: the file names of the
// last tracks opened (full paths, newest first), `hovered` (-1 none) in white.
void DrawRecentTracks(const std::vector<std::string>& recent, int hovered);
// The row of the group under (x, y): 0 for the newest, -1 for none.
int RecentRowAt(int x, int y, std::size_t count);

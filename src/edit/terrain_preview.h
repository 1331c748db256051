// The small map of a terrain preset while it is being chosen: every cell a
// 4 x 4 square, water dark blue, grass dark green, mountain parts in greens
// whose shade gives each slope a lit and a shaded side.
#pragma once
#include <cstdint>

#include "model/track_grid.h"
#include "platform/image.h"

constexpr int PREVIEW_CELL_SIZE = 4;

// Pixel (px, py), 0..3 each, of the square of a cell with this terrain code.
// Coast and corner codes are split along a diagonal into two colours; a code
// the game does not know shows dark red.
Colour TerrainPreviewPixel(std::uint8_t terrain, int px, int py);

// The terrain of all 900 cells, cell (1, 1) with its top-left at (x, y).
void DrawTerrainPreview(const TrackGrid& grid, Image* target, int x, int y);

// The ground of the track as a height field: grass, the raised plateau, the
// slopes and corners between them, water a little below ground level.
#pragma once
#include <array>
#include <cstdint>

#include "model/track_grid.h"
#include "render3d/model_mesh.h"
#include "render3d/model_palette.h"

// Heights of a terrain code's corners in the order north-west, north-east,
// south-west, south-east (all 0 for codes outside the standard range).
std::array<float, 4> CornerHeights(std::uint8_t terrain);

// Height of the ground a piece stands on at (fx, fz) within cell (x, y),
// fx and fz in 0..1; water counts as ground level (pieces bridge it).
float GroundHeight(const TrackGrid& grid, int x, int y, float fx, float fz);

// The colour of the ground at the grid's edge on `side` (a Side), in the
// `index`-th cell along it (0..29, west to east or north to south): what the
// ground beyond the grid continues.
Colour EdgeTerrainColour(const TrackGrid& grid, const ModelPalette& palette, int side, int index);

// The whole grid's ground in world space (cell (x, y) spans x - 1..x and
// y - 1..y on the x and z axes), with a skirt down to ground level under
// raised edges so that the ground beyond meets it.
ModelMesh BuildTerrainMesh(const TrackGrid& grid, const ModelPalette& palette);

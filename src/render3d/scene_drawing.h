// Drawing the track scene from a camera: the horizon behind, the track with
// depth, distance haze, and the route highlight on the road surfaces.
#pragma once
#include <bitset>

#include "model/track_grid.h"
#include "render3d/camera.h"
#include "render3d/rasterizer.h"
#include "render3d/track_scene.h"

constexpr float VIEW_FIELD_DEGREES = 70;

// Cells whose road surfaces are tinted, by (y - 1) * 30 + (x - 1).
using CellSet = std::bitset<GRID_SIZE * GRID_SIZE>;

// Draws over the whole of target.image; the depth buffer is kept in target
// between frames so that it is allocated once, and left empty.
void DrawTrackScene(RenderTarget& target, const Camera& camera, const TrackScene& scene, const CellSet& highlighted);

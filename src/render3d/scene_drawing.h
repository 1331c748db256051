// Drawing the track scene from a camera: the track with depth and distance
// haze, whatever is laid over it (the route's stripe), and the horizon
// behind.
#pragma once
#include <vector>

#include "render3d/camera.h"
#include "render3d/rasterizer.h"
#include "render3d/track_scene.h"

constexpr float VIEW_FIELD_DEGREES = 70;

// Draws over the whole of target.image; the depth buffer is kept in target
// between frames so that it is allocated once, and left empty.
// `overlay` is drawn with the scene, in its own colours.
void DrawTrackScene(RenderTarget& target, const Camera& camera, const TrackScene& scene,
                    const std::vector<SceneTriangle>& overlay = {});

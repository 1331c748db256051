// The whole track from above and south of it, as the map is laid out: the
// camera frames the box around the track's elements, so a small track fills
// the picture as a large one does.
#pragma once
#include "render3d/camera.h"
#include "render3d/track_scene.h"

// For a picture `aspect` times as wide as it is high.
Orbit OverviewOrbit(const TrackScene& scene, float aspect);

// Whether the eye sees a point of the scene: nothing of the track or its
// ground lies between them.
#pragma once
#include "render3d/track_scene.h"

// True when no triangle of the scene crosses the segment from `from` to
// `to`, leaving aside the triangles of the element at `own_cell` (the one
// looked at).
bool SegmentIsClear(const TrackScene& scene, Vec3 from, Vec3 to, int own_cell);

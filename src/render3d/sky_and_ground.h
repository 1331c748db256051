// The sky and the ground beyond the track, filled into the pixels the scene
// left empty.  Each pixel's colour follows from the direction the eye looks
// through it: the sky by its height above the horizon, the ground by where
// the ray meets the ground plane (the terrain of the grid's nearest edge,
// hazed by its distance exactly as the track's own surfaces are).  The
// pass ends the frame: it leaves the depth buffer empty for the next one.
#pragma once
#include "render3d/camera.h"
#include "render3d/horizon.h"
#include "render3d/rasterizer.h"
#include "render3d/track_scene.h"

void FillSkyAndGround(RenderTarget& target, const Projection& projection, const Camera& camera,
                      const HorizonLook& look, const TrackScene& scene);

// Sky and ground around the track, after the track's background byte: the
// five horizons of the game (desert, tropical, alpine, city, country) and a
// chaotic one for any other value.  Drawn behind everything, centred on the
// eye, so they stay at the horizon wherever the camera goes.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/image.h"
#include "render3d/vec3.h"

struct HorizonLook {
  Colour zenith;
  Colour sky;       // at the horizon
  Colour ground;    // beyond the track
  Colour far;       // what the ground fades into
  Colour skyline;   // the silhouettes on the horizon
  Colour caps;      // their tops (snow on the peaks), same as skyline where none
};

HorizonLook HorizonLookOf(std::uint8_t background);

struct HorizonTriangle {
  Vec3 corners[3];
  Colour colours[3];
};

// In world space, for an eye at `eye`; in drawing order (sky, ground, skyline).
std::vector<HorizonTriangle> BuildHorizon(std::uint8_t background, Vec3 eye);

// The look around the track, after the track's background byte: the five
// horizons of the game (desert, tropical, alpine, city, country) and a
// chaotic one for any other value, the distance haze, and the skyline's
// silhouettes, centred on the eye so they stay at the horizon wherever the
// camera goes.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/image.h"
#include "render3d/vec3.h"

struct HorizonLook {
  Colour zenith;
  Colour sky;       // at the horizon
  Colour far;       // what the ground fades into
  Colour skyline;   // the silhouettes on the horizon
  Colour caps;      // their tops (snow on the peaks), same as skyline where none
};

HorizonLook HorizonLookOf(std::uint8_t background);

struct HorizonTriangle {
  Vec3 corners[3];
  Colour colours[3];
};

// How much of the far colour a surface at this distance ahead of the eye
// (cells) has taken on: a third at 160 cells, never more than half.
inline float HazeAmount(float distance) { return distance > 0 ? 0.5f * distance / (distance + 160.0f) : 0.0f; }

// The silhouettes on the horizon in world space, for an eye at `eye`.
std::vector<HorizonTriangle> BuildSkyline(std::uint8_t background, Vec3 eye);

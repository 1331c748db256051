// The route highlight: a stripe along the middle of the roads a route
// drives, a little above them, in a colour no surface of the track has.
#pragma once
#include <vector>

#include "render3d/road_paths.h"
#include "render3d/track_scene.h"

// A vivid violet: not a road, ground, water, sky or scenery colour.
constexpr Colour ROUTE_COLOUR = 0xFFA040FF;

// The stripe over each of `roads` (placed on the track, in driving order).
std::vector<SceneTriangle> RouteStripe(const std::vector<std::vector<RoadSample>>& roads);

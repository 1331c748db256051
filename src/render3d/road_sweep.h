// Surfaces swept along a road's centre line: the road itself with its
// cross-section (flat, wide, or the half-tube of a pipe), kerbs and rails,
// deck edges, roofs, and what holds a raised road up.
#pragma once
#include <functional>
#include <vector>

#include "render3d/model_mesh.h"
#include "render3d/road_paths.h"

// A point of a cross-section: `across` to the right of the centre line,
// `up` along the road's normal.
struct ProfilePoint {
  float across = 0;
  float up = 0;
};
using Profile = std::vector<ProfilePoint>;

Profile FlatProfile(float width);
// The half-tube of a pipe.
Profile PipeProfile();
// The funnel between a flat road (t = 0, its two edges alone, as the road
// it joins has them) and the pipe (t = 1): an arc of the pipe's number of
// points that curls up as t grows.
Profile FunnelProfile(float t);

// The section at a fraction of the way (0 at the first sample, 1 at the last).
using ProfileAt = std::function<Profile(float)>;
// Colour of the strip between samples i and i + 1.
using ColourAt = std::function<Colour(int)>;

// Sections of different numbers of points are stitched with triangles, so
// each end keeps exactly the vertices of its own section.
void SweepProfile(ModelMesh& mesh, const std::vector<RoadSample>& samples, const ProfileAt& profile,
                  const ColourAt& colour, bool road);
inline ColourAt Plain(Colour colour) {
  return [colour](int) { return colour; };
}

// Half the width of the road at a fraction of the way along it.
using HalfWidthAt = std::function<float(float)>;
// Whether a marking `across` from the centre line of strip i (between
// samples i and i + 1) is left out: where another road of the piece runs.
using LeftOut = std::function<bool(int, float)>;

// Red and white kerbs along both edges of the road.
void AddKerbs(ModelMesh& mesh, const std::vector<RoadSample>& samples, const HalfWidthAt& half_width,
              const LeftOut& left_out);
// Dashes along a line `offset` (a fraction of the half-width) from the
// centre line, one every other strip.
void AddDashes(ModelMesh& mesh, const std::vector<RoadSample>& samples, const HalfWidthAt& half_width, float offset,
               Colour colour, const LeftOut& left_out);
// Low rails along both edges of a deck.
void AddRails(ModelMesh& mesh, const std::vector<RoadSample>& samples, float width, Colour colour);
// The deck's thickness under a raised road.
void AddDeckEdges(ModelMesh& mesh, const std::vector<RoadSample>& samples, float width, Colour colour);
// Walls from both edges down to the ground (y = 0): solid ramps and roads,
// and the fill under banked roads.
void AddWallsToGround(ModelMesh& mesh, const std::vector<RoadSample>& samples, float width, Colour colour);
// Pillars from the ground up to the deck, `count` of them spread along the path.
void AddPillars(ModelMesh& mesh, const std::vector<RoadSample>& samples, int count, Colour colour);

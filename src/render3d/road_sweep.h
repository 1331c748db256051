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
// The half-tube of a pipe, as many points as MorphProfile needs.
Profile PipeProfile();
// A flat road of `width` with the pipe's number of points, so the two blend.
Profile FlatPipeSizedProfile(float width);
Profile MorphProfile(const Profile& a, const Profile& b, float t);

// The section at a fraction of the way (0 at the first sample, 1 at the last).
using ProfileAt = std::function<Profile(float)>;
// Colour of the strip between samples i and i + 1.
using ColourAt = std::function<Colour(int)>;

void SweepProfile(ModelMesh& mesh, const std::vector<RoadSample>& samples, const ProfileAt& profile,
                  const ColourAt& colour, bool road);
inline ColourAt Plain(Colour colour) {
  return [colour](int) { return colour; };
}

// Red and white kerbs along both edges of a road of `width`.
void AddKerbs(ModelMesh& mesh, const std::vector<RoadSample>& samples, float width);
// Dashes along the centre line, one every other strip.
void AddCentreDashes(ModelMesh& mesh, const std::vector<RoadSample>& samples, Colour colour);
// Low rails along both edges of a deck.
void AddRails(ModelMesh& mesh, const std::vector<RoadSample>& samples, float width, Colour colour);
// The deck's thickness under a raised road.
void AddDeckEdges(ModelMesh& mesh, const std::vector<RoadSample>& samples, float width, Colour colour);
// Walls from both edges down to the ground (y = 0): solid ramps and roads,
// and the fill under banked roads.
void AddWallsToGround(ModelMesh& mesh, const std::vector<RoadSample>& samples, float width, Colour colour);
// Pillars from the ground up to the deck, `count` of them spread along the path.
void AddPillars(ModelMesh& mesh, const std::vector<RoadSample>& samples, int count, Colour colour);

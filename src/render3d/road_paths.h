// Centre lines of the roads inside a piece, in the piece's own space (x east,
// z south from its north-west corner, y up from the ground it stands on).
// A path runs from the opening a car enters through to the one it leaves
// by; the ribbons are swept along it and the drive follows it.
#pragma once
#include <vector>

#include "render3d/vec3.h"

struct RoadSample {
  Vec3 position;
  Vec3 tangent;  // driving direction
  Vec3 up;       // normal of the road surface
};

struct RoadPath {
  int from_side = 0;
  int to_side = 0;
  std::vector<RoadSample> samples;
};

// Where an opening lies on the footprint's edge, at ground level, and the
// direction that leads into the piece.
struct Port {
  Vec3 position;
  Vec3 inward;
};
Port PortOf(int side, bool second_cell, int width, int height);

// A flat-plan road between two openings: a cubic curve leaving `from` along its
// inward direction and arriving at `to` against its own (straights, corners,
// chicanes), with heights and banking rolls going linearly from end to end.
// Positive roll raises the right-hand edge.
std::vector<RoadSample> PlanarPath(const Port& from, const Port& to, float height_from, float height_to,
                                   float roll_from, float roll_to);
// The loop: a vertical ring between two ends on one line.
std::vector<RoadSample> LoopPath(const Port& from, const Port& to);
// The corkscrew: one roll about an axis above the road.
std::vector<RoadSample> CorkscrewPath(const Port& from, const Port& to);
// Cork up/down: one horizontal turn towards `bulge` (a unit vector across the
// piece), climbing from `height_from` to `height_to`.
std::vector<RoadSample> CorkUpDownPath(const Port& from, const Port& to, Vec3 bulge, float height_from,
                                       float height_to);

// The same road driven the other way.
RoadPath Reversed(const RoadPath& path);
// Length of the centre line.
float PathLength(const std::vector<RoadSample>& samples);

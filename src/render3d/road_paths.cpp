#include "render3d/road_paths.h"

#include <algorithm>
#include <cmath>

#include "model/tile_catalog.h"
#include "render3d/model_proportions.h"

namespace {

constexpr Vec3 WORLD_UP{0, 1, 0};

// The tangent by differences, except that at either end the road runs
// along `heading`, the level direction through its opening: so the road's
// end edge lies along the side of the cell, level across, and meets the next
// road's end edge exactly whatever either road does further in.
Vec3 TangentAt(const std::vector<Vec3>& positions, std::size_t i, Vec3 first_heading, Vec3 last_heading) {
  const std::size_t n = positions.size();
  if (i == 0) return first_heading;
  if (i + 1 == n) return last_heading;
  return Normalized(positions[i + 1] - positions[i - 1]);
}

// Tangents, and the road's normal turned by its roll about them.
std::vector<RoadSample> Frame(const std::vector<Vec3>& positions, const std::vector<float>& rolls, Vec3 first_heading,
                              Vec3 last_heading) {
  const std::size_t n = positions.size();
  std::vector<RoadSample> samples(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Vec3 tangent = TangentAt(positions, i, first_heading, last_heading);
    const Vec3 level_up = Normalized(WORLD_UP - tangent * Dot(WORLD_UP, tangent));
    const Vec3 side = Cross(tangent, level_up);
    samples[i] = RoadSample{positions[i], tangent, level_up * std::cos(rolls[i]) - side * std::sin(rolls[i])};
  }
  return samples;
}

std::vector<RoadSample> WithTangents(const std::vector<Vec3>& positions, const std::vector<Vec3>& ups,
                                     Vec3 first_heading, Vec3 last_heading) {
  const std::size_t n = positions.size();
  std::vector<RoadSample> samples(n);
  for (std::size_t i = 0; i < n; ++i)
    samples[i] = RoadSample{positions[i], TangentAt(positions, i, first_heading, last_heading), ups[i]};
  return samples;
}

// How far aside the loop's ribbon is at phi of its turn, in its largest
// step's halves: -1 on the way up, +1 on the way down, running straight out
// of and into the road at either end.
float Sidestep(float phi) {
  constexpr float LARGEST = 1.299f;  // sin(phi) * (1 - cos(phi)) at 2 pi / 3
  return std::sin(phi) * (1 - std::cos(phi)) / LARGEST;
}

int SegmentsFor(float length) { return std::max(2, static_cast<int>(std::ceil(length * SAMPLES_PER_CELL))); }

}  // namespace

Port PortOf(int side, bool second_cell, int width, int height) {
  const float o = second_cell ? 1.5f : 0.5f;
  switch (side) {
    case NORTH: return Port{{o, 0, 0}, {0, 0, 1}};
    case EAST: return Port{{static_cast<float>(width), 0, o}, {-1, 0, 0}};
    case SOUTH: return Port{{o, 0, static_cast<float>(height)}, {0, 0, -1}};
    default: return Port{{0, 0, o}, {1, 0, 0}};
  }
}

std::vector<RoadSample> PlanarPath(const Port& from, const Port& to, float height_from, float height_to,
                                   float roll_from, float roll_to) {
  const Vec3 p0 = from.position, p3 = to.position;
  const float span = Length(p3 - p0);
  const bool opposite = Dot(from.inward, to.inward) < -0.5f;
  const bool aligned = Length(Cross(p3 - p0, from.inward)) < 1e-3f;
  float k;
  if (opposite) {
    k = aligned ? span / 3 : span * 0.45f;  // straight, or the S of a chicane
  } else {
    // A quarter circle about the corner where the two sides meet.
    const float radius = std::fabs(Dot(p3 - p0, from.inward));
    k = 0.5523f * radius;
  }
  const Vec3 p1 = p0 + from.inward * k, p2 = p3 + to.inward * k;
  const int segments = SegmentsFor(opposite && aligned ? span / 2 : span * 1.2f);
  std::vector<Vec3> positions(segments + 1);
  std::vector<float> rolls(segments + 1);
  // A rolled road stands on its low edge: that edge runs straight from end
  // to end, and the centre rises over it as far as the roll lifts it, so
  // that no part of a banked transition sinks into the ground.
  const auto lift = [](float roll) { return ROAD_WIDTH / 2 * std::fabs(std::sin(roll)); };
  const float base_from = height_from - lift(roll_from), base_to = height_to - lift(roll_to);
  for (int i = 0; i <= segments; ++i) {
    const float t = static_cast<float>(i) / segments, u = 1 - t;
    positions[i] = p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
    rolls[i] = roll_from + (roll_to - roll_from) * t;
    positions[i].y = base_from + (base_to - base_from) * t + lift(rolls[i]);
  }
  return Frame(positions, rolls, from.inward, -to.inward);
}

std::vector<RoadSample> LoopPath(const Port& from, const Port& to) {
  const Vec3 axis = from.inward, side = Cross(axis, WORLD_UP);
  const float length = Length(to.position - from.position);
  const float drift = 0.3f, run_in = length / 2 - drift / 2;
  std::vector<Vec3> positions;
  std::vector<Vec3> ups;
  const auto at = [&](float along, float up, float across) {
    return from.position + axis * along + WORLD_UP * up + side * across;
  };
  positions.push_back(at(0, 0, 0));
  ups.push_back(WORLD_UP);
  const int ring = 48;
  for (int i = 0; i <= ring; ++i) {
    const float phi = 2 * PI * i / ring;
    positions.push_back(at(run_in + LOOP_RADIUS * std::sin(phi) + drift * phi / (2 * PI),
                           LOOP_RADIUS * (1 - std::cos(phi)), -LOOP_SIDESTEP / 2 * Sidestep(phi)));
    ups.push_back(Normalized(WORLD_UP * std::cos(phi) - axis * std::sin(phi)));
  }
  positions.push_back(at(length, 0, 0));
  ups.push_back(WORLD_UP);
  return WithTangents(positions, ups, from.inward, -to.inward);
}

std::vector<RoadSample> CorkscrewPath(const Port& from, const Port& to) {
  const Vec3 axis = from.inward, side = Cross(axis, WORLD_UP);
  const float length = Length(to.position - from.position);
  const int segments = 40;
  std::vector<Vec3> positions(segments + 1);
  std::vector<Vec3> ups(segments + 1);
  for (int i = 0; i <= segments; ++i) {
    const float t = static_cast<float>(i) / segments;
    const float phi = 2 * PI * t * t * (3 - 2 * t);
    const Vec3 up = WORLD_UP * std::cos(phi) + side * std::sin(phi);
    // Rolled about the axis alone, the edge that turns down would sink into
    // the ground early in the roll: the road is lifted until it rests on it.
    const float sink = ROAD_WIDTH / 2 * std::fabs(std::sin(phi)) - CORKSCREW_RADIUS * (1 - std::cos(phi));
    positions[i] = from.position + axis * (length * t) + WORLD_UP * (CORKSCREW_RADIUS + std::fmax(0.0f, sink)) -
                   up * CORKSCREW_RADIUS;
    ups[i] = up;
  }
  return WithTangents(positions, ups, from.inward, -to.inward);
}

std::vector<RoadSample> CorkUpDownPath(const Port& from, const Port& to, Vec3 bulge, float height_from,
                                       float height_to) {
  const Vec3 axis = from.inward;
  const float length = Length(to.position - from.position);
  const float r = CORK_UP_DOWN_RADIUS, run = length / 2;
  const Vec3 turn_point = from.position + axis * run, centre = turn_point + bulge * r;
  const float total = 2 * run + 2 * PI * r;
  std::vector<Vec3> positions;
  std::vector<float> distances;
  const int straight = SegmentsFor(run), ring = 32;
  for (int i = 0; i < straight; ++i) {
    positions.push_back(from.position + axis * (run * i / straight));
    distances.push_back(run * i / straight);
  }
  for (int i = 0; i < ring; ++i) {
    const float phi = 2 * PI * i / ring;
    positions.push_back(centre - bulge * (r * std::cos(phi)) + axis * (r * std::sin(phi)));
    distances.push_back(run + r * phi);
  }
  for (int i = 0; i <= straight; ++i) {
    positions.push_back(turn_point + axis * (run * i / straight));
    distances.push_back(run + 2 * PI * r + run * i / straight);
  }
  std::vector<float> rolls(positions.size(), 0.0f);
  for (std::size_t i = 0; i < positions.size(); ++i)
    positions[i].y = height_from + (height_to - height_from) * distances[i] / total;
  return Frame(positions, rolls, from.inward, -to.inward);
}

RoadPath Reversed(const RoadPath& path) {
  RoadPath reversed{path.to_side, path.from_side, {path.samples.rbegin(), path.samples.rend()}};
  for (RoadSample& sample : reversed.samples) sample.tangent = -sample.tangent;
  return reversed;
}

float PathLength(const std::vector<RoadSample>& samples) {
  float length = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) length += Length(samples[i].position - samples[i - 1].position);
  return length;
}

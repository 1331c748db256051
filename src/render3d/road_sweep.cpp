/*
 * Builds the solid parts of a road model by carrying cross-sections along a list of road samples
 * and adding the resulting faces to a mesh. A section is a row of points measured across the road
 * and up from its surface, and SectionPoint places them in space using a sample's tangent and up
 * vector. SweepProfile joins neighbouring sections; kerbs, rails and deck edges are thin sections
 * passed through it, while dashes, walls and pillars add their faces directly. Nothing is held
 * between calls except what accumulates in the mesh.
 */
#include "render3d/road_sweep.h"

#include <algorithm>
#include <cmath>

#include "render3d/model_proportions.h"

namespace {

constexpr int PIPE_POINTS = 9;
// More than a quarter turn each way, so the tube's sides curl back inwards above its widest point.
constexpr float PIPE_ARC = 0.62f * PI;  // each way from the bottom of the tube

// Positive across is the right-hand side when driving along the tangent. The cross product is
// normalized because the tangent, taken by differences, need not be square to up, and the section
// would otherwise shrink.
Vec3 SectionPoint(const RoadSample& sample, ProfilePoint point) {
  const Vec3 across = Normalized(Cross(sample.tangent, sample.up));
  return sample.position + across * point.across + sample.up * point.up;
}

}  // namespace

Profile FlatProfile(float width) { return Profile{{-width / 2, 0}, {width / 2, 0}}; }

Profile PipeProfile() { return FunnelProfile(1); }

// At 0 the section is the two-point flat road; above 0 it has PIPE_POINTS points, and at 1 it is
// the full pipe. SweepProfile must therefore cope with neighbouring sections of different sizes.
Profile FunnelProfile(float t) {
  if (t <= 0) return FlatProfile(ROAD_WIDTH);
  // The arc curls up from flat to the pipe's angle while its widest point
  // moves out from the road's edge to the pipe's wall: a funnel that never
  // flares wider than the pipe.
  const float eased = t * t * (3 - 2 * t);
  // The floor keeps the sine below from reaching zero just after the flat end, where the eased
  // angle vanishes: at t = 0.01 it would be about 0.0006.
  const float half_angle = std::fmax(PIPE_ARC * eased, 1e-3f);
  const float reach = ROAD_WIDTH / 2 + (PIPE_RADIUS - ROAD_WIDTH / 2) * t;
  // Up to a quarter turn the widest points are the arc's ends, so the radius is the reach over the
  // sine of the half angle. Beyond that the widest point is at the quarter turn, the sine stays 1
  // and the radius equals the reach.
  const float radius = reach / std::sin(std::fmin(half_angle, PI / 2));
  Profile profile(PIPE_POINTS);
  for (int i = 0; i < PIPE_POINTS; ++i) {
    // Angles run evenly from -half_angle to +half_angle; with nine points, i = 4 gives 0, the
    // bottom, which lies on the centre line.
    const float a = half_angle * (2.0f * i / (PIPE_POINTS - 1) - 1);
    profile[i] = ProfilePoint{radius * std::sin(a), radius * (1 - std::cos(a))};
  }
  return profile;
}

namespace {

// Where each point of a section lies along it, 0 at its first point and 1
// at its last, by length.
std::vector<float> Stations(const Profile& profile) {
  std::vector<float> at(profile.size(), 0.0f);
  for (std::size_t k = 1; k < profile.size(); ++k)
    at[k] = at[k - 1] + std::hypot(profile[k].across - profile[k - 1].across, profile[k].up - profile[k - 1].up);
  // Dividing in place works because the last element, the total length, is changed last. A section
  // of no length gets all zeros instead of a division by zero.
  for (float& a : at) a = at.back() > 0 ? a / at.back() : 0;
  return at;
}

}  // namespace

// The profile is asked for at fractions 0 to 1 by sample index, not by distance, and the colour by
// segment, counted from 0. At least two samples are needed to make a segment.
void SweepProfile(ModelMesh& mesh, const std::vector<RoadSample>& samples, const ProfileAt& profile,
                  const ColourAt& colour, bool road) {
  if (samples.size() < 2) return;
  const float last = static_cast<float>(samples.size() - 1);
  Profile previous = profile(0);
  for (std::size_t i = 1; i < samples.size(); ++i) {
    Profile current = profile(static_cast<float>(i) / last);
    const Colour c = colour(static_cast<int>(i - 1));
    // A flat strip faces up from the road; the faces of a solid section
    // face out from its middle.
    ProfilePoint middle{};
    for (const ProfilePoint& p : current) middle.across += p.across, middle.up += p.up;
    middle.across /= static_cast<float>(current.size());
    middle.up /= static_cast<float>(current.size());
    const Vec3 centre = SectionPoint(samples[i], middle);
    const auto outward = [&](Vec3 a, Vec3 b) { return current.size() == 2 ? samples[i].up : (a + b) * 0.5f - centre; };
    const auto before = [&](std::size_t k) { return SectionPoint(samples[i - 1], previous[k]); };
    const auto after = [&](std::size_t k) { return SectionPoint(samples[i], current[k]); };
    if (previous.size() == current.size()) {
      for (std::size_t k = 1; k < current.size(); ++k)
        mesh.Quad(before(k - 1), before(k), after(k), after(k - 1), c, road, outward(after(k), after(k - 1)));
    } else {
      // Zip the two sections together, always stepping on the side whose
      // next edge lies less far along (by its middle), so neither end fans.
      const std::vector<float> at_before = Stations(previous), at_after = Stations(current);
      std::size_t j = 0, k = 0;
      // From a flat section to a pipe section, the single flat edge has middle sum 1 and the
      // pipe's edges have 1/8, 3/8, 5/8, 7/8, 9/8 and so on. Four pipe edges are joined to the
      // left flat corner, then the flat edge is used, then the other four go to the right corner:
      // nine triangles in all.
      while (j + 1 < previous.size() || k + 1 < current.size()) {
        const bool step_before = k + 1 >= current.size() ||
                                 (j + 1 < previous.size() &&
                                  at_before[j] + at_before[j + 1] <= at_after[k] + at_after[k + 1]);
        if (step_before) {
          mesh.Triangle(before(j), before(j + 1), after(k), c, road, outward(before(j + 1), after(k)));
          ++j;
        } else {
          mesh.Triangle(before(j), after(k + 1), after(k), c, road, outward(after(k + 1), after(k)));
          ++k;
        }
      }
    }
    previous = std::move(current);
  }
}

void AddKerbs(ModelMesh& mesh, const std::vector<RoadSample>& samples, const HalfWidthAt& half_width,
              const LeftOut& left_out) {
  if (samples.size() < 2) return;
  const std::size_t first = mesh.triangles.size();
  const float last = static_cast<float>(samples.size() - 1);
  // Both kerbs are built segment by segment, so that a segment can be left out or change colour on
  // its own. The test is given the segment index and the signed offset of the kerb's middle.
  for (float side : {-1.0f, 1.0f}) {
    for (std::size_t i = 1; i < samples.size(); ++i) {
      const float w0 = half_width((i - 1) / last), w1 = half_width(i / last);
      if (left_out(static_cast<int>(i - 1), side * ((w0 + w1) / 2 - KERB_WIDTH / 2))) continue;
      const Colour c = (i & 1) ? 0xFFD03030u : 0xFFF0F0F0u;
      const std::vector<RoadSample> strip{samples[i - 1], samples[i]};
      // The strip has just two samples, so t is 0 at its start and 1 at its end, and the kerb
      // follows a road that widens or narrows from w0 to w1.
      SweepProfile(
          mesh, strip,
          [&](float t) {
            const float outer = side * (w0 + (w1 - w0) * t), inner = outer - side * KERB_WIDTH;
            return Profile{{inner, 0}, {inner, KERB_HEIGHT}, {outer, KERB_HEIGHT}, {outer, 0}};
          },
          Plain(c), false);
    }
  }
  mesh.MarkSolid(first);  // a kerb is a bar lying on the road
}

// The offset is a fraction of the half width, with 0 on the centre line and 1 on the right edge,
// so a line keeps its relative place as the road changes width.
void AddDashes(ModelMesh& mesh, const std::vector<RoadSample>& samples, const HalfWidthAt& half_width, float offset,
               Colour colour, const LeftOut& left_out) {
  // A sheet pixel wide, a hair above the road.
  constexpr float HALF = 0.5f / 22.0f, LIFT = 0.002f;
  const float last = static_cast<float>(samples.size() - 1);
  // Stepping by two draws segments 0, 2, 4 and so on, and leaves the gaps between the dashes.
  for (std::size_t i = 1; i < samples.size(); i += 2) {
    const RoadSample &a = samples[i - 1], &b = samples[i];
    const float ca = offset * half_width((i - 1) / last), cb = offset * half_width(i / last);
    if (left_out(static_cast<int>(i - 1), (ca + cb) / 2)) continue;
    mesh.Quad(SectionPoint(a, {ca - HALF, LIFT}), SectionPoint(a, {ca + HALF, LIFT}), SectionPoint(b, {cb + HALF, LIFT}),
              SectionPoint(b, {cb - HALF, LIFT}), colour, false, a.up);
  }
}

void AddRails(ModelMesh& mesh, const std::vector<RoadSample>& samples, float width, Colour colour) {
  const std::size_t first = mesh.triangles.size();
  for (float side : {-1.0f, 1.0f}) {
    const float outer = side * width / 2, inner = side * (width / 2 - KERB_WIDTH * 0.7f);
    // The outer face reaches slightly below the road surface, so it overlaps the deck's side.
    const Profile rail{{inner, 0}, {inner, RAIL_HEIGHT}, {outer, RAIL_HEIGHT}, {outer, -0.01f}};
    SweepProfile(mesh, samples, [&](float) { return rail; }, Plain(colour), false);
  }
  mesh.MarkSolid(first);  // a rail is a bar along the deck's edge
}

// Only the two sides and the underside are made; the top is left open for the road surface. The
// section stands 0.01 out beyond the road's edge on either side.
void AddDeckEdges(ModelMesh& mesh, const std::vector<RoadSample>& samples, float width, Colour colour) {
  const float w = width / 2 + 0.01f;
  const Profile deck{{-w, 0}, {-w, -DECK_THICKNESS}, {w, -DECK_THICKNESS}, {w, 0}};
  SweepProfile(mesh, samples, [&](float) { return deck; }, Plain(colour), false);
}

void AddWallsToGround(ModelMesh& mesh, const std::vector<RoadSample>& samples, float width, Colour colour) {
  for (std::size_t i = 1; i < samples.size(); ++i) {
    for (float side : {-1.0f, 1.0f}) {
      const Vec3 a = SectionPoint(samples[i - 1], {side * width / 2, 0});
      const Vec3 b = SectionPoint(samples[i], {side * width / 2, 0});
      // A segment lying on the ground needs no wall. If just one end is raised, the wall tapers to
      // nothing at the other.
      if (a.y <= 0.001f && b.y <= 0.001f) continue;
      // Flattened when passed on, so that the wall faces level outwards even beside a banked road.
      const Vec3 out = a - samples[i - 1].position;
      mesh.Quad(a, b, Vec3{b.x, 0, b.z}, Vec3{a.x, 0, a.z}, colour, false, Vec3{out.x, 0, out.z});
    }
  }
}

void AddPillars(ModelMesh& mesh, const std::vector<RoadSample>& samples, int count, Colour colour) {
  if (samples.size() < 2 || count <= 0) return;
  for (int k = 0; k < count; ++k) {
    // Pillars stand in the middle of equal shares of the samples: two pillars over 41 samples fall
    // on samples 10 and 30.
    const float t = (k + 0.5f) / count;
    const std::size_t i = std::min(samples.size() - 1, static_cast<std::size_t>(std::lround(t * (samples.size() - 1))));
    const Vec3 top = samples[i].position;
    // The pillar ends at the underside of the deck; where hardly any room is left beneath it, none
    // is placed.
    const float height = top.y - DECK_THICKNESS;
    if (height <= 0.02f) continue;
    AddBox(mesh, Vec3{top.x, 0, top.z}, PILLAR_WIDTH, height, PILLAR_WIDTH, colour);
  }
}

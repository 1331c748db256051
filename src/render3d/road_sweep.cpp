#include "render3d/road_sweep.h"

#include <algorithm>
#include <cmath>

#include "render3d/model_proportions.h"

namespace {

constexpr int PIPE_POINTS = 9;
constexpr float PIPE_ARC = 0.62f * PI;  // each way from the bottom of the tube

Vec3 SectionPoint(const RoadSample& sample, ProfilePoint point) {
  const Vec3 across = Normalized(Cross(sample.tangent, sample.up));
  return sample.position + across * point.across + sample.up * point.up;
}

}  // namespace

Profile FlatProfile(float width) { return Profile{{-width / 2, 0}, {width / 2, 0}}; }

Profile PipeProfile() {
  Profile profile(PIPE_POINTS);
  for (int i = 0; i < PIPE_POINTS; ++i) {
    const float a = -PIPE_ARC + 2 * PIPE_ARC * i / (PIPE_POINTS - 1);
    profile[i] = ProfilePoint{PIPE_RADIUS * std::sin(a), PIPE_RADIUS * (1 - std::cos(a))};
  }
  return profile;
}

Profile FlatPipeSizedProfile(float width) {
  Profile profile(PIPE_POINTS);
  for (int i = 0; i < PIPE_POINTS; ++i)
    profile[i] = ProfilePoint{-width / 2 + width * i / (PIPE_POINTS - 1), 0};
  return profile;
}

Profile MorphProfile(const Profile& a, const Profile& b, float t) {
  Profile profile(a.size());
  for (std::size_t i = 0; i < a.size(); ++i)
    profile[i] = ProfilePoint{a[i].across + (b[i].across - a[i].across) * t, a[i].up + (b[i].up - a[i].up) * t};
  return profile;
}

void SweepProfile(ModelMesh& mesh, const std::vector<RoadSample>& samples, const ProfileAt& profile,
                  const ColourAt& colour, bool road) {
  if (samples.size() < 2) return;
  const float last = static_cast<float>(samples.size() - 1);
  Profile previous = profile(0);
  for (std::size_t i = 1; i < samples.size(); ++i) {
    Profile current = profile(static_cast<float>(i) / last);
    const Colour c = colour(static_cast<int>(i - 1));
    for (std::size_t k = 1; k < current.size(); ++k) {
      mesh.Quad(SectionPoint(samples[i - 1], previous[k - 1]), SectionPoint(samples[i - 1], previous[k]),
                SectionPoint(samples[i], current[k]), SectionPoint(samples[i], current[k - 1]), c, road);
    }
    previous = std::move(current);
  }
}

void AddKerbs(ModelMesh& mesh, const std::vector<RoadSample>& samples, float width) {
  const ColourAt stripes = [](int i) { return (i & 1) ? 0xFFF0F0F0u : 0xFFD03030u; };
  for (float side : {-1.0f, 1.0f}) {
    const float outer = side * width / 2, inner = side * (width / 2 - KERB_WIDTH);
    const Profile kerb{{inner, 0}, {inner, KERB_HEIGHT}, {outer, KERB_HEIGHT}, {outer, 0}};
    SweepProfile(mesh, samples, [&](float) { return kerb; }, stripes, false);
  }
}

void AddCentreDashes(ModelMesh& mesh, const std::vector<RoadSample>& samples, Colour colour) {
  // A sheet pixel wide, a hair above the road.
  constexpr float HALF = 0.5f / 22.0f, LIFT = 0.002f;
  for (std::size_t i = 1; i < samples.size(); i += 2) {
    const RoadSample &a = samples[i - 1], &b = samples[i];
    mesh.Quad(SectionPoint(a, {-HALF, LIFT}), SectionPoint(a, {HALF, LIFT}), SectionPoint(b, {HALF, LIFT}),
              SectionPoint(b, {-HALF, LIFT}), colour);
  }
}

void AddRails(ModelMesh& mesh, const std::vector<RoadSample>& samples, float width, Colour colour) {
  for (float side : {-1.0f, 1.0f}) {
    const float outer = side * width / 2, inner = side * (width / 2 - KERB_WIDTH * 0.7f);
    const Profile rail{{inner, 0}, {inner, RAIL_HEIGHT}, {outer, RAIL_HEIGHT}, {outer, -0.01f}};
    SweepProfile(mesh, samples, [&](float) { return rail; }, Plain(colour), false);
  }
}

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
      if (a.y <= 0.001f && b.y <= 0.001f) continue;
      mesh.Quad(a, b, Vec3{b.x, 0, b.z}, Vec3{a.x, 0, a.z}, colour);
    }
  }
}

void AddPillars(ModelMesh& mesh, const std::vector<RoadSample>& samples, int count, Colour colour) {
  if (samples.size() < 2 || count <= 0) return;
  for (int k = 0; k < count; ++k) {
    const float t = (k + 0.5f) / count;
    const std::size_t i = std::min(samples.size() - 1, static_cast<std::size_t>(std::lround(t * (samples.size() - 1))));
    const Vec3 top = samples[i].position;
    const float height = top.y - DECK_THICKNESS;
    if (height <= 0.02f) continue;
    AddBox(mesh, Vec3{top.x, 0, top.z}, PILLAR_WIDTH, height, PILLAR_WIDTH, colour);
  }
}

#include "render3d/overview.h"

#include <algorithm>
#include <cmath>

#include "render3d/scene_drawing.h"

namespace {

constexpr float OVERVIEW_PITCH = 0.95f;  // radians below the horizontal
// A box smaller than this many cells across is framed as if it were this wide.
constexpr float SMALLEST_FRAME = 6;
// The box fills this much of the picture's half-width or half-height.
constexpr float FILL = 0.9f;

bool Fits(const Orbit& orbit, const Vec3 (&corners)[8], float tan_x, float tan_y) {
  const Camera camera = OrbitCamera(orbit);
  for (const Vec3& corner : corners) {
    const Vec3 v = camera.ToView(corner);
    if (v.z <= 0.1f || std::fabs(v.x) > v.z * tan_x * FILL || std::fabs(v.y) > v.z * tan_y * FILL) return false;
  }
  return true;
}

}  // namespace

Orbit OverviewOrbit(const TrackScene& scene, float aspect) {
  Vec3 low = scene.pieces_low, high = scene.pieces_high;
  for (float Vec3::*axis : {&Vec3::x, &Vec3::z}) {
    const float middle = (low.*axis + high.*axis) / 2, half = std::max(SMALLEST_FRAME / 2, (high.*axis - low.*axis) / 2);
    low.*axis = middle - half;
    high.*axis = middle + half;
  }
  Vec3 corners[8];
  for (int i = 0; i < 8; ++i)
    corners[i] = Vec3{(i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y, (i & 4) ? high.z : low.z};
  Orbit orbit;
  orbit.centre = Vec3{(low.x + high.x) / 2, low.y, (low.z + high.z) / 2};
  orbit.yaw = 0;
  orbit.pitch = OVERVIEW_PITCH;
  const float tan_x = std::tan(VIEW_FIELD_DEGREES * PI / 360), tan_y = tan_x / std::max(aspect, 0.01f);
  // The nearest distance at which the whole box is in the picture.
  float near = 1, far = 400;
  for (int step = 0; step < 30; ++step) {
    orbit.distance = (near + far) / 2;
    (Fits(orbit, corners, tan_x, tan_y) ? far : near) = orbit.distance;
  }
  orbit.distance = far;
  return orbit;
}

#include "render3d/line_of_sight.h"

#include <cmath>

namespace {

// Where along from + t * (to - from) the ray meets the triangle (both sides
// count), or a negative value when it misses.
float Crossing(const SceneTriangle& t, Vec3 from, Vec3 direction) {
  const Vec3 e1 = t.corners[1] - t.corners[0], e2 = t.corners[2] - t.corners[0];
  const Vec3 p = Cross(direction, e2);
  const float det = Dot(e1, p);
  if (std::fabs(det) < 1e-12f) return -1;
  const float inv = 1 / det;
  const Vec3 s = from - t.corners[0];
  const float u = Dot(s, p) * inv;
  if (u < 0 || u > 1) return -1;
  const Vec3 q = Cross(s, e1);
  const float v = Dot(direction, q) * inv;
  if (v < 0 || u + v > 1) return -1;
  return Dot(e2, q) * inv;
}

}  // namespace

bool SegmentIsClear(const TrackScene& scene, Vec3 from, Vec3 to, int own_cell) {
  const Vec3 direction = to - from;
  for (const SceneTriangle& t : scene.triangles) {
    if (t.cell == own_cell) continue;
    const float along = Crossing(t, from, direction);
    if (along > 0 && along < 1) return false;
  }
  return true;
}

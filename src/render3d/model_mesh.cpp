#include "render3d/model_mesh.h"

#include <cmath>

namespace {

// Offsets across (x) and along (z) a footprint turned by yaw.
Vec3 Turned(float across, float up, float along, float yaw) {
  const float c = std::cos(yaw), s = std::sin(yaw);
  return Vec3{across * c - along * s, up, across * s + along * c};
}

}  // namespace

void AddBox(ModelMesh& mesh, Vec3 base, float width, float height, float depth, Colour colour, float yaw) {
  const float hx = width / 2, hz = depth / 2;
  Vec3 c[8];
  for (int i = 0; i < 8; ++i)
    c[i] = base + Turned((i & 1) ? hx : -hx, (i & 4) ? height : 0, (i & 2) ? hz : -hz, yaw);
  mesh.Quad(c[4], c[5], c[7], c[6], colour);  // top
  mesh.Quad(c[0], c[1], c[5], c[4], colour);
  mesh.Quad(c[1], c[3], c[7], c[5], colour);
  mesh.Quad(c[3], c[2], c[6], c[7], colour);
  mesh.Quad(c[2], c[0], c[4], c[6], colour);
}

void AddSpindle(ModelMesh& mesh, Vec3 base, float bottom_radius, float top_radius, float height, int sides,
                Colour colour) {
  const Vec3 top_centre = base + Vec3{0, height, 0};
  for (int i = 0; i < sides; ++i) {
    const float a0 = 2 * PI * i / sides, a1 = 2 * PI * (i + 1) / sides;
    const Vec3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
    const Vec3 b0 = base + d0 * bottom_radius, b1 = base + d1 * bottom_radius;
    if (top_radius <= 0) {
      mesh.Triangle(b0, b1, top_centre, colour);
      continue;
    }
    const Vec3 t0 = top_centre + d0 * top_radius, t1 = top_centre + d1 * top_radius;
    mesh.Quad(b0, b1, t1, t0, colour);
    mesh.Triangle(t0, t1, top_centre, colour);
  }
}

void AddGableRoof(ModelMesh& mesh, Vec3 base, float width, float depth, float rise, Colour colour, float yaw) {
  const float hx = width / 2, hz = depth / 2;
  const Vec3 a = base + Turned(-hx, 0, -hz, yaw), b = base + Turned(hx, 0, -hz, yaw);
  const Vec3 c = base + Turned(hx, 0, hz, yaw), d = base + Turned(-hx, 0, hz, yaw);
  const Vec3 r0 = base + Turned(0, rise, -hz, yaw), r1 = base + Turned(0, rise, hz, yaw);
  mesh.Quad(a, r0, r1, d, colour);
  mesh.Quad(b, c, r1, r0, colour);
  mesh.Triangle(a, b, r0, colour);
  mesh.Triangle(c, d, r1, colour);
}

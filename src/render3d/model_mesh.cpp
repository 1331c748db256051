/*
 * Appends simple solids to a ModelMesh. Each builder notes how many triangles the mesh already
 * holds, adds its faces with a rough outward direction, then calls MarkSolid from that count on,
 * so triangles added earlier keep their flags. No bottom faces are added, so the solids are open
 * underneath.
 */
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
  const std::size_t first = mesh.triangles.size();
  const float hx = width / 2, hz = depth / 2;
  Vec3 c[8];
  // Bit 0 of i picks the +x side, bit 1 the +z side and bit 2 the top, so corner 6 is -x, +z, top.
  // The corner numbers given to face() depend on this.
  for (int i = 0; i < 8; ++i)
    c[i] = base + Turned((i & 1) ? hx : -hx, (i & 4) ? height : 0, (i & 2) ? hz : -hz, yaw);
  const Vec3 middle = base + Vec3{0, height / 2, 0};
  const auto face = [&](int a, int b, int d, int e) {
    mesh.Quad(c[a], c[b], c[d], c[e], colour, false, (c[a] + c[d]) * 0.5f - middle);
  };
  face(4, 5, 7, 6);  // top
  face(0, 1, 5, 4);
  face(1, 3, 7, 5);
  face(3, 2, 6, 7);
  face(2, 0, 4, 6);
  mesh.MarkSolid(first);
}

void AddSpindle(ModelMesh& mesh, Vec3 base, float bottom_radius, float top_radius, float height, int sides,
                Colour colour) {
  const std::size_t first = mesh.triangles.size();
  const Vec3 top_centre = base + Vec3{0, height, 0};
  for (int i = 0; i < sides; ++i) {
    const float a0 = 2 * PI * i / sides, a1 = 2 * PI * (i + 1) / sides;
    const Vec3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
    const Vec3 b0 = base + d0 * bottom_radius, b1 = base + d1 * bottom_radius;
    // The two edge directions add up to one through the face's middle. The upward part follows the
    // slope: radii 0.5 and 0 over a height of 1 give 0.5. A widening solid gets 0 here; height
    // must not be 0.
    const Vec3 out = d0 + d1 + Vec3{0, std::fmax(0.0f, bottom_radius - top_radius) / height, 0};
    if (top_radius <= 0) {
      mesh.Triangle(b0, b1, top_centre, colour, false, out);
      continue;
    }
    const Vec3 t0 = top_centre + d0 * top_radius, t1 = top_centre + d1 * top_radius;
    mesh.Quad(b0, b1, t1, t0, colour, false, out);
    mesh.Triangle(t0, t1, top_centre, colour, false, Vec3{0, 1, 0});
  }
  mesh.MarkSolid(first);
}

void AddGableRoof(ModelMesh& mesh, Vec3 base, float width, float depth, float rise, Colour colour, float yaw) {
  const std::size_t first = mesh.triangles.size();
  const float hx = width / 2, hz = depth / 2;
  const Vec3 a = base + Turned(-hx, 0, -hz, yaw), b = base + Turned(hx, 0, -hz, yaw);
  const Vec3 c = base + Turned(hx, 0, hz, yaw), d = base + Turned(-hx, 0, hz, yaw);
  const Vec3 r0 = base + Turned(0, rise, -hz, yaw), r1 = base + Turned(0, rise, hz, yaw);
  // A point inside the prism: a face's midpoint minus this one leads out through that face.
  const Vec3 middle = base + Vec3{0, rise / 3, 0};
  mesh.Quad(a, r0, r1, d, colour, false, (a + r1) * 0.5f - middle);
  mesh.Quad(b, c, r1, r0, colour, false, (b + r1) * 0.5f - middle);
  mesh.Triangle(a, b, r0, colour, false, (a + b) * 0.5f - middle);
  mesh.Triangle(c, d, r1, colour, false, (c + d) * 0.5f - middle);
  mesh.MarkSolid(first);
}

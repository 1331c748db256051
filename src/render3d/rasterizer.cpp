#include "render3d/rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

struct ClipVertex {
  Vec3 p;
  float r, g, b;
};

// A vertex after projection: screen position, 1/z, and colour over z for
// perspective-correct interpolation.
struct ScreenVertex {
  float x, y, w;
  float r, g, b;
};

// The guard band: geometry may reach this many screen half-widths beyond the
// edges before it is clipped, which keeps the span arithmetic in range while
// sparing nearly every triangle the clipper.
constexpr float GUARD_BAND = 4.0f;

struct Plane {
  // Inside when a*x + b*y + c*z >= 0 (camera space).
  float a, b, c;
  float Distance(Vec3 p) const { return a * p.x + b * p.y + c * p.z; }
};

ClipVertex Between(const ClipVertex& u, const ClipVertex& v, float t) {
  return ClipVertex{Lerp(u.p, v.p, t), u.r + (v.r - u.r) * t, u.g + (v.g - u.g) * t, u.b + (v.b - u.b) * t};
}

// Sutherland-Hodgman against one plane; a triangle clipped by five planes has at most eight corners.
int ClipPolygon(const ClipVertex* in, int count, ClipVertex* out, const Plane& plane) {
  int n = 0;
  for (int i = 0; i < count; ++i) {
    const ClipVertex& u = in[i];
    const ClipVertex& v = in[(i + 1) % count];
    const float du = plane.Distance(u.p), dv = plane.Distance(v.p);
    if (du >= 0) out[n++] = u;
    if ((du >= 0) != (dv >= 0)) out[n++] = Between(u, v, du / (du - dv));
  }
  return n;
}

Colour Pack(float r, float g, float b) {
  const auto channel = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 255.0f)); };
  return 0xFF000000u | channel(r) << 16 | channel(g) << 8 | channel(b);
}

// Fills one projected triangle.  Pixel centres sit at +0.5; a pixel is drawn
// when its centre lies inside, with the top-left rule falling out of the
// half-open spans.
void FillTriangle(RenderTarget& target, ScreenVertex v0, ScreenVertex v1, ScreenVertex v2, Colour flat,
                  FillMode mode) {
  const float area = (v1.x - v0.x) * (v2.y - v0.y) - (v2.x - v0.x) * (v1.y - v0.y);
  if (std::fabs(area) < 1e-6f) return;
  // Plane equations q(x, y) = qx * x + qy * y + q0 for every interpolated value.
  const float inv = 1.0f / area;
  const auto plane = [&](float a0, float a1, float a2, float& qx, float& qy, float& q0) {
    qx = ((a1 - a0) * (v2.y - v0.y) - (a2 - a0) * (v1.y - v0.y)) * inv;
    qy = ((a2 - a0) * (v1.x - v0.x) - (a1 - a0) * (v2.x - v0.x)) * inv;
    q0 = a0 - qx * v0.x - qy * v0.y;
  };
  float wx, wy, w0;
  plane(v0.w, v1.w, v2.w, wx, wy, w0);
  float rx = 0, ry = 0, r0 = 0, gx = 0, gy = 0, g0 = 0, bx = 0, by = 0, b0 = 0;
  const bool shaded = mode == FillMode::Background;
  if (shaded) {
    plane(v0.r, v1.r, v2.r, rx, ry, r0);
    plane(v0.g, v1.g, v2.g, gx, gy, g0);
    plane(v0.b, v1.b, v2.b, bx, by, b0);
  }

  if (v1.y < v0.y) std::swap(v0, v1);
  if (v2.y < v0.y) std::swap(v0, v2);
  if (v2.y < v1.y) std::swap(v1, v2);
  const int width = target.image->width, height = target.image->height;
  const int y_first = std::max(0, static_cast<int>(std::ceil(v0.y - 0.5f)));
  const int y_last = std::min(height - 1, static_cast<int>(std::ceil(v2.y - 0.5f)) - 1);
  Colour* pixels = target.image->pixels.data();
  float* depth = target.depth.data();
  // Inverse slopes of the long edge v0-v2 and of the two short edges, once a triangle.
  const float slope02 = (v2.x - v0.x) / (v2.y - v0.y);
  const float slope01 = v1.y > v0.y ? (v1.x - v0.x) / (v1.y - v0.y) : 0;
  const float slope12 = v2.y > v1.y ? (v2.x - v1.x) / (v2.y - v1.y) : 0;
  for (int y = y_first; y <= y_last; ++y) {
    const float cy = static_cast<float>(y) + 0.5f;
    // The long edge against the short edge that spans this row.
    const float xl = v0.x + slope02 * (cy - v0.y);
    const float xs = cy < v1.y ? v0.x + slope01 * (cy - v0.y) : v1.x + slope12 * (cy - v1.y);
    float left = std::min(xl, xs), right = std::max(xl, xs);
    const int x_first = std::max(0, static_cast<int>(std::ceil(left - 0.5f)));
    const int x_end = std::min(width, static_cast<int>(std::ceil(right - 0.5f)));
    if (x_first >= x_end) continue;
    target.drawn_first[y] = std::min(target.drawn_first[y], x_first);
    target.drawn_end[y] = std::max(target.drawn_end[y], x_end);
    const float cx = static_cast<float>(x_first) + 0.5f;
    float w = wx * cx + wy * cy + w0;
    const std::size_t row = static_cast<std::size_t>(y) * width;
    if (!shaded) {
      // Without branches, so that the compiler may do several pixels at once.
      float* span_depth = depth + row + x_first;
      Colour* span_pixels = pixels + row + x_first;
      const int count = x_end - x_first;
      for (int i = 0; i < count; ++i) {
        const float here = w + wx * static_cast<float>(i), stored = span_depth[i];
        const Colour nearer = 0u - static_cast<Colour>(here > stored);
        span_depth[i] = std::max(here, stored);
        span_pixels[i] = (flat & nearer) | (span_pixels[i] & ~nearer);
      }
      continue;
    }
    float r = rx * cx + ry * cy + r0, g = gx * cx + gy * cy + g0, b = bx * cx + by * cy + b0;
    for (int x = x_first; x < x_end; ++x, w += wx, r += rx, g += gx, b += bx) {
      if (depth[row + x] != 0) continue;
      depth[row + x] = w;
      const float z = 1.0f / w;
      pixels[row + x] = Pack(r * z, g * z, b * z);
    }
  }
}

}  // namespace

Projection MakeProjection(int width, int height, float horizontal_fov_degrees) {
  Projection projection;
  projection.width = width;
  projection.height = height;
  projection.focal = static_cast<float>(width) * 0.5f / std::tan(horizontal_fov_degrees * PI / 360.0f);
  return projection;
}

void ClearDepth(RenderTarget& target) {
  target.depth.assign(target.image->pixels.size(), 0.0f);
  target.drawn_first.assign(target.image->height, target.image->width);
  target.drawn_end.assign(target.image->height, 0);
}

void DrawTriangle(RenderTarget& target, const Projection& projection, const Vec3 (&corners)[3],
                  const Colour (&colours)[3], FillMode mode) {
  const float half_w = projection.width * 0.5f, half_h = projection.height * 0.5f;
  const float gx = GUARD_BAND * half_w / projection.focal, gy = GUARD_BAND * half_h / projection.focal;
  const Plane planes[5] = {
      {0, 0, 1},  // near (offset below)
      {1, 0, gx},
      {-1, 0, gx},
      {0, 1, gy},
      {0, -1, gy},
  };
  // Outcodes: which planes each corner is outside of.
  int outside_all = 0x1F, outside_any = 0;
  for (const Vec3& p : corners) {
    int code = 0;
    if (p.z < projection.near) code |= 1;
    for (int i = 1; i < 5; ++i)
      if (planes[i].Distance(p) < 0) code |= 1 << i;
    outside_all &= code;
    outside_any |= code;
  }
  if (outside_all) return;

  ClipVertex polygon[2][10];
  int count = 3;
  for (int i = 0; i < 3; ++i) {
    const Colour c = colours[mode == FillMode::Depth ? 0 : i];
    polygon[0][i] = ClipVertex{corners[i], static_cast<float>((c >> 16) & 0xFF), static_cast<float>((c >> 8) & 0xFF),
                               static_cast<float>(c & 0xFF)};
  }
  int current = 0;
  if (outside_any) {
    for (int i = 0; i < 5 && count >= 3; ++i) {
      if (!(outside_any & (1 << i))) continue;
      Plane plane = planes[i];
      if (i == 0) {
        // z >= near, written as z - near >= 0 by moving the points.
        for (int k = 0; k < count; ++k) polygon[current][k].p.z -= projection.near;
      }
      count = ClipPolygon(polygon[current], count, polygon[1 - current], plane);
      current = 1 - current;
      if (i == 0)
        for (int k = 0; k < count; ++k) polygon[current][k].p.z += projection.near;
    }
    if (count < 3) return;
  }

  ScreenVertex screen[10];
  for (int i = 0; i < count; ++i) {
    const ClipVertex& v = polygon[current][i];
    const float w = 1.0f / v.p.z;
    screen[i] = ScreenVertex{half_w + projection.focal * v.p.x * w, half_h - projection.focal * v.p.y * w, w,
                             v.r * w, v.g * w, v.b * w};
  }
  for (int i = 1; i + 1 < count; ++i) FillTriangle(target, screen[0], screen[i], screen[i + 1], colours[0], mode);
}

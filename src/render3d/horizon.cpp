/*
 * Gives each background byte its colours and a ring of skyline triangles around the eye.
 * BuildSkyline takes the colours from HorizonLookOf and the height of each step from
 * SkylineHeight. Heights depend on the background and step alone, so the outline keeps its shape
 * as the eye moves.
 */
#include "render3d/horizon.h"

#include <cmath>

#include "render3d/model_colours.h"

namespace {

constexpr int SKYLINE_STEPS = 160;
constexpr float SKYLINE_RADIUS = 700;

enum class Skyline { Dunes, Islands, Peaks, Towers, Hills, Chaos };

Skyline SkylineOf(std::uint8_t background) {
  switch (background) {
    case 0: return Skyline::Dunes;
    case 1: return Skyline::Islands;
    case 2: return Skyline::Peaks;
    case 3: return Skyline::Towers;
    case 4: return Skyline::Hills;
    default: return Skyline::Chaos;
  }
}


// A small deterministic hash for the irregular skylines.
float Noise(int i, std::uint32_t seed) {
  // Unsigned arithmetic wraps, so the same step and seed give the same value, from 0 to 1
  // inclusive, on every call.
  std::uint32_t h = static_cast<std::uint32_t>(i) * 747796405u + seed * 2891336453u;
  h = (h ^ (h >> 16)) * 2246822519u;
  h ^= h >> 13;
  return static_cast<float>(h & 0xFFFF) / 65535.0f;
}

// Elevation of the skyline above the horizon (radians) at step i.
float SkylineHeight(Skyline kind, int i, std::uint8_t background) {
  const float a = 2 * PI * i / SKYLINE_STEPS;
  switch (kind) {
    case Skyline::Dunes: return 0.012f + 0.01f * std::sin(3 * a) + 0.008f * std::sin(7 * a + 1) + 0.004f * Noise(i, 1);
    // Negative heights are cut to zero, which leaves open gaps between the islands.
    case Skyline::Islands: return std::fmax(0.0f, 0.02f * std::sin(2 * a + 0.5f) + 0.012f * std::sin(9 * a) - 0.008f);
    case Skyline::Peaks: {
      const float ridge = 0.05f + 0.03f * std::sin(2 * a) + 0.025f * std::sin(5 * a + 2);
      return ridge + 0.03f * std::fabs(std::sin(13 * a)) + 0.01f * Noise(i, 3);
    }
    case Skyline::Towers: {
      const int block = i / 3;
      // Three steps share a block and so one height. Blocks with noise below 0.2 become low gaps,
      // and multiplying two noises makes tall towers rare.
      return Noise(block, 5) < 0.2f ? 0.004f : 0.012f + 0.06f * Noise(block, 7) * Noise(block, 9);
    }
    case Skyline::Hills: return 0.018f + 0.012f * std::sin(4 * a + 1) + 0.008f * std::sin(11 * a);
    // The byte is the seed, so backgrounds 5 and 6 get outlines of their own.
    default: return 0.01f + 0.06f * Noise(i, background);
  }
}

}  // namespace

HorizonLook HorizonLookOf(std::uint8_t background) {
  // The cases must match those of SkylineOf, or one landscape's colours would land on another's
  // outline.
  switch (background) {
    case 0: return {0xFF3E6EC0, 0xFFE6D6B0, 0xFFE2CCA0, 0xFFB88A58, 0xFFB88A58};
    case 1: return {0xFF2A7AD8, 0xFFB6E2F4, 0xFF8CC8C0, 0xFF2E7A46, 0xFF2E7A46};
    case 2: return {0xFF4A7AC8, 0xFFDCE6F2, 0xFFB8C8D0, 0xFF7E8494, 0xFFF4F6FA};
    case 3: return {0xFF5A7AA8, 0xFFCACCD4, 0xFFB0B4B8, 0xFF4A5060, 0xFF4A5060};
    case 4: return {0xFF3A80DA, 0xFFCCE2F6, 0xFFA8C8A0, 0xFF3E7A34, 0xFF3E7A34};
    default: return {0xFF3A1A5A, 0xFFE0A0C0, 0xFF907090, 0xFF8A2A7A, 0xFFE040E0};
  }
}

std::vector<HorizonTriangle> BuildSkyline(std::uint8_t background, Vec3 eye) {
  const HorizonLook look = HorizonLookOf(background);
  std::vector<HorizonTriangle> triangles;
  const auto direction = [](float azimuth) { return Vec3{std::sin(azimuth), 0, -std::cos(azimuth)}; };
  const Vec3 foot{eye.x, 0, eye.z};

  // The skyline stands on the far ground and rises to its elevation as seen
  // from the eye's height.
  const Skyline kind = SkylineOf(background);
  const Colour base = MixColour(look.skyline, look.far, 0.35f);
  for (int k = 0; k < SKYLINE_STEPS; ++k) {
    const float a0 = 2 * PI * k / SKYLINE_STEPS, a1 = 2 * PI * (k + 1) / SKYLINE_STEPS;
    // Step 159 takes its far height from step 0, which closes the ring even where the noise does
    // not repeat.
    const float h0 = SkylineHeight(kind, k, background), h1 = SkylineHeight(kind, (k + 1) % SKYLINE_STEPS, background);
    // A segment with one raised end is still drawn, sloping down to the horizon.
    if (h0 <= 0 && h1 <= 0) continue;
    const Vec3 b0 = foot + direction(a0) * SKYLINE_RADIUS, b1 = foot + direction(a1) * SKYLINE_RADIUS;
    const bool towers = kind == Skyline::Towers;
    // Adding eye.y puts elevation 0 level with the eye. At 0.05 radians the top stands about 35
    // above that.
    const Vec3 t0 = b0 + Vec3{0, eye.y + SKYLINE_RADIUS * std::tan(h0), 0};
    // Towers use h0 at both ends, which gives flat roofs and sheer steps between blocks instead of
    // slopes.
    const Vec3 t1 = b1 + Vec3{0, eye.y + SKYLINE_RADIUS * std::tan(towers ? h0 : h1), 0};
    // Snow on the peaks where they rise highest.
    const auto top = [&](float h) {
      // The cap colour starts at elevation 0.06 and is complete from about 0.093; 0.08 gives a mix
      // factor of 0.6.
      return kind == Skyline::Peaks ? MixColour(look.skyline, look.caps, std::fmin(1.0f, std::fmax(0.0f, (h - 0.06f) * 30)))
                                    : look.skyline;
    };
    const Colour top0 = top(h0), top1 = top(towers ? h0 : h1);
    // Two triangles sharing the diagonal b0 to t1 fill the segment, with colours in the order of
    // the corners.
    triangles.push_back({{b0, b1, t1}, {base, base, top1}});
    triangles.push_back({{b0, t1, t0}, {base, top1, top0}});
  }
  return triangles;
}

#include "render3d/sky_and_ground.h"

#include <algorithm>
#include <cmath>

#include "render3d/model_colours.h"

namespace {

// Pixels of a row that take one colour, worked out at the run's middle; a
// run that the horizon or a change of ground crosses is worked out pixel by
// pixel.  Neighbouring runs differ by less than a step of a colour channel.
constexpr int RUN = 32;

struct SkyAndGround {
  const Camera& camera;
  const HorizonLook& look;
  const TrackScene& scene;

  // The ground's colour at a point beyond (or, where nothing covers it, on)
  // the grid, before haze.
  Colour GroundAt(float x, float z) const {
    const auto index = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, GRID_SIZE - 0.5f)); };
    if (x < 0) return scene.ground_beyond[3][index(z)];
    if (x >= GRID_SIZE) return scene.ground_beyond[1][index(z)];
    if (z >= GRID_SIZE) return scene.ground_beyond[2][index(x)];
    return scene.ground_beyond[0][index(x)];
  }

  // `ray` runs from the eye through a pixel and one unit ahead of it (its
  // depth along the camera's forward axis is 1).
  bool Below(Vec3 ray) const { return ray.y < 0 && camera.eye.y > 0; }

  Colour ColourAlong(Vec3 ray) const {
    if (Below(ray)) {
      const float depth = camera.eye.y / -ray.y;
      const Vec3 ground = camera.eye + ray * depth;
      return MixColour(GroundAt(ground.x, ground.z), look.far, HazeAmount(depth));
    }
    const float rise = std::asin(std::clamp(ray.y / Length(ray), 0.0f, 1.0f));
    return MixColour(look.sky, look.zenith, std::sqrt(rise / (PI / 2)));
  }

  // The colour of the ground a ray below the horizon meets, before haze,
  // and 0 for the sky: a run whose two ends agree takes one colour.
  Colour GroundKey(Vec3 ray) const {
    if (!Below(ray)) return 0;
    const Vec3 ground = camera.eye + ray * (camera.eye.y / -ray.y);
    return GroundAt(ground.x, ground.z);
  }
};

}  // namespace

void FillSkyAndGround(RenderTarget& target, const Projection& projection, const Camera& camera,
                      const HorizonLook& look, const TrackScene& scene) {
  const SkyAndGround fill{camera, look, scene};
  const int width = target.image->width, height = target.image->height;
  const float half_w = projection.width * 0.5f, half_h = projection.height * 0.5f;
  const float per_pixel = 1.0f / projection.focal;
  const Vec3 step = camera.right * per_pixel;
  Colour* pixels = target.image->pixels.data();
  float* depth = target.depth.data();
  for (int y = 0; y < height; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * width;
    const int drawn_first = target.drawn_first[y], drawn_end = target.drawn_end[y];
    // The ray through the left edge of the row's first pixel.
    const Vec3 row_start = camera.forward + camera.up * ((half_h - (y + 0.5f)) * per_pixel) - camera.right * (half_w * per_pixel);
    Vec3 run_start = row_start;
    Colour start_key = fill.GroundKey(run_start);
    for (int x0 = 0; x0 < width; x0 += RUN) {
      const int x1 = std::min(width, x0 + RUN);
      const Vec3 run_end = row_start + step * static_cast<float>(x1);
      const Colour end_key = fill.GroundKey(run_end);
      const bool one_colour = start_key == end_key;
      const Vec3 first = run_start;
      run_start = run_end;
      start_key = end_key;
      const bool untouched = x1 <= drawn_first || x0 >= drawn_end;
      int empty = x0;
      while (!untouched && empty < x1 && depth[row + empty] != 0) ++empty;
      if (empty == x1) continue;
      if (!one_colour) {
        for (int x = empty; x < x1; ++x)
          if (depth[row + x] == 0) pixels[row + x] = fill.ColourAlong(row_start + step * (x + 0.5f));
        continue;
      }
      const Colour colour = fill.ColourAlong(first + step * ((x1 - x0) * 0.5f));
      if (untouched) {
        std::fill(pixels + row + x0, pixels + row + x1, colour);
        continue;
      }
      // Without branches, so that the compiler may do several pixels at once.
      for (int x = empty; x < x1; ++x) {
        const Colour covered = 0u - static_cast<Colour>(depth[row + x] != 0);
        pixels[row + x] = (pixels[row + x] & covered) | (colour & ~covered);
      }
    }
    if (drawn_first < drawn_end) std::fill(depth + row + drawn_first, depth + row + drawn_end, 0.0f);
    target.drawn_first[y] = width;
    target.drawn_end[y] = 0;
  }
}

// Off-screen images: creating, putting in the five modes, grabbing.
#include <algorithm>

#include "platform/colour_depth.h"
#include "platform/screen_state.h"

namespace {

std::uint8_t Channel(Colour c, int shift) { return static_cast<std::uint8_t>(c >> shift); }

// Source over destination with the source's alpha, rounded to nearest.
Colour Blend(Colour source, Colour destination) {
  unsigned a = source >> 24;
  if (a == 0xFF) return source;
  if (a == 0) return destination;
  auto mix = [a](unsigned s, unsigned d) { return (s * a + d * (255 - a) + 127) / 255; };
  unsigned r = mix(Channel(source, 16), Channel(destination, 16));
  unsigned g = mix(Channel(source, 8), Channel(destination, 8));
  unsigned b = mix(Channel(source, 0), Channel(destination, 0));
  unsigned out_a = a + ((destination >> 24) * (255 - a) + 127) / 255;
  return (out_a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace

Image CreateImage(int width, int height, Colour fill) {
  Image image;
  if (width <= 0 || height <= 0) return image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<std::size_t>(width) * height, StoredColour(fill));
  return image;
}

void PutImage(Image* target, int x, int y, const Image& image, PutMode mode) {
  PutImage(target, x, y, image, Rect{0, 0, image.width - 1, image.height - 1}, mode);
}

void PutImage(Image* target, int x, int y, const Image& image, Rect source, PutMode mode) {
  if (image.Empty()) return;
  if (source.x1 > source.x2) std::swap(source.x1, source.x2);
  if (source.y1 > source.y2) std::swap(source.y1, source.y2);
  // Clip the source rectangle to the image, moving the destination with it.
  if (source.x1 < 0) x -= source.x1, source.x1 = 0;
  if (source.y1 < 0) y -= source.y1, source.y1 = 0;
  source.x2 = std::min(source.x2, image.width - 1);
  source.y2 = std::min(source.y2, image.height - 1);
  Image& dest = DrawTarget(target);
  if (target == &image) return;  // a put onto itself would read what it writes
  int width = source.x2 - source.x1 + 1, height = source.y2 - source.y1 + 1;
  int skip_x = std::max(0, -x), skip_y = std::max(0, -y);
  width = std::min(width, dest.width - x);
  height = std::min(height, dest.height - y);
  bool low = TheScreen().depth == 16;
  if (low && mode == PutMode::AlphaBlend) mode = PutMode::Transparent;
  for (int row = skip_y; row < height; ++row) {
    for (int col = skip_x; col < width; ++col) {
      Colour s = image.At(source.x1 + col, source.y1 + row);
      Colour& d = dest.At(x + col, y + row);
      if (low) {
        std::uint16_t s16 = ReduceTo565(s), d16 = ReduceTo565(d);
        switch (mode) {
          case PutMode::Transparent:
            if (s16 != TRANSPARENT_KEY_16) d = WidenFrom565(s16);
            break;
          case PutMode::And: d = WidenFrom565(s16 & d16); break;
          case PutMode::Or: d = WidenFrom565(s16 | d16); break;
          default: d = WidenFrom565(s16); break;
        }
        continue;
      }
      switch (mode) {
        case PutMode::Copy: d = s; break;
        case PutMode::Transparent:
          if (s != TRANSPARENT_KEY) d = s;
          break;
        case PutMode::AlphaBlend: d = Blend(s, d); break;
        case PutMode::And: d &= s; break;
        case PutMode::Or: d |= s; break;
      }
    }
  }
}

void GrabImage(const Image* source, Rect rect, Image& image) {
  const Image& from = ReadTarget(source);
  if (rect.x1 > rect.x2) std::swap(rect.x1, rect.x2);
  if (rect.y1 > rect.y2) std::swap(rect.y1, rect.y2);
  int width = rect.x2 - rect.x1 + 1, height = rect.y2 - rect.y1 + 1;
  image.width = width;
  image.height = height;
  // Parts of the rectangle outside the source come back as the transparent key.
  image.pixels.assign(static_cast<std::size_t>(width) * height, StoredColour(TRANSPARENT_KEY));
  for (int row = 0; row < height; ++row) {
    int sy = rect.y1 + row;
    if (sy < 0 || sy >= from.height) continue;
    for (int col = 0; col < width; ++col) {
      int sx = rect.x1 + col;
      if (sx >= 0 && sx < from.width) image.At(col, row) = from.At(sx, sy);
    }
  }
}

// An off-screen picture or the screen itself: plain 32-bit 0xAARRGGBB pixels.
#pragma once
#include <cstdint>
#include <vector>

using Colour = std::uint32_t;

// Pixels equal to this are skipped by the Transparent put mode.
constexpr Colour TRANSPARENT_KEY = 0xFFFF00FF;

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Colour> pixels;  // row by row from the top, width * height words

  bool Empty() const { return width <= 0 || height <= 0; }
  Colour& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Colour At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

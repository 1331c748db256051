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
  std::vector<Colour> pixels;  // row by row from the top, Stride() * height words
  // Words from the start of one row to the start of the next; 0 means
  // `width` (rows packed).  The screen pads its rows (see screen_state.h).
  int stride = 0;

  bool Empty() const { return width <= 0 || height <= 0; }
  int Stride() const { return stride > 0 ? stride : width; }
  Colour* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * Stride(); }
  const Colour* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * Stride(); }
  Colour& At(int x, int y) { return Row(y)[x]; }
  Colour At(int x, int y) const { return Row(y)[x]; }
};

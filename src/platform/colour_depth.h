// The 16-bit mode keeps 32-bit pixels in every image but only colours that a
// 5-6-5 pixel can hold: red and blue keep 5 bits, green 6, each widened back to
// 8 bits by repeating its high bits, alpha 0xFF.  So 0xF81F widens to
// TRANSPARENT_KEY exactly, white stays white, and GetPixel returns the widened
// colour.
#pragma once
#include <cstdint>

#include "platform/image.h"

constexpr std::uint16_t TRANSPARENT_KEY_16 = 0xF81F;

constexpr std::uint16_t ReduceTo565(Colour colour) {
  return static_cast<std::uint16_t>(((colour >> 8) & 0xF800) | ((colour >> 5) & 0x07E0) |
                                    ((colour >> 3) & 0x001F));
}

constexpr Colour WidenFrom565(std::uint16_t value) {
  Colour r = (value >> 11) & 0x1F, g = (value >> 5) & 0x3F, b = value & 0x1F;
  r = (r << 3) | (r >> 2);
  g = (g << 2) | (g >> 4);
  b = (b << 3) | (b >> 2);
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

static_assert(WidenFrom565(ReduceTo565(TRANSPARENT_KEY)) == TRANSPARENT_KEY);
static_assert(ReduceTo565(TRANSPARENT_KEY) == TRANSPARENT_KEY_16);

// The byte order a canvas takes: red, green, blue, alpha.  Every pixel comes
// out opaque, as the window and the PNG pictures show it.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/image.h"

inline void ToOpaqueRgba(const std::vector<Colour>& pixels, std::vector<std::uint8_t>& rgba) {
  rgba.resize(pixels.size() * 4);
  std::uint8_t* out = rgba.data();
  for (Colour colour : pixels) {
    *out++ = (colour >> 16) & 0xFF;
    *out++ = (colour >> 8) & 0xFF;
    *out++ = colour & 0xFF;
    *out++ = 0xFF;
  }
}

// The byte order a canvas takes: red, green, blue, alpha.  Every pixel comes
// out opaque, as the window and the PNG pictures show it.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/image.h"

// Row by row, without the padding of the screen's rows.
inline void ToOpaqueRgba(const Image& image, std::vector<std::uint8_t>& rgba) {
  rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
  std::uint8_t* out = rgba.data();
  for (int y = 0; y < image.height; ++y)
    for (const Colour* c = image.Row(y); c != image.Row(y) + image.width; ++c) {
      *out++ = (*c >> 16) & 0xFF;
      *out++ = (*c >> 8) & 0xFF;
      *out++ = *c & 0xFF;
      *out++ = 0xFF;
    }
}

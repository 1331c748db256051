// Base colours of the 3D models: the colours of the sprite sheet's pictures
// of the same things, so the 3D view and the map agree.
#pragma once
#include "platform/image.h"

// a, b or between them: each channel t of the way from a to b, opaque.
inline Colour MixColour(Colour a, Colour b, float t) {
  const auto channel = [&](int shift) {
    const float ca = static_cast<float>((a >> shift) & 0xFF), cb = static_cast<float>((b >> shift) & 0xFF);
    return static_cast<Colour>(ca + (cb - ca) * t + 0.5f) << shift;
  };
  return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

namespace ModelColour {
constexpr Colour PAVED = 0xFF5C5C62;
constexpr Colour CENTRE_DASH = 0xFFE6E6E6;
constexpr Colour DIRT = 0xFF9A6A3C;
constexpr Colour ICY = 0xFFC4E4F2;
constexpr Colour DECK = 0xFF8C8C94;
constexpr Colour RAIL = 0xFF3A3A42;
constexpr Colour PILLAR = 0xFF6A6A70;
constexpr Colour BANK_FILL = 0xFF7A7A82;
constexpr Colour PIPE = 0xFFAEB6C0;
constexpr Colour PIPE_OBSTACLE = 0xFFE08A2C;
constexpr Colour TUNNEL_PORTAL = 0xFF2A2018;
constexpr Colour MEDIAN = 0xFF3E7E36;
constexpr Colour CHECKER_LIGHT = 0xFFFFFFFF;
constexpr Colour CHECKER_DARK = 0xFF141414;
constexpr Colour BANNER = 0xFFF0D000;
constexpr Colour FIGURE = 0xFFD8D8DE;  // loop and corkscrew structure
constexpr Colour SLALOM_RED = 0xFFE03C3C;
constexpr Colour SLALOM_WHITE = 0xFFFFFFFF;
constexpr Colour GRASS = 0xFF4A9A3E;
constexpr Colour PLATEAU = 0xFF68B454;
constexpr Colour WATER = 0xFF2A5EAE;
constexpr Colour SAND = 0xFFD8C48A;
constexpr Colour INVALID = 0xFFE040E0;  // unknown codes and terrain
}  // namespace ModelColour

// Measures of colour as a viewer sees it: relative luminance and contrast
// (the WCAG formulas), blending over a background, mean colours, visible
// differences and hue.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/image.h"

inline double RelativeLuminance(Colour c) {
  auto linear = [](unsigned v) {
    double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c >> 16 & 0xFF) + 0.7152 * linear(c >> 8 & 0xFF) + 0.0722 * linear(c & 0xFF);
}

// 1 for equal luminance, 21 for black against white.
inline double Contrast(Colour a, Colour b) {
  double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `top` blended over the opaque `under` by its alpha.
inline Colour Over(Colour top, Colour under) {
  unsigned a = top >> 24;
  auto mix = [&](int s) { return ((top >> s & 0xFF) * a + (under >> s & 0xFF) * (255 - a) + 127) / 255 << s; };
  return 0xFF000000u | mix(16) | mix(8) | mix(0);
}

// The mean of each channel, opaque.
inline Colour MeanColour(const std::vector<Colour>& pixels) {
  if (pixels.empty()) return 0xFF000000u;
  double sum[3] = {0, 0, 0};
  for (Colour c : pixels)
    for (int k = 0; k < 3; ++k) sum[k] += c >> (16 - 8 * k) & 0xFF;
  Colour mean = 0xFF000000u;
  for (int k = 0; k < 3; ++k) mean |= static_cast<Colour>(std::lround(sum[k] / pixels.size())) << (16 - 8 * k);
  return mean;
}

// Two colours a viewer tells apart: some channel differs by more than a tenth.
inline bool VisiblyApart(Colour a, Colour b) {
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > 24) return true;
  return false;
}

struct Hsv {
  double hue = 0;         // degrees 0..360
  double saturation = 0;  // 0..1
  double value = 0;       // 0..1
};

inline Hsv ToHsv(Colour c) {
  const double r = (c >> 16 & 0xFF) / 255.0, g = (c >> 8 & 0xFF) / 255.0, b = (c & 0xFF) / 255.0;
  const double high = std::max({r, g, b}), low = std::min({r, g, b}), range = high - low;
  Hsv out;
  out.value = high;
  out.saturation = high > 0 ? range / high : 0;
  if (range > 0) {
    double h = high == r ? (g - b) / range : high == g ? 2 + (b - r) / range : 4 + (r - g) / range;
    out.hue = std::fmod(60 * h + 360, 360);
  }
  return out;
}

// Degrees between two hues the short way round the circle.
inline double HueDistance(double a, double b) {
  const double d = std::fabs(a - b);
  return std::min(d, 360 - d);
}

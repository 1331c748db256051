// Lines, boxes, pixels, flood fill and circles on the screen or an image.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/screen_state.h"

namespace {

bool Inside(const Image& image, int x, int y) {
  return x >= 0 && y >= 0 && x < image.width && y < image.height;
}

// Bit 15 of the pattern is the first pixel of a line; it repeats every 16.
bool DashOn(std::uint16_t dash, int step) { return (dash >> (15 - (step & 15))) & 1; }

}  // namespace

void SetPixel(Image* target, int x, int y, Colour colour) {
  Image& image = DrawTarget(target);
  if (Inside(image, x, y)) image.At(x, y) = StoredColour(colour);
}

Colour GetPixel(const Image* target, int x, int y) {
  const Image& image = ReadTarget(target);
  return Inside(image, x, y) ? image.At(x, y) : 0;
}

void DrawLine(Image* target, int x1, int y1, int x2, int y2, Colour colour, std::uint16_t dash) {
  // Solid upright lines (grid lines, frames) go straight to the pixels.
  if (dash == DASH_SOLID && x1 == x2) {
    Image& image = DrawTarget(target);
    if (x1 < 0 || x1 >= image.width) return;
    const Colour stored = StoredColour(colour);
    const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), image.height - 1);
    for (int y = top; y <= bottom; ++y) image.At(x1, y) = stored;
    return;
  }
  if (dash == DASH_SOLID && y1 == y2) {
    FillBox(target, x1, y1, x2, y2, colour);
    return;
  }
  Image& image = DrawTarget(target);
  Colour stored = StoredColour(colour);
  // A line beside the target draws nothing; one that crosses it ends once it
  // has left it again (a straight line enters a rectangle once).  The walk is
  // 64-bit, so no end point of any int value overflows it.
  if (std::max(x1, x2) < 0 || std::min(x1, x2) >= image.width || std::max(y1, y2) < 0 ||
      std::min(y1, y2) >= image.height)
    return;
  long long x = x1, y = y1;
  const long long dx = std::llabs(static_cast<long long>(x2) - x1), dy = -std::llabs(static_cast<long long>(y2) - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  long long error = dx + dy;
  bool entered = false;
  for (int step = 0;; ++step) {
    const bool inside = x >= 0 && y >= 0 && x < image.width && y < image.height;
    if (inside && DashOn(dash, step)) image.At(static_cast<int>(x), static_cast<int>(y)) = stored;
    if (entered && !inside) break;
    entered = entered || inside;
    if (x == x2 && y == y2) break;
    const long long twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
}

void DrawUprightLines(Image* target, int x, int spacing, int count, int y1, int y2, Colour colour) {
  Image& image = DrawTarget(target);
  const Colour stored = StoredColour(colour);
  if (spacing <= 0 || count <= 0) return;
  // The lines that lie inside the target, and the rows they share.
  const long long left = x, step = spacing, right = image.width - 1LL;
  const long long first = left < 0 ? (step - 1 - left) / step : 0;
  long long last = count - 1LL;
  if (left + last * step > right) last = left > right ? -1 : (right - left) / step;
  const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), image.height - 1);
  if (first > last) return;
  for (int y = top; y <= bottom; ++y) {
    Colour* row = image.Row(y);
    for (long long k = first; k <= last; ++k) row[left + k * step] = stored;
  }
}

void DrawBox(Image* target, int x1, int y1, int x2, int y2, Colour colour, std::uint16_t dash) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  DrawLine(target, x1, y1, x2, y1, colour, dash);
  DrawLine(target, x1, y2, x2, y2, colour, dash);
  DrawLine(target, x1, y1, x1, y2, colour, dash);
  DrawLine(target, x2, y1, x2, y2, colour, dash);
}

void FillBox(Image* target, int x1, int y1, int x2, int y2, Colour colour, std::uint16_t dash) {
  Image& image = DrawTarget(target);
  Colour stored = StoredColour(colour);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  int left = std::max(x1, 0), right = std::min(x2, image.width - 1);
  int top = std::max(y1, 0), bottom = std::min(y2, image.height - 1);
  if (left > right) return;  // wholly beside the target: nothing of it to fill
  for (int y = top; y <= bottom; ++y) {
    Colour* row = &image.At(0, y);
    if (dash == DASH_SOLID) {
      std::fill(row + left, row + right + 1, stored);
      continue;
    }
    // Each row is a dashed line of its own, its pattern starting at x1.
    for (int x = left; x <= right; ++x)
      if (DashOn(dash, x - x1)) row[x] = stored;
  }
}

// Paints outwards from (x, y) up to pixels of the border colour, row span by
// row span with an explicit stack, so no region is too large for it.
void FloodFill(Image* target, int x, int y, Colour colour, Colour border) {
  Image& image = DrawTarget(target);
  Colour stored = StoredColour(colour), edge = StoredColour(border);
  if (!Inside(image, x, y) || image.At(x, y) == edge) return;
  std::vector<bool> done(static_cast<std::size_t>(image.width) * image.height, false);
  auto open = [&](int px, int py) {
    return image.At(px, py) != edge && !done[static_cast<std::size_t>(py) * image.width + px];
  };
  std::vector<std::pair<int, int>> pending{{x, y}};
  while (!pending.empty()) {
    auto [sx, sy] = pending.back();
    pending.pop_back();
    if (!open(sx, sy)) continue;
    int left = sx, right = sx;
    while (left > 0 && open(left - 1, sy)) --left;
    while (right < image.width - 1 && open(right + 1, sy)) ++right;
    for (int px = left; px <= right; ++px) {
      image.At(px, sy) = stored;
      done[static_cast<std::size_t>(sy) * image.width + px] = true;
    }
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= image.height) continue;
      bool in_run = false;
      for (int px = left; px <= right; ++px) {
        bool o = open(px, ny);
        if (o && !in_run) pending.push_back({px, ny});
        in_run = o;
      }
    }
  }
}

void DrawCircle(Image* target, int cx, int cy, int radius, Colour colour) {
  Image& image = DrawTarget(target);
  Colour stored = StoredColour(colour);
  if (radius < 0) return;
  auto plot = [&](int px, int py) {
    if (Inside(image, px, py)) image.At(px, py) = stored;
  };
  int x = radius, y = 0, error = 1 - radius;
  while (x >= y) {
    plot(cx + x, cy + y), plot(cx - x, cy + y), plot(cx + x, cy - y), plot(cx - x, cy - y);
    plot(cx + y, cy + x), plot(cx - y, cy + x), plot(cx + y, cy - x), plot(cx - y, cy - x);
    ++y;
    if (error < 0) {
      error += 2 * y + 1;
    } else {
      --x;
      error += 2 * (y - x) + 1;
    }
  }
}

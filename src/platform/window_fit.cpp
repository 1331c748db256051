/*
 * Computes the picture's rectangle in the window, then uses that rectangle to convert pixel
 * positions both ways. All of it is integer arithmetic, widened to 64 bits where products could
 * grow large.
 */
#include "platform/window_fit.h"

#include <algorithm>

WindowFit FitImage(int window_width, int window_height, int image_width, int image_height) {
  WindowFit fit;
  if (window_width <= 0 || window_height <= 0 || image_width <= 0 || image_height <= 0) return fit;
  if (window_width >= image_width && window_height >= image_height) {
    // The tighter direction decides: 1024 x 768 in 2560 x 1600 gives min(2, 2) = 2, so 2048 x 1536
    // at (256, 32).
    const int scale = std::min(window_width / image_width, window_height / image_height);
    fit.width = image_width * scale;
    fit.height = image_height * scale;
  } else if (static_cast<long long>(window_width) * image_height <= static_cast<long long>(window_height) * image_width) {
    fit.width = window_width;  // the width limits
    // At least 1, since a zero height would make ImagePixelAt reject every position.
    fit.height = std::max(1, static_cast<int>(static_cast<long long>(window_width) * image_height / image_width));
    fit.smooth = true;
  } else {
    fit.height = window_height;
    fit.width = std::max(1, static_cast<int>(static_cast<long long>(window_height) * image_width / image_height));
    fit.smooth = true;
  }
  fit.left = (window_width - fit.width) / 2;
  fit.top = (window_height - fit.height) / 2;
  return fit;
}

bool ImagePixelAt(const WindowFit& fit, int image_width, int image_height, int wx, int wy, int& x, int& y) {
  if (fit.width <= 0 || fit.height <= 0 || wx < fit.left || wy < fit.top || wx >= fit.left + fit.width ||
      wy >= fit.top + fit.height)
    return false;
  // The image pixel that holds the window pixel's centre.
  x = static_cast<int>((2LL * (wx - fit.left) + 1) * image_width / (2LL * fit.width));
  y = static_cast<int>((2LL * (wy - fit.top) + 1) * image_height / (2LL * fit.height));
  return true;
}

void WindowPixelOf(const WindowFit& fit, int image_width, int image_height, int x, int y, int& wx, int& wy) {
  // Doubling keeps the half-pixel centre whole: at factor 2, x = 1 gives offset 3 * 2048 / 2048 =
  // 3, which ImagePixelAt maps back to 1.
  wx = fit.left + static_cast<int>((2LL * x + 1) * fit.width / (2LL * std::max(1, image_width)));
  wy = fit.top + static_cast<int>((2LL * y + 1) * fit.height / (2LL * std::max(1, image_height)));
}

// Where the image lies in a window of any size: enlarged by the largest whole
// factor that fits, so pixels stay sharp, or, in a window smaller than the
// image, scaled down to fit and smoothly filtered; centred, with black borders.
#pragma once

struct WindowFit {
  int left = 0, top = 0;     // the picture's top-left corner, window pixels
  int width = 0, height = 0;  // its size; 0 when the window has no room at all
  bool smooth = false;        // scaled below one window pixel per image pixel
};

WindowFit FitImage(int window_width, int window_height, int image_width, int image_height);

// The image pixel under window pixel (wx, wy); false off the picture.
bool ImagePixelAt(const WindowFit& fit, int image_width, int image_height, int wx, int wy, int& x, int& y);
// The window pixel at the centre of image pixel (x, y).
void WindowPixelOf(const WindowFit& fit, int image_width, int image_height, int x, int y, int& wx, int& wy);

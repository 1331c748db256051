/*
 * Holds the one screen state that drawing goes through, and passes window, pointer and clock work
 * to whichever backend the options name. The options are looked up at each backend call, so they
 * have to be set before OpenScreen and keep their backend while the screen is open.
 */
#include <cstdio>

#include "platform/colour_depth.h"
#include "platform/screen_state.h"

ScreenState& TheScreen() {
  static ScreenState state;
  return state;
}

// Asking for the screen marks it changed, even if nothing is then drawn; off-screen images leave
// the mark alone.
Image& DrawTarget(Image* target) {
  ScreenState& s = TheScreen();
  if (target && target != &s.screen) return *target;
  s.changed = true;
  return s.screen;
}

const Image& ReadTarget(const Image* target) { return target ? *target : TheScreen().screen; }

Colour StoredColour(Colour colour) {
  return TheScreen().depth == 16 ? WidenFrom565(ReduceTo565(colour)) : colour;
}

void ConfigureScreen(const ScreenOptions& options) { TheScreen().options = options; }

int OpenScreen(int width, int height, int bpp, int pages) {
  ScreenState& s = TheScreen();
  if (bpp != 32 && bpp != 16) return 1;
  if (bpp > s.options.depth) return 1;
  // Both refusals above come before this, so a depth that is not on offer leaves an open screen as
  // it was.
  if (s.open) CloseScreen();
  // Set before the fill below, because StoredColour goes by this depth.
  s.depth = bpp;
  ResetInput();
  if (!TheBackend().Open(width, height)) return 1;
  s.screen.width = width;
  s.screen.height = height;
  s.screen.stride = width + SCREEN_ROW_PADDING;
  s.screen.pixels.assign(static_cast<std::size_t>(s.screen.stride) * height, StoredColour(0xFF000000));
  s.open = true;
  s.changed = true;
  return 0;
}

void CloseScreen() {
  ScreenState& s = TheScreen();
  if (s.open) TheBackend().Close();
  s.open = false;
}

void ShowConsoleError(const std::string& lines) {
  std::fputs(lines.c_str(), stdout);
  std::fflush(stdout);
}

// The built-in font is always 8 x 16; the grid only fixes how many cells fit.
void SetTextGrid(int columns, int rows) {}

int GetScreenDepth() { return TheScreen().depth; }

Image* ScreenImage() { return &TheScreen().screen; }

// The pixel pointer is borrowed: it holds while the image lives and its pixels are not
// reallocated.
ImageInfo GetImageInfo(const Image& image) {
  int bytes = TheScreen().depth / 8;
  return {image.width, image.height, bytes, image.Stride() * bytes, image.pixels.data()};
}

ScreenBackend& TheBackend() {
  return TheScreen().options.backend == Backend::Window ? WindowBackend() : HeadlessBackend();
}

void MoveMouse(int x, int y) { TheBackend().MoveMouse(x, y); }

void SetWindowIcon(const Image& icon) {
  if (TheScreen().open && !icon.Empty()) TheBackend().SetIcon(icon);
}

void Sleep(int milliseconds) {
  if (milliseconds > 0) TheBackend().Delay(milliseconds);
}

double ReadClock() { return TheBackend().Clock(); }

// Opaque PNG pictures of the screen or an image, encoded by the browser's own
// canvas (the page has no libpng).
#include <emscripten.h>

#include <cstdlib>

#include "platform/fs.h"
#include "platform/screen_state.h"
#include "platform/web/opaque_rgba.h"

// The PNG file of `rgba` (width x height, four bytes a pixel) in memory the
// caller frees; null when the browser could not encode it.
EM_JS(std::uint8_t*, EncodePngInBrowser, (const std::uint8_t* rgba, int width, int height, int* length), {
  const png = Module.plymeEncodePng(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
  if (!png) return 0;
  const bytes = _malloc(png.length);
  HEAPU8.set(png, bytes);
  HEAP32[length >> 2] = png.length;
  return bytes;
});

bool SaveImagePng(const Image& image, const std::string& path) {
  if (image.Empty()) return false;
  Bytes rgba;
  ToOpaqueRgba(image, rgba);
  int length = 0;
  std::uint8_t* png = EncodePngInBrowser(rgba.data(), image.width, image.height, &length);
  if (!png) return false;
  const Bytes file(png, png + length);
  std::free(png);
  return WriteFileAtomic(path, file);
}

bool SaveScreenPng(const std::string& path) { return SaveImagePng(TheScreen().screen, path); }

// Opaque 24-bit PNG pictures of the screen or an image, through libpng.
#include <png.h>

#include "platform/fs.h"
#include "platform/screen_state.h"

namespace {

void AppendToBytes(png_structp png, png_bytep data, png_size_t length) {
  Bytes* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

// libpng reports errors by longjmp; everything that needs freeing is freed by
// png_destroy_write_struct, and no C++ object lives between setjmp and the jump.
bool EncodePng(const Image& image, Bytes& out, std::vector<png_byte>& rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, AppendToBytes, NoFlush);
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Pictures are written while someone waits: the fastest zlib level with
  // the cheap "sub" filter costs a third of the default's time for a quarter
  // more bytes.
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_write_info(png, info);
  std::size_t stride = static_cast<std::size_t>(image.width) * 3;
  for (int y = 0; y < image.height; ++y) png_write_row(png, &rows[stride * y]);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool SaveImagePng(const Image& image, const std::string& path) {
  if (image.Empty()) return false;
  std::vector<png_byte> rows(static_cast<std::size_t>(image.width) * image.height * 3);
  std::size_t i = 0;
  for (int y = 0; y < image.height; ++y)
    for (const Colour* c = image.Row(y); c != image.Row(y) + image.width; ++c) {
      rows[i++] = (*c >> 16) & 0xFF;
      rows[i++] = (*c >> 8) & 0xFF;
      rows[i++] = *c & 0xFF;
    }
  Bytes out;
  if (!EncodePng(image, out, rows)) return false;
  return WriteFileAtomic(path, out);
}

bool SaveScreenPng(const std::string& path) { return SaveImagePng(TheScreen().screen, path); }

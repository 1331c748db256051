#include "files/tga_image.h"

#include <algorithm>

#include "platform/little_endian.h"

namespace {

constexpr int MAX_PACKET = 128;
constexpr char TGA_SIGNATURE[] = "TRUEVISION-XFILE.";

void PutPixel(Bytes& out, Colour pixel, bool with_alpha) {
  out.push_back(static_cast<std::uint8_t>(pixel));
  out.push_back(static_cast<std::uint8_t>(pixel >> 8));
  out.push_back(static_cast<std::uint8_t>(pixel >> 16));
  if (with_alpha) out.push_back(static_cast<std::uint8_t>(pixel >> 24));
}

// Packets never cross a row.  A run starts where a pixel equals its right
// neighbour; a raw packet gathers pixels that each differ from their right
// neighbour, and the row's last pixel always ends up in a raw packet unless a
// run swallows it.
void EncodeRow(Bytes& out, const Colour* row, int width, bool with_alpha) {
  int i = 0;
  while (i < width) {
    if (i == width - 1) {
      out.push_back(0);
      PutPixel(out, row[i], with_alpha);
      return;
    }
    if (row[i + 1] == row[i]) {
      int n = 1;
      while (i + n < width && n < MAX_PACKET && row[i + n] == row[i]) ++n;
      out.push_back(static_cast<std::uint8_t>(0x80 + n - 1));
      PutPixel(out, row[i], with_alpha);
      i += n;
      continue;
    }
    int n = 0;
    bool row_done = false;
    while (n < MAX_PACKET) {
      int j = i + n;
      if (j == width - 1) {
        ++n;
        row_done = true;
        break;
      }
      if (row[j] == row[j + 1]) break;
      ++n;
    }
    out.push_back(static_cast<std::uint8_t>(n - 1));
    for (int k = 0; k < n; ++k) PutPixel(out, row[i + k], with_alpha);
    if (row_done) return;
    i += n;
  }
}

}  // namespace

Bytes EncodeTgaImage(const Image& image) {
  bool with_alpha = false;
  for (int y = 0; y < image.height && !with_alpha; ++y)
    with_alpha = std::any_of(image.Row(y), image.Row(y) + image.width, [](Colour c) { return (c >> 24) != 0xFF; });
  Bytes out;
  out.reserve(18 + image.pixels.size() * 5 / 4 + 26);
  out.push_back(0);   // no image ID
  out.push_back(0);   // no colour map
  out.push_back(10);  // run-length encoded true colour
  out.insert(out.end(), 5, 0);
  PutU16(out, 0);
  PutU16(out, 0);
  PutU16(out, static_cast<std::uint16_t>(image.width));
  PutU16(out, static_cast<std::uint16_t>(image.height));
  out.push_back(with_alpha ? 32 : 24);
  out.push_back(with_alpha ? 8 : 0);  // alpha bits; origin at the bottom left
  for (int y = image.height - 1; y >= 0; --y)
    EncodeRow(out, image.Row(y), image.width, with_alpha);
  out.insert(out.end(), 8, 0);  // no extension or developer area
  out.insert(out.end(), TGA_SIGNATURE, TGA_SIGNATURE + sizeof TGA_SIGNATURE);  // with its zero
  return out;
}

bool WriteTgaImage(const std::string& path, const Image& image) {
  if (image.Empty() || image.pixels.size() < static_cast<std::size_t>(image.Stride()) * image.height ||
      image.width > 0xFFFF || image.height > 0xFFFF)
    return false;
  return WriteFileAtomic(path, EncodeTgaImage(image));
}

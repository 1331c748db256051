// 24-bit Windows bitmaps: the BMP that SaveBitmap writes.
#include "platform/fs.h"
#include "platform/little_endian.h"
#include "platform/screen_state.h"

bool SaveBitmap(const Image& image, const std::string& path) {
  if (image.Empty()) return false;
  unsigned row_bytes = (static_cast<unsigned>(image.width) * 3 + 3) & ~3u;
  unsigned data_bytes = row_bytes * static_cast<unsigned>(image.height);
  Bytes out;
  out.reserve(54 + data_bytes);
  out.push_back('B');
  out.push_back('M');
  PutU32(out, 54 + data_bytes);  // file size
  PutU32(out, 0);                // reserved
  PutU32(out, 54);               // offset of the pixels
  PutU32(out, 40);               // BITMAPINFOHEADER
  PutU32(out, static_cast<unsigned>(image.width));
  PutU32(out, static_cast<unsigned>(image.height));  // positive: bottom row first
  PutU16(out, 1);                                    // planes
  PutU16(out, 24);                                   // bits per pixel
  PutU32(out, 0);                                    // no compression
  PutU32(out, data_bytes);
  PutU32(out, 2835);  // 72 dpi
  PutU32(out, 2835);
  PutU32(out, 0);
  PutU32(out, 0);
  for (int y = image.height - 1; y >= 0; --y) {
    std::size_t start = out.size();
    for (int x = 0; x < image.width; ++x) {
      Colour c = image.At(x, y);
      out.push_back(c & 0xFF);
      out.push_back((c >> 8) & 0xFF);
      out.push_back((c >> 16) & 0xFF);
    }
    out.resize(start + row_bytes, 0);
  }
  return WriteFileAtomic(path, out);
}

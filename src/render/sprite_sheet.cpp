#include "render/sprite_sheet.h"

#include "platform/colour_depth.h"
#include "platform/little_endian.h"
#include "platform/screen.h"

namespace {

constexpr std::size_t PIXELS_OFFSET = 18;
// Far above any sheet we ship (about 0.4 million pixels); a larger size in a
// damaged file must not make the program allocate gigabytes.
constexpr long long MAX_SHEET_PIXELS = 16LL * 1024 * 1024;

// Bytes 10 20 30 FF (blue, green, red, alpha) become 0xFF302010. In low colour alpha 0x7F gives
// the key and 0x80 an opaque pixel.
Colour ConvertPixel(const std::uint8_t* bgra, bool low_colour) {
  Colour rgb = Colour{bgra[2]} << 16 | Colour{bgra[1]} << 8 | bgra[0];
  if (!low_colour) return Colour{bgra[3]} << 24 | rgb;
  return bgra[3] >= 0x80 ? 0xFF000000u | rgb : TRANSPARENT_KEY;
}

std::string WithExtension(const std::string& name, const char* extension) {
  return name.find('.') == std::string::npos ? name + extension : name;
}

void PutCell(const Image& sheet, int size, int column, int row, Image* target, int x, int y, bool low_colour) {
  if (sheet.Empty()) return;
  // Corners are inclusive, hence the - 1: column 2 of 22-pixel cells covers x 44 to 65. A cell not
  // wholly inside the sheet is dropped.
  Rect source{size * column, size * row, size * column + size - 1, size * row + size - 1};
  if (source.x1 < 0 || source.y1 < 0 || source.x2 >= sheet.width || source.y2 >= sheet.height) return;
  PutImage(target, x, y, sheet, source, low_colour ? PutMode::Transparent : PutMode::AlphaBlend);
}

}  // namespace

Image DecodeSpriteSheet(const Bytes& file, bool low_colour) {
  Image image;
  if (file.size() < PIXELS_OFFSET) return image;
  int width = ReadU16(&file[12]);
  int height = ReadU16(&file[14]);
  // Widened before multiplying, as two 16-bit sizes can overflow an int (65535 * 65535).
  if (width == 0 || height == 0 || static_cast<long long>(width) * height > MAX_SHEET_PIXELS) return image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<std::size_t>(width) * height, TRANSPARENT_KEY);

  std::size_t position = 0;  // pixels run on across row ends
  const std::size_t total = image.pixels.size();
  std::size_t i = PIXELS_OFFSET;
  while (position < total && i < file.size()) {
    std::uint8_t header = file[i++];
    // The low seven bits hold the count less one, the top bit the packet type: 0x83 is one colour
    // repeated four times, 0x03 is four separate pixels.
    std::size_t n = (header & 0x7Fu) + 1;
    if (header & 0x80) {
      if (i + 4 > file.size()) break;
      Colour colour = ConvertPixel(&file[i], low_colour);
      i += 4;
      // The check on position cuts off a packet that claims more pixels than the image has left.
      for (std::size_t k = 0; k < n && position < total; ++k) image.pixels[position++] = colour;
    } else {
      for (std::size_t k = 0; k < n && position < total && i + 4 <= file.size(); ++k, i += 4)
        image.pixels[position++] = ConvertPixel(&file[i], low_colour);
    }
  }
  return image;
}

SpriteSheet LoadSpriteSheet(const std::string& home_directory, const std::string& name, bool low_colour) {
  SpriteSheet sheet;
  auto file = ReadWholeFile(DataFilePath(home_directory, WithExtension(name, ".tga")));
  if (file) sheet.image = DecodeSpriteSheet(*file, low_colour);
  const int columns = sheet.image.width / TILE_SIZE, rows = sheet.image.height / TILE_SIZE;
  sheet.clear_tiles.assign(static_cast<std::size_t>(columns) * rows, true);
  sheet.opaque_tiles.assign(static_cast<std::size_t>(columns) * rows, true);
  for (int y = 0; y < rows * TILE_SIZE; ++y)
    for (int x = 0; x < columns * TILE_SIZE; ++x) {
      const std::size_t cell = static_cast<std::size_t>(y / TILE_SIZE) * columns + x / TILE_SIZE;
      const Colour p = sheet.image.At(x, y);
      // What a put skips: clear pixels, or in low colour the key (which at
      // 32 bits is an opaque colour like any other).
      if (low_colour ? p != TRANSPARENT_KEY : (p >> 24) != 0) sheet.clear_tiles[cell] = false;
      // What a put copies unchanged: opaque pixels that no depth takes for
      // the key (a 16-bit screen skips every colour of the key's 5-6-5 form).
      if ((!low_colour && (p >> 24) != 0xFF) || ReduceTo565(p) == TRANSPARENT_KEY_16) sheet.opaque_tiles[cell] = false;
    }
  return sheet;
}

void DrawTile(const SpriteSheet& sheet, int column, int row, Image* target, int x, int y, bool low_colour) {
  const int columns = sheet.image.width / TILE_SIZE;
  const std::size_t cell = static_cast<std::size_t>(row) * columns + column;
  const bool known = column >= 0 && column < columns && row >= 0;
  if (known && cell < sheet.clear_tiles.size() && sheet.clear_tiles[cell]) return;
  if (known && cell < sheet.opaque_tiles.size() && sheet.opaque_tiles[cell]) {
    // Blending or keying an opaque cell gives its own pixels: a copy does the same.
    const Rect source{TILE_SIZE * column, TILE_SIZE * row, TILE_SIZE * column + TILE_SIZE - 1, TILE_SIZE * row + TILE_SIZE - 1};
    PutImage(target, x, y, sheet.image, source, PutMode::Copy);
    return;
  }
  PutCell(sheet.image, TILE_SIZE, column, row, target, x, y, low_colour);
}

void DrawIcon(const SpriteSheet& sheet, int column, int row, int x, int y, bool low_colour) {
  PutCell(sheet.image, ICON_SIZE, column, row, nullptr, x, y, low_colour);
}

Image ProgramIcon(const SpriteSheet& sheet) {
  Image icon;
  if (sheet.image.Empty()) return icon;
  // One row below the small icon: x = 220, y = 506, 44 pixels each way.
  const int x = TILE_SIZE * PLYME_ICON_COLUMN, y = TILE_SIZE * (PLYME_ICON_ROW + 1);
  GrabImage(&sheet.image, Rect{x, y, x + 2 * TILE_SIZE - 1, y + 2 * TILE_SIZE - 1}, icon);
  return icon;
}

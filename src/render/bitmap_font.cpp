#include "render/bitmap_font.h"

#include <algorithm>

#include "platform/screen.h"

namespace {

constexpr int GLYPHS = 256;
constexpr Colour GLYPH_WHITE = 0xFFFFFFFF;
constexpr Colour OPAQUE_BLACK = 0xFF000000;

}  // namespace

BitmapFont DecodeBitmapFont(const Bytes& file) {
  BitmapFont font;
  for (Image* image : {&font.glyph_image, &font.mask_image}) {
    image->width = GLYPH_WIDTH;
    image->height = GLYPH_HEIGHT * GLYPHS;
  }
  font.glyph_image.pixels.assign(GLYPH_WIDTH * GLYPH_HEIGHT * GLYPHS, OPAQUE_BLACK);
  font.mask_image.pixels.assign(GLYPH_WIDTH * GLYPH_HEIGHT * GLYPHS, TRANSPARENT_KEY);
  const std::size_t rows = std::min<std::size_t>(file.size(), GLYPH_HEIGHT * GLYPHS);
  for (std::size_t row = 0; row < rows; ++row) {
    for (int i = 0; i < GLYPH_WIDTH; ++i) {
      if (!(file[row] & (1 << i))) continue;
      font.glyph_image.At(i, static_cast<int>(row)) = GLYPH_WHITE;
      font.mask_image.At(i, static_cast<int>(row)) = OPAQUE_BLACK;
    }
  }
  return font;
}

BitmapFont LoadBitmapFont(const std::string& home_directory, const std::string& name) {
  std::string file_name = name.find('.') == std::string::npos ? name + ".fnt" : name;
  auto file = ReadWholeFile(DataFilePath(home_directory, file_name));
  return DecodeBitmapFont(file ? *file : Bytes{});
}

// Gives the pixels of the put sequence the DOS original used (fill with the
// colour, And the glyphs, Or the masks, put Transparent): exactly the glyph
// pixels change, so they are set one by one.
void DrawFontText(const BitmapFont& font, Image* target, int x, int y, const std::string& text, Colour colour) {
  if (font.glyph_image.Empty()) return;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int top = GLYPH_HEIGHT * static_cast<std::uint8_t>(text[i]);
    const int left = x + GLYPH_WIDTH * static_cast<int>(i);
    for (int r = 0; r < GLYPH_HEIGHT; ++r)
      for (int c = 0; c < GLYPH_WIDTH; ++c)
        if (font.glyph_image.At(c, top + r) == GLYPH_WHITE) SetPixel(target, left + c, y + r, colour);
  }
}

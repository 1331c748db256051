/*
 * Draws text in 8 x 16 cells from the built-in font, setting only the glyphs' lit pixels and
 * clipping to the target.
 */
#include "platform/builtin_font.h"
#include "platform/screen_state.h"

void DrawDefaultText(Image* target, int x, int y, const std::string& text, Colour colour) {
  Image& image = DrawTarget(target);
  Colour stored = StoredColour(colour);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::uint8_t* glyph = BuiltInFontGlyph(static_cast<std::uint8_t>(text[i]));
    int left = x + 8 * static_cast<int>(i);
    // Later characters lie further right, so none of them can be visible.
    if (left >= image.width) break;
    for (int row = 0; row < 16; ++row) {
      int py = y + row;
      if (py < 0 || py >= image.height) continue;
      for (int bit = 0; bit < 8; ++bit) {
        int px = left + bit;
        if (px >= 0 && px < image.width && (glyph[row] & (0x80 >> bit))) image.At(px, py) = stored;
      }
    }
  }
}

void DrawCentredDefaultText(Image* target, int centre_x, int y, const std::string& text, Colour colour) {
  // Half of 8 pixels per character: five characters start 20 pixels left of the centre.
  DrawDefaultText(target, centre_x - 4 * static_cast<int>(text.size()), y, text, colour);
}

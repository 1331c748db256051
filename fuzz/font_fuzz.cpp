// "latin1p.fnt": any file gives 256 glyphs that draw.
#include "fuzz_input.h"
#include "platform/screen.h"
#include "render/bitmap_font.h"

// Decodes the input as a font, checks that glyph and mask images are each one glyph wide and 256
// tall, then draws all byte values in one string.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const BitmapFont font = DecodeBitmapFont(InputBytes(data, size));
  FUZZ_REQUIRE(font.glyph_image.width == GLYPH_WIDTH && font.glyph_image.height == 256 * GLYPH_HEIGHT);
  FUZZ_REQUIRE(font.mask_image.width == GLYPH_WIDTH && font.mask_image.height == 256 * GLYPH_HEIGHT);
  std::string every_glyph;
  // An int counter can reach 256 and end the loop; an 8-bit one would wrap.
  for (int c = 0; c < 256; ++c) every_glyph.push_back(static_cast<char>(c));
  Image target = CreateImage(GLYPH_WIDTH * 256, GLYPH_HEIGHT, 0);
  DrawFontText(font, &target, 0, 0, every_glyph, 0xFFFFFFFF);
  return 0;
}

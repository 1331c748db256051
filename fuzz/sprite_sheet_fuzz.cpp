// "biggfx.tga": any file gives an image whose cells can be drawn.
#include "fuzz_input.h"
#include "platform/screen.h"
#include "render/sprite_sheet.h"

// Decodes the input once per colour mode, requires the pixel count to equal width times height,
// then draws three tiles into a target two tiles wide and high, whatever size the input gave the
// sheet.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Bytes file = InputBytes(data, size);
  for (bool low_colour : {false, true}) {
    SpriteSheet sheet;
    sheet.image = DecodeSpriteSheet(file, low_colour);
    FUZZ_REQUIRE(sheet.image.pixels.size() == static_cast<std::size_t>(sheet.image.width) * sheet.image.height);
    Image target = CreateImage(TILE_SIZE * 2, TILE_SIZE * 2, 0);
    DrawTile(sheet, 0, 0, &target, 0, 0, low_colour);
    DrawTile(sheet, 1, 1, &target, 11, 11, low_colour);
    DrawTile(sheet, 200, 3, &target, 0, 0, low_colour);
  }
  return 0;
}

// The colours of the 3D ground and road surfaces, taken from the sprite
// sheet's pictures of the same things, so that the 3D view follows the map
// when the pictures change; the art direction's colours stand in for any
// picture the sheet lacks.
#pragma once
#include "model/tile_catalog.h"
#include "platform/image.h"
#include "render/sprite_sheet.h"

struct ModelPalette {
  Colour paved, dirt, icy, deck;
  Colour grass, plateau, water;
};

ModelPalette DefaultModelPalette();
ModelPalette ModelPaletteFromSheet(const SpriteSheet& sheet, const TileCatalog& catalog);

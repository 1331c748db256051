/*
 * Builds the ground and road colours by sampling one cell of the sprite sheet for each. Roads take
 * the commonest colour of their cell and terrain the mean, both counting opaque pixels other than
 * the transparent key. When the cell runs past the sheet or has no such pixel, the matching
 * default colour is used, so a partial sheet still gives a full palette.
 */
#include "render3d/model_palette.h"

#include <map>

#include "render3d/model_colours.h"

namespace {

constexpr int PAVED_STRAIGHT = 0x04, DIRT_STRAIGHT = 0x0E, ICY_STRAIGHT = 0x18, ELEVATED_ROAD = 0x22;
constexpr int GRASS = 0, WATER = 1, PLATEAU = 6;

// The commonest opaque colour of a 22-pixel cell: the body of a road, not
// its edges, dashes or specks.
Colour CommonestColour(const Image& sheet, int column, int row, Colour fallback) {
  std::map<Colour, int> counts;
  const int x0 = column * TILE_SIZE, y0 = row * TILE_SIZE;
  // Guards the pixel reads below: a cell that sticks out even partly past the right or bottom edge
  // is not sampled at all.
  if (sheet.Empty() || x0 + TILE_SIZE > sheet.width || y0 + TILE_SIZE > sheet.height) return fallback;
  for (int y = y0; y < y0 + TILE_SIZE; ++y)
    for (int x = x0; x < x0 + TILE_SIZE; ++x) {
      const Colour c = sheet.At(x, y);
      if ((c >> 24) == 0xFF && c != TRANSPARENT_KEY) ++counts[c];
    }
  Colour best = fallback;
  int most = 0;
  // The map runs in rising colour value and a later colour must have strictly more pixels, so a
  // tie goes to the lower value.
  for (const auto& [colour, count] : counts)
    if (count > most) best = colour, most = count;
  return best;
}

// The mean colour of a terrain picture: shading and ripples averaged in.
Colour MeanColour(const Image& sheet, int column, int row, Colour fallback) {
  const int x0 = column * TILE_SIZE, y0 = row * TILE_SIZE;
  if (sheet.Empty() || x0 + TILE_SIZE > sheet.width || y0 + TILE_SIZE > sheet.height) return fallback;
  unsigned long r = 0, g = 0, b = 0, n = 0;
  for (int y = y0; y < y0 + TILE_SIZE; ++y)
    for (int x = x0; x < x0 + TILE_SIZE; ++x) {
      const Colour c = sheet.At(x, y);
      if ((c >> 24) != 0xFF || c == TRANSPARENT_KEY) continue;
      r += (c >> 16) & 0xFF, g += (c >> 8) & 0xFF, b += c & 0xFF, ++n;
    }
  if (n == 0) return fallback;
  // The divisions round down: reds of 100 and 101 average to 100.
  return 0xFF000000u | static_cast<Colour>(r / n) << 16 | static_cast<Colour>(g / n) << 8 | static_cast<Colour>(b / n);
}

}  // namespace

ModelPalette DefaultModelPalette() {
  return ModelPalette{ModelColour::PAVED, ModelColour::DIRT,    ModelColour::ICY,  ModelColour::DECK,
                      ModelColour::GRASS, ModelColour::PLATEAU, ModelColour::WATER};
}

ModelPalette ModelPaletteFromSheet(const SpriteSheet& sheet, const TileCatalog& catalog) {
  const ModelPalette fallback = DefaultModelPalette();
  const auto element = [&](int code, Colour otherwise) {
    const TileInfo& t = catalog.tiles[code];
    return CommonestColour(sheet.image, t.sprite_column, t.sprite_row, otherwise);
  };
  // Terrain pictures lie one row and two columns on from their reference.
  const auto terrain = [&](int code, Colour otherwise) {
    const TerrainInfo& t = catalog.terrains[code];
    return MeanColour(sheet.image, t.sprite_column + 2, t.sprite_row + 1, otherwise);
  };
  // The values must stay in the order of ModelPalette's fields, as nothing but position ties them
  // together.
  return ModelPalette{element(PAVED_STRAIGHT, fallback.paved), element(DIRT_STRAIGHT, fallback.dirt),
                      element(ICY_STRAIGHT, fallback.icy),     element(ELEVATED_ROAD, fallback.deck),
                      terrain(GRASS, fallback.grass),          terrain(PLATEAU, fallback.plateau),
                      terrain(WATER, fallback.water)};
}

// The 3D ground and roads take their colours from the sheet's pictures, and
// fall back to the art direction's where the sheet has none.
#include <gtest/gtest.h>

#include "render3d/model_palette.h"
#include "render3d/terrain_model.h"
#include "test_support.h"

namespace {

TEST(ModelPalette, FollowsThePicturesOfTheSheetAndFallsBackWithoutThem) {
  const TileCatalog catalog = LoadTileCatalog(BuiltHomeDirectory());
  SpriteSheet sheet;
  EXPECT_EQ(ModelPaletteFromSheet(sheet, catalog).grass, DefaultModelPalette().grass);

  sheet.image.width = 22 * 16;
  sheet.image.height = 22 * 30;
  sheet.image.pixels.assign(static_cast<std::size_t>(sheet.image.width) * sheet.image.height, 0x00000000);
  // Paint the grass picture half in one green, half in another: the mean is taken.
  const TerrainInfo& grass = catalog.terrains[0];
  for (int y = 0; y < 22; ++y)
    for (int x = 0; x < 22; ++x)
      sheet.image.At((grass.sprite_column + 2) * 22 + x, (grass.sprite_row + 1) * 22 + y) = x < 11 ? 0xFF206020 : 0xFF208020;
  // The paved straight: mostly one grey with a dash of white; the commonest colour wins.
  const TileInfo& paved = catalog.tiles[0x04];
  for (int y = 0; y < 22; ++y)
    for (int x = 6; x < 16; ++x)
      sheet.image.At(paved.sprite_column * 22 + x, paved.sprite_row * 22 + y) = x == 10 ? 0xFFFFFFFF : 0xFF505058;
  const ModelPalette palette = ModelPaletteFromSheet(sheet, catalog);
  EXPECT_EQ(palette.grass, 0xFF207020u);
  EXPECT_EQ(palette.paved, 0xFF505058u);
  EXPECT_EQ(palette.water, DefaultModelPalette().water);  // a transparent picture gives nothing to take

  TrackGrid grid;
  const ModelMesh ground = BuildTerrainMesh(grid, palette);
  ASSERT_FALSE(ground.triangles.empty());
  for (const ModelTriangle& t : ground.triangles) EXPECT_EQ(t.colour, 0xFF207020u);
}

}  // namespace

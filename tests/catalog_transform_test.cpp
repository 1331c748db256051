// Flips and quarter turns of every element and terrain code.
#include <functional>

#include "catalog_support.h"

namespace {

enum Transform { FLIP_H, FLIP_V, TURN_CW, TURN_CCW };

std::uint8_t Apply(const TileInfo& t, Transform transform) {
  switch (transform) {
    case FLIP_H: return t.flip_horizontal;
    case FLIP_V: return t.flip_vertical;
    case TURN_CW: return t.rotate_clockwise;
    default: return t.rotate_counter_clockwise;
  }
}

int MapSide(int side, Transform transform) {
  switch (transform) {
    case FLIP_H: return side == EAST ? WEST : side == WEST ? EAST : side;
    case FLIP_V: return side == NORTH ? SOUTH : side == SOUTH ? NORTH : side;
    case TURN_CW: return (side + 1) % 4;
    default: return (side + 3) % 4;
  }
}

// A banked edge names its high compass side, which turns with the piece.
std::uint8_t MapEdgeKind(std::uint8_t type, Transform transform) {
  return type >= 5 && type <= 8 ? static_cast<std::uint8_t>(5 + MapSide(type - 5, transform)) : type;
}

// The cell (column, row) of a w x h piece where the opening of a side lies,
// and back.
void OpeningCell(int side, int offset, int w, int h, int& cx, int& cy) {
  cx = side == NORTH || side == SOUTH ? offset : (side == EAST ? w - 1 : 0);
  cy = side == EAST || side == WEST ? offset : (side == SOUTH ? h - 1 : 0);
}

void MapCell(int& cx, int& cy, int w, int h, Transform transform) {
  int x = cx, y = cy;
  switch (transform) {
    case FLIP_H: cx = w - 1 - x; break;
    case FLIP_V: cy = h - 1 - y; break;
    case TURN_CW: cx = h - 1 - y; cy = x; break;
    default: cx = y; cy = w - 1 - x; break;
  }
}

}  // namespace

TEST(CatalogTransforms, QuarterTurnsAndFlipsAreConsistent) {
  const TileCatalog& catalog = BuiltCatalog();
  for (int code = 0; code < ELEMENT_CODES; ++code) {
    SCOPED_TRACE("code " + std::to_string(code));
    const auto& tiles = catalog.tiles;
    int c = code;
    for (int i = 0; i < 4; ++i) c = tiles[c].rotate_clockwise;
    EXPECT_EQ(c, code) << "four quarter turns";
    EXPECT_EQ(tiles[tiles[code].rotate_clockwise].rotate_counter_clockwise, code);
    EXPECT_EQ(tiles[tiles[code].rotate_counter_clockwise].rotate_clockwise, code);
    EXPECT_EQ(tiles[tiles[code].flip_horizontal].flip_horizontal, code);
    EXPECT_EQ(tiles[tiles[code].flip_vertical].flip_vertical, code);
  }
  for (Transform t : {FLIP_H, FLIP_V, TURN_CW, TURN_CCW}) EXPECT_EQ(Apply(catalog.tiles[0], t), 0);
  for (int filler : {FILLER_CORNER, FILLER_BOTTOM, FILLER_SIDE}) {
    EXPECT_EQ(catalog.tiles[filler].flip_horizontal, filler);
    EXPECT_EQ(catalog.tiles[filler].flip_vertical, filler);
  }
}

// The image of a piece has the mirrored or turned footprint, open sides,
// edge kinds, offsets and exits of the original.
TEST(CatalogTransforms, ImageHasTheTransformedSidesOfTheOriginal) {
  const TileCatalog& catalog = BuiltCatalog();
  for (int code = 0; code < ELEMENT_CODES; ++code) {
    const TileInfo& t = catalog.tiles[code];
    for (Transform transform : {FLIP_H, FLIP_V, TURN_CW, TURN_CCW}) {
      SCOPED_TRACE("code " + std::to_string(code) + " transform " + std::to_string(transform));
      const TileInfo& image = catalog.tiles[Apply(t, transform)];
      bool turned = transform == TURN_CW || transform == TURN_CCW;
      EXPECT_EQ(image.width, turned ? t.height : t.width);
      EXPECT_EQ(image.height, turned ? t.width : t.height);
      for (int side = 0; side < 4; ++side) {
        int mapped = MapSide(side, transform);
        EXPECT_EQ(image.side_type[mapped], MapEdgeKind(t.side_type[side], transform));
        if (t.side_type[side] != 0) {
          int cx, cy;
          OpeningCell(side, t.side_offset[side], t.width, t.height, cx, cy);
          MapCell(cx, cy, t.width, t.height, transform);
          int offset = mapped == NORTH || mapped == SOUTH ? cx : cy;
          EXPECT_EQ(image.side_offset[mapped] != 0, offset != 0);
        }
        int exits = 0;
        for (int out = 0; out < 4; ++out)
          if (t.exit_mask[side] & (1 << out)) exits |= 1 << MapSide(out, transform);
        EXPECT_EQ(image.exit_mask[mapped], exits);
      }
    }
  }
}

// Each terrain transform gives the code whose raised corners, or water half,
// are the transformed ones.
TEST(CatalogTransforms, TerrainTransformsMoveCornersAndWaterHalves) {
  // Corners NW, NE, SW, SE: raised corners for mountains; for codes 1..5 the
  // corners under water (the water half of a coast cell covers three).
  static const char* CORNERS[TERRAIN_CODES] = {"0000", "1111", "1011", "0111", "1101", "1110", "1111",
                                               "1100", "1010", "0011", "0101", "1000", "0010", "0001",
                                               "0100", "1110", "1011", "0111", "1101"};
  auto corner_index = [](int cx, int cy) { return cy * 2 + cx; };
  const TileCatalog& catalog = BuiltCatalog();
  for (int code = 0; code < TERRAIN_CODES; ++code) {
    const TerrainInfo& t = catalog.terrains[code];
    const std::uint8_t images[] = {t.flip_horizontal, t.flip_vertical, t.rotate_clockwise,
                                   t.rotate_counter_clockwise};
    for (Transform transform : {FLIP_H, FLIP_V, TURN_CW, TURN_CCW}) {
      SCOPED_TRACE("terrain " + std::to_string(code) + " transform " + std::to_string(transform));
      std::string expected = "0000";
      for (int cy = 0; cy < 2; ++cy)
        for (int cx = 0; cx < 2; ++cx) {
          int x = cx, y = cy;
          MapCell(x, y, 2, 2, transform);
          expected[corner_index(x, y)] = CORNERS[code][corner_index(cx, cy)];
        }
      int image = images[transform];
      ASSERT_LT(image, TERRAIN_CODES);
      bool water = code >= 1 && code <= 5, image_water = image >= 1 && image <= 5;
      EXPECT_EQ(water, image_water);
      EXPECT_EQ(CORNERS[image], expected);
    }
  }
}

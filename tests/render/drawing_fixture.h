// A sprite sheet and catalog whose pictures tell themselves apart by colour,
// so a pixel of a drawing says which sprite put it there.
//
// Every 22-pixel cell (c, r) has its own opaque colour, but only in one band
// of rows, chosen by the layer the cell belongs to: terrain and terrain
// markers fill the whole cell; slope overlays rows 3..5; the selection and
// highlight tints rows 15..17; every other picture (elements, fillers, chain
// pieces) rows 9..11.  Probing a cell at those rows shows each layer at once.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "model/editor_state.h"
#include "model/selection.h"
#include "model/tile_catalog.h"
#include "model/track_grid.h"
#include "platform/image.h"
#include "render/grid_drawing.h"
#include "render/panel.h"
#include "render/sprite_sheet.h"

constexpr int PROBE_X = 10;
constexpr int PROBE_OVERLAY = 4;
constexpr int PROBE_ELEMENT = 10;
constexpr int PROBE_BASE = 13;
constexpr int PROBE_TINT = 16;

constexpr int TERRAIN_SPRITE_ROW = 19;  // terrain t is drawn from cell (t + 2, 19)
constexpr int EMPTY_SPRITE_COLUMN = 31;  // cell (31, 0) is fully transparent

inline Colour SpriteColour(int column, int row) {
  return 0xFF000000u | static_cast<Colour>(column) << 16 | static_cast<Colour>(row) << 8 | 0x77u;
}

inline bool IsBaseSprite(int c, int r) {
  return r == TERRAIN_SPRITE_ROW || (c == 0 && r == 12) || (c == 6 && (r == 12 || r == 13 || r == 16));
}

inline SpriteSheet TestSpriteSheet() {
  SpriteSheet sheet;
  sheet.image.width = 32 * 22;
  sheet.image.height = 27 * 22;  // as many rows as the real sheet
  sheet.image.pixels.assign(static_cast<std::size_t>(sheet.image.width) * sheet.image.height, 0x00000000u);
  for (int r = 0; r < sheet.image.height / 22; ++r)
    for (int c = 0; c < sheet.image.width / 22; ++c) {
      if (c == EMPTY_SPRITE_COLUMN && r == 0) continue;
      int first = 9, last = 11;
      if (IsBaseSprite(c, r)) first = 0, last = 21;
      if (r == 15 && (c == 6 || c == 7)) first = 3, last = 5;
      if (r == 15 && (c == 8 || c == 9)) first = 15, last = 17;
      for (int y = first; y <= last; ++y)
        for (int x = 0; x < 22; ++x) sheet.image.At(22 * c + x, 22 * r + y) = SpriteColour(c, r);
    }
  return sheet;
}

// Codes of the test catalog.
constexpr std::uint8_t ROAD = 0x01;
constexpr std::uint8_t SLOPE_ROAD_NS = 0x04;  // suits slopes 7 and 9
constexpr std::uint8_t SLOPE_ROAD_WE = 0x05;  // suits slopes 8 and 10
constexpr std::uint8_t WIDE = 0x10;
constexpr std::uint8_t HIGH = 0x11;
constexpr std::uint8_t BIG = 0x12;
constexpr std::uint8_t WIDE_IN_WATER_ALLOWED = 0x69;

inline void SetTile(TileCatalog& catalog, std::uint8_t code, int column, int row, int w, int h, const char* name) {
  TileInfo& tile = catalog.tiles[code];
  tile.sprite_column = static_cast<std::uint8_t>(column);
  tile.sprite_row = static_cast<std::uint8_t>(row);
  tile.width = static_cast<std::uint8_t>(w);
  tile.height = static_cast<std::uint8_t>(h);
  tile.debug_sprite_column = static_cast<std::uint8_t>(10 + code % 8);
  tile.debug_sprite_row = 10;
  for (int i = 0; name[i] != 0 && i < 19; ++i) tile.name[i] = name[i];
}

inline TileCatalog TestCatalog() {
  TileCatalog catalog;
  for (int code = 0; code < ELEMENT_CODES; ++code)
    SetTile(catalog, static_cast<std::uint8_t>(code), EMPTY_SPRITE_COLUMN, 0, 1, 1, "");
  SetTile(catalog, ROAD, 1, 1, 1, 1, "  Road ");
  SetTile(catalog, SLOPE_ROAD_NS, 2, 1, 1, 1, "Slope road");
  SetTile(catalog, SLOPE_ROAD_WE, 3, 1, 1, 1, "Slope road");
  SetTile(catalog, WIDE, 4, 2, 2, 1, "Wide");
  SetTile(catalog, HIGH, 6, 2, 1, 2, "High");
  SetTile(catalog, BIG, 0, 4, 2, 2, "Big");
  SetTile(catalog, 0x42, 2, 6, 1, 1, "Tunnel");
  SetTile(catalog, 0x43, 3, 6, 1, 1, "Tunnel");
  SetTile(catalog, WIDE_IN_WATER_ALLOWED, 4, 7, 2, 1, "Bridge");
  for (int t = 0; t < TERRAIN_CODES; ++t) {
    catalog.terrains[t].sprite_column = static_cast<std::uint8_t>(t);
    catalog.terrains[t].sprite_row = TERRAIN_SPRITE_ROW - 1;
  }
  return catalog;
}

// What a drawing of the grid or the panel reads: the test sheet and catalog,
// an empty track, the editor's defaults and no selection.
struct DrawingTest : testing::Test {
  SpriteSheet sheet = TestSpriteSheet();
  TileCatalog catalog = TestCatalog();
  TrackGrid grid;
  EditorState editor;
  Selection selection;

  // The grid as on the screen, or with its origin at (0, 0) of `target`.
  GridScene GridSceneOf(Image* target = nullptr) const {
    GridScene scene;
    scene.grid = &grid;
    scene.catalog = &catalog;
    scene.editor = &editor;
    scene.sheet = &sheet;
    scene.selection = &selection;
    if (target != nullptr) {
      scene.target = target;
      scene.origin_x = 0;
      scene.origin_y = 0;
    }
    return scene;
  }
  PanelScene PanelSceneOf() const { return PanelSceneFrom(GridSceneOf()); }
};

#include "platform/screen.h"

// The panel is drawn on the screen: tests draw on the headless one.
inline void OpenTestScreen() {
  static const bool opened = [] {
    ScreenOptions options;
    options.backend = Backend::Headless;
    ConfigureScreen(options);
    return OpenScreen(SCREEN_WIDTH, SCREEN_HEIGHT, 32, 2) == 0;
  }();
  ASSERT_TRUE(opened);
}

// How many pixels of the screen rectangle have the colour.
inline int CountScreenPixels(int x1, int y1, int x2, int y2, Colour colour) {
  const Image& screen = *ScreenImage();
  int count = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) count += screen.At(x, y) == colour;
  return count;
}

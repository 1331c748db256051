// The shortcuts of the redraw against the plain drawing they stand for, pixel
// for pixel, with the real sprite sheet: the whole grid drawn layer by layer
// against the same grid drawn cell by cell, and opaque sprite cells copied
// against the same cells blended (or keyed in the low-colour mode).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../platform/screen_fixture.h"
#include "../test_support.h"
#include "files/track_file.h"
#include "render/grid_drawing.h"
#include "render/sprite_sheet.h"

namespace {

constexpr Colour UNDER = 0xFF204060;  // what lies on the screen before drawing

// A rectangle of the screen row by row.
std::vector<Colour> ScreenRows(int x1 = 0, int y1 = 0, int x2 = SCREEN_WIDTH - 1, int y2 = SCREEN_HEIGHT - 1) {
  const Image& screen = *ScreenImage();
  std::vector<Colour> pixels;
  for (int y = y1; y <= y2; ++y) pixels.insert(pixels.end(), screen.Row(y) + x1, screen.Row(y) + x2 + 1);
  return pixels;
}

struct Position {
  int x, y;
};

struct Mode {
  int depth;
  bool low_colour;
};
constexpr Mode MODES[] = {{32, false}, {16, true}};

class Redraw : public ::testing::Test {
 protected:
  void TearDown() override {
    // Later tests of the process draw at 32 bits.
    OpenHeadlessScreen(32);
    CloseScreen();
  }
};

struct Look {
  const char* name;
  bool show_grid, show_conflicts, debug_view, selected, fault_marked;
};
constexpr Look LOOKS[] = {
    {"plain", true, true, false, false, false},
    {"without grid lines", false, true, false, false, false},
    {"debug view, no conflicts shown", true, false, true, false, false},
    {"with a selection and a fault mark", true, true, false, true, true},
};

TEST_F(Redraw, WholeGridOfRealTracksIsItsCellsDrawnOneByOne) {
  REQUIRE_SHARED_TRACKS();
  const TileCatalog catalog = LoadTileCatalog(BuiltHomeDirectory());
  // The track of the drawing benchmark, and two busy ones with water, hills
  // and many kinds of elements.
  std::vector<std::string> tracks;
  for (const char* name : {"ZCT070.TRK", "FONYOD.TRK", "PALETTE.TRK"})
    if (FileExists(SharedTracksDirectory() + name)) tracks.push_back(SharedTracksDirectory() + name);
  ASSERT_FALSE(tracks.empty());
  for (const Mode mode : MODES) {
    OpenHeadlessScreen(mode.depth);
    const SpriteSheet sheet = LoadSpriteSheet(BuiltHomeDirectory(), "biggfx", mode.low_colour);
    ASSERT_FALSE(sheet.image.Empty());
    for (const std::string& path : tracks) {
      TrackGrid grid;
      ASSERT_TRUE(ReadTrackFromFile(path, grid)) << path;
      // A coloured region, and cells coloured on their own, across its edge.
      for (int y = 4; y <= 9; ++y)
        for (int x = 6; x <= 12; ++x) grid.At(x, y).border_colour = 0xFFE04010;
      for (int x = 10; x <= 16; ++x) grid.At(x, 8).background_colour = 0xFF30A050;
      for (const Look& look : LOOKS) {
        EditorState editor;
        editor.low_colour = mode.low_colour;
        editor.show_grid = look.show_grid;
        editor.show_conflicts = look.show_conflicts;
        editor.debug_view = look.debug_view;
        const Selection selection = look.selected ? Selection{3, 5, 20, 12} : Selection{};
        GridScene scene{.grid = &grid, .catalog = &catalog, .editor = &editor, .sheet = &sheet, .selection = &selection};
        if (look.fault_marked) scene.fault_mark = Cell{14, 7};

        FillBox(nullptr, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, UNDER);
        DrawGrid(scene);
        const std::vector<Colour> whole = ScreenRows();
        FillBox(nullptr, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, UNDER);
        DrawBox(nullptr, GRID_X, GRID_Y, GRID_X + GRID_PIXELS, GRID_Y + GRID_PIXELS,
                look.show_grid ? GRID_LINE_COLOUR : SCREEN_BACKGROUND);
        for (int y = 1; y <= GRID_SIZE; ++y)
          for (int x = 1; x <= GRID_SIZE; ++x) DrawCell(scene, x, y, false);
        EXPECT_TRUE(ScreenRows() == whole) << path << ", " << look.name << ", " << mode.depth << " bits";
      }
    }
  }
}

// Every cell of the sheet, put inside the screen and across each of its edges.
TEST_F(Redraw, OpaqueCellsAreCopiedAsTheyWouldBeBlended) {
  const Position positions[] = {{100, 100}, {-7, 300}, {SCREEN_WIDTH - 15, 40}, {500, -9}, {300, SCREEN_HEIGHT - 3}};
  for (const Mode mode : MODES) {
    OpenHeadlessScreen(mode.depth);
    const SpriteSheet sheet = LoadSpriteSheet(BuiltHomeDirectory(), "biggfx", mode.low_colour);
    SpriteSheet blended = sheet;
    blended.opaque_tiles.clear();
    const int columns = sheet.image.width / TILE_SIZE, rows = sheet.image.height / TILE_SIZE;
    int opaque = 0;
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column) {
        if (!sheet.opaque_tiles[static_cast<std::size_t>(row) * columns + column]) continue;
        ++opaque;
        for (const Position p : positions) {
          auto put = [&](const SpriteSheet& s) {
            FillBox(nullptr, p.x - 1, p.y - 1, p.x + TILE_SIZE, p.y + TILE_SIZE, UNDER);
            DrawTile(s, column, row, nullptr, p.x, p.y, mode.low_colour);
            return ScreenRows(std::max(p.x - 1, 0), std::max(p.y - 1, 0), std::min(p.x + TILE_SIZE, SCREEN_WIDTH - 1),
                              std::min(p.y + TILE_SIZE, SCREEN_HEIGHT - 1));
          };
          EXPECT_EQ(put(sheet), put(blended)) << "cell " << column << ", " << row << " at " << p.x << ", " << p.y
                                              << ", " << mode.depth << " bits";
        }
      }
    // Terrain and most road pieces are opaque: the copy is the common case.
    EXPECT_GT(opaque, 100) << mode.depth << " bits";
  }
}

}  // namespace

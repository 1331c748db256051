// The 30 x 30 grid as the editor shows it: every cell drawn from the sprite
// sheet in layers (terrain, colouring, grid lines, slope overlay, element,
// region borders, selection and highlight).  The same drawing paints the
// track-shot picture, with the grid's origin at (0, 0) of an off-screen image.
#pragma once
#include "model/editor_state.h"
#include "model/selection.h"
#include "model/tile_catalog.h"
#include "model/track_grid.h"
#include "platform/image.h"

struct SpriteSheet;

constexpr int GRID_X = 352;
constexpr int GRID_Y = 86;
constexpr int CELL_SIZE = 22;
constexpr int GRID_PIXELS = GRID_SIZE * CELL_SIZE;  // 660

constexpr Colour SCREEN_BACKGROUND = 0xFF1E1E32;
constexpr Colour GRID_LINE_COLOUR = 0xFF000000;
constexpr Colour FAULT_MARK_COLOUR = 0xFFFF3C28;

// Everything one drawing of the grid reads.  Null selection: nothing tinted.
struct GridScene {
  const TrackGrid* grid = nullptr;
  const TileCatalog* catalog = nullptr;
  const EditorState* editor = nullptr;
  const SpriteSheet* sheet = nullptr;
  const Selection* selection = nullptr;
  Image* target = nullptr;  // null: the screen
  Cell fault_mark{0, 0};    // a cell framed as the one the game refuses the track at; none when 0
  int origin_x = GRID_X;
  int origin_y = GRID_Y;
};

// Top-left pixel of cell (x, y), x and y in 1..30.
inline int CellPixelX(const GridScene& scene, int x) { return scene.origin_x + CELL_SIZE * (x - 1); }
inline int CellPixelY(const GridScene& scene, int y) { return scene.origin_y + CELL_SIZE * (y - 1); }

void DrawCell(const GridScene& scene, int x, int y, bool highlight);
// The outline (black with grid lines, else the background colour) and all
// cells, pixel for pixel as DrawCell draws each of them.
void DrawGrid(const GridScene& scene);

#include "render/grid_drawing.h"

#include <cstdio>

#include "platform/screen.h"
#include "render/sprite_sheet.h"

namespace {

constexpr Colour UNKNOWN_CODE_INK = 0xFFC8B400;
constexpr Colour OVERLAP_FRAME_COLOUR = 0xFFF0D000;
constexpr int BORDER_STRIP = 2;

// Sprite cells of the markers and overlays.
struct SpriteCell {
  int column, row;
};
constexpr SpriteCell ODD_TERRAIN_MARKER{6, 12};
constexpr SpriteCell ODD_TERRAIN_QUIET{0, 12};
constexpr SpriteCell TERRAIN_CONFLICT_MARKER{6, 13};
constexpr SpriteCell UNKNOWN_ELEMENT_MARKER{6, 14};  // also an orphan filler
constexpr SpriteCell WATER_MARKER{6, 16};
constexpr SpriteCell SLOPE_OVERLAY_NORTH_SOUTH{6, 15};
constexpr SpriteCell SLOPE_OVERLAY_WEST_EAST{7, 15};
constexpr SpriteCell TINT{8, 15};
constexpr SpriteCell TINT_LOW_COLOUR{9, 15};
constexpr SpriteCell DEBUG_FILLER_CORNER{7, 14};
constexpr SpriteCell DEBUG_FILLER_BOTTOM{8, 14};
constexpr SpriteCell DEBUG_FILLER_SIDE{9, 14};

constexpr std::uint8_t VERTICAL_CHAIN = 0x42;
constexpr std::uint8_t HORIZONTAL_CHAIN = 0x43;
constexpr std::uint8_t FIRST_UNKNOWN_ELEMENT = 0xB6;

// Refers to the scene instead of copying it, so it must not outlive the DrawCell call that makes
// it.
struct CellDrawing {
  const GridScene& scene;
  int x, y;    // cell
  int px, py;  // its top-left pixel

  void Sprite(SpriteCell cell) const { Sprite(cell.column, cell.row); }
  void Sprite(int column, int row) const {
    DrawTile(*scene.sheet, column, row, scene.target, px, py, scene.editor->low_colour);
  }
  void Hex(unsigned code, Colour ink) const {
    // Room for two digits and the terminator; the mask keeps a wider value from needing more.
    char text[4];
    std::snprintf(text, sizeof text, "%02X", code & 0xFFu);
    DrawDefaultText(scene.target, px + 4, py + 4, text, ink);
  }
  const TrackGrid& Grid() const { return *scene.grid; }
  const TileInfo& Tile(std::uint8_t code) const { return scene.catalog->tiles[code]; }
  bool Wide(std::uint8_t code) const { return Tile(code).width == 2; }
  bool High(std::uint8_t code) const { return Tile(code).height == 2; }
};

// Elements each slope carries without a warning: the slope's own road pieces.
bool SuitsSlope(std::uint8_t terrain, std::uint8_t e) {
  // Code 0x00, the empty cell, suits every slope. All four lists hold seven codes, the count the
  // loop below relies on.
  static constexpr std::uint8_t NORTH[] = {0x00, 0x04, 0x0E, 0x18, 0x27, 0x3B, 0x62};
  static constexpr std::uint8_t WEST[] = {0x00, 0x05, 0x0F, 0x19, 0x24, 0x38, 0x5F};
  static constexpr std::uint8_t SOUTH[] = {0x00, 0x04, 0x0E, 0x18, 0x26, 0x3A, 0x61};
  static constexpr std::uint8_t EAST[] = {0x00, 0x05, 0x0F, 0x19, 0x25, 0x39, 0x60};
  const std::uint8_t* allowed = terrain == 7 ? NORTH : terrain == 8 ? WEST : terrain == 9 ? SOUTH : EAST;
  for (int i = 0; i < 7; ++i)
    if (allowed[i] == e) return true;
  return false;
}

// Which edges and corners of a terrain are water: the plain water and the
// coast halves (2 SW, 3 SE, 4 NE, 5 NW hold the water).  Bits: edges N, E,
// S, W (1, 2, 4, 8), corners NW, NE, SE, SW (16, 32, 64, 128).
int WaterParts(std::uint8_t t) {
  constexpr int N = 1, E = 2, S = 4, W = 8, NW = 16, NE = 32, SE = 64, SW = 128;
  switch (t) {
    case 1: return 0xFF;
    case 2: return S | W | NW | SW | SE;
    case 3: return S | E | NE | SE | SW;
    case 4: return N | E | NW | NE | SE;
    case 5: return N | W | NE | NW | SW;
    default: return 0;
  }
}

// Where water meets land, a 2-pixel sand line inside the water's edge, as the
// coast halves have on their diagonal.  The sprite cannot know its
// neighbours, so the shore is drawn here, one strip per edge (it runs on
// every full redraw); cells outside the grid count as more of the same.
void DrawShore(const CellDrawing& d, std::uint8_t t) {
  const int water = WaterParts(t);
  if (water == 0) return;
  constexpr Colour SAND = 0xFFD8C48A;
  const TrackGrid& grid = d.Grid();
  // `part` is the neighbour's side that touches this cell: our north edge (1) is tested against
  // its south (4), our north-west corner (16) against its south-east (64).
  auto land = [&](int dx, int dy, int part) {
    const int x = d.x + dx, y = d.y + dy;
    return InGrid(x, y) && (WaterParts(grid.At(x, y).terrain) & part) == 0;
  };
  Image* target = d.scene.target;
  const int left = d.px, top = d.py, right = d.px + CELL_SIZE - 1, bottom = d.py + CELL_SIZE - 1;
  // Edges: this cell's water edge against the neighbour's land edge; then
  // corners with land only across the diagonal.
  if ((water & 1) && land(0, -1, 4)) FillBox(target, left, top, right, top + 1, SAND);
  if ((water & 4) && land(0, 1, 1)) FillBox(target, left, bottom - 1, right, bottom, SAND);
  if ((water & 8) && land(-1, 0, 2)) FillBox(target, left, top, left + 1, bottom, SAND);
  if ((water & 2) && land(1, 0, 8)) FillBox(target, right - 1, top, right, bottom, SAND);
  // A corner square lies within the strips of both its edges, so beside a sanded edge it changes
  // nothing; it shows where only the diagonal neighbour is land.
  if ((water & 16) && land(-1, -1, 64)) FillBox(target, left, top, left + 1, top + 1, SAND);
  if ((water & 32) && land(1, -1, 128)) FillBox(target, right - 1, top, right, top + 1, SAND);
  if ((water & 64) && land(1, 1, 16)) FillBox(target, right - 1, bottom - 1, right, bottom, SAND);
  if ((water & 128) && land(-1, 1, 32)) FillBox(target, left, bottom - 1, left + 1, bottom, SAND);
}

void DrawTerrain(const CellDrawing& d, std::uint8_t t, std::uint8_t e) {
  const EditorState& editor = *d.scene.editor;
  // Codes past the known terrains end here, before terrains[t] is read below.
  if (t >= TERRAIN_CODES) {
    if (!editor.show_conflicts) {
      d.Sprite(ODD_TERRAIN_QUIET);
      return;
    }
    d.Sprite(ODD_TERRAIN_MARKER);
    if (editor.debug_view && e == 0) d.Hex(t, GRID_LINE_COLOUR);
    return;
  }
  // A conflict marker replaces the terrain picture, and the first rule that applies wins. Terrain
  // 7 with element 0x04 passes, with 0x05 it is marked.
  if (editor.show_conflicts) {
    if (t >= 7 && t <= 10 && !SuitsSlope(t, e)) {
      d.Sprite(TERRAIN_CONFLICT_MARKER);
      return;
    }
    if (t >= 11 && e != 0) {
      d.Sprite(TERRAIN_CONFLICT_MARKER);
      return;
    }
    if (t >= 1 && t <= 5 && (d.Tile(e).width > 1 || d.Tile(e).height > 1) &&
        !(e >= 0x69 && e <= 0x6C)) {
      d.Sprite(WATER_MARKER);
      return;
    }
  }
  const TerrainInfo& info = d.scene.catalog->terrains[t];
  d.Sprite(info.sprite_column + 2, info.sprite_row + 1);
  DrawShore(d, t);
}

// The codes are some of those SuitsSlope accepts for the same terrain: 0x04 gets an overlay on
// terrain 7 but none on terrain 8.
void DrawSlopeOverlay(const CellDrawing& d, std::uint8_t t, std::uint8_t e) {
  if ((t == 7 || t == 9) && (e == 0x04 || e == 0x0E || e == 0x18)) d.Sprite(SLOPE_OVERLAY_NORTH_SOUTH);
  if ((t == 8 || t == 10) && (e == 0x05 || e == 0x0F || e == 0x19)) d.Sprite(SLOPE_OVERLAY_WEST_EAST);
}

// Pieces that join into chains pick their picture by their like neighbours.
void DrawChainPiece(const CellDrawing& d, std::uint8_t e) {
  const bool vertical = e == VERTICAL_CHAIN;
  // The bounds are tested before At is called, so a chain at the grid's edge simply has no
  // neighbour there.
  const bool before = vertical ? d.y > 1 && d.Grid().At(d.x, d.y - 1).track == e
                               : d.x > 1 && d.Grid().At(d.x - 1, d.y).track == e;
  const bool after = vertical ? d.y < GRID_SIZE && d.Grid().At(d.x, d.y + 1).track == e
                              : d.x < GRID_SIZE && d.Grid().At(d.x + 1, d.y).track == e;
  const int row = vertical ? 17 : 16;
  // Of three like pieces in a line the first has only `after`, the middle one both and the last
  // only `before`, which gives columns 7, 8 and 9.
  if (before && after)
    d.Sprite(8, row);
  else if (before)
    d.Sprite(9, row);
  else if (after)
    d.Sprite(7, row);
  else
    d.Sprite(d.Tile(e).sprite_column, d.Tile(e).sprite_row);
}

// A cell that holds an element where a larger neighbour's part belongs.
bool OverlapsNeighbour(const CellDrawing& d) {
  const TrackGrid& grid = d.Grid();
  // Cell (4, 7) looks at (3, 7) for width 2, at (4, 6) for height 2 and at (3, 6) for both.
  if (d.x > 1 && d.Wide(grid.At(d.x - 1, d.y).track)) return true;
  if (d.y > 1 && d.High(grid.At(d.x, d.y - 1).track)) return true;
  if (d.x > 1 && d.y > 1) {
    const std::uint8_t diagonal = grid.At(d.x - 1, d.y - 1).track;
    if (d.Wide(diagonal) && d.High(diagonal)) return true;
  }
  return false;
}

// A filler stands for a part of a larger element anchored to its left, above it or both, and finds
// its picture by stepping back to that owner. The debug pictures show only the filler's kind,
// without looking for an owner.
void DrawFiller(const CellDrawing& d, std::uint8_t e) {
  const EditorState& editor = *d.scene.editor;
  if (editor.debug_view) {
    d.Sprite(e == FILLER_SIDE ? DEBUG_FILLER_SIDE : e == FILLER_BOTTOM ? DEBUG_FILLER_BOTTOM : DEBUG_FILLER_CORNER);
    return;
  }
  const int dx = e == FILLER_BOTTOM ? 0 : 1;
  const int dy = e == FILLER_SIDE ? 0 : 1;
  // The owner's cell must lie in the grid before it is read, and its element must reach this far:
  // a side filler at (5, 3) needs a two-wide element at (4, 3).
  bool owned = d.x - dx >= 1 && d.y - dy >= 1;
  std::uint8_t owner = 0;
  if (owned) {
    owner = d.Grid().At(d.x - dx, d.y - dy).track;
    owned = (dx == 0 || d.Wide(owner)) && (dy == 0 || d.High(owner));
  }
  if (!owned) {
    if (editor.show_conflicts) d.Sprite(UNKNOWN_ELEMENT_MARKER);
    return;
  }
  // The same offset picks the part of the owner's picture: a corner filler takes one column right
  // and one row down.
  d.Sprite(d.Tile(owner).sprite_column + dx, d.Tile(owner).sprite_row + dy);
}

void DrawElement(const CellDrawing& d, std::uint8_t e) {
  const EditorState& editor = *d.scene.editor;
  // The next test has no upper limit, so fillers have to be taken out first.
  if (e >= FILLER_CORNER) {
    DrawFiller(d, e);
    return;
  }
  if (e >= FIRST_UNKNOWN_ELEMENT) {
    if (!editor.show_conflicts) return;
    if (editor.debug_view)
      d.Hex(e, UNKNOWN_CODE_INK);
    else
      d.Sprite(UNKNOWN_ELEMENT_MARKER);
    return;
  }
  if (e == VERTICAL_CHAIN || e == HORIZONTAL_CHAIN) {
    DrawChainPiece(d, e);
  } else {
    const TileInfo& tile = d.Tile(e);
    if (editor.debug_view && (d.Wide(e) || d.High(e)))
      d.Sprite(tile.debug_sprite_column, tile.debug_sprite_row);
    else
      d.Sprite(tile.sprite_column, tile.sprite_row);
  }
  // Code 0 gets this far as well, so an empty cell just right of a two-wide element is framed too.
  if (editor.show_conflicts && OverlapsNeighbour(d))
    DrawBox(d.scene.target, d.px, d.py, d.px + CELL_SIZE - 1, d.py + CELL_SIZE - 1, OVERLAP_FRAME_COLOUR);
}

// Coloured regions get an outline: an edge is drawn where the neighbour's
// border word differs (outside the grid counts as uncoloured).
void DrawRegionBorder(const CellDrawing& d, Colour border) {
  // The caller passes a non-zero border, so the 0 that stands for the outside always differs and
  // closes the region at the grid's right and bottom edges. Where two regions touch, each draws a
  // strip inside its own cells.
  const TrackGrid& grid = d.Grid();
  const int last = CELL_SIZE - 1;
  Image* target = d.scene.target;
  if (grid.At(d.x, d.y - 1).border_colour != border)
    FillBox(target, d.px, d.py, d.px + last, d.py + BORDER_STRIP - 1, border);
  if ((d.y < GRID_SIZE ? grid.At(d.x, d.y + 1).border_colour : 0) != border)
    FillBox(target, d.px, d.py + last - BORDER_STRIP + 1, d.px + last, d.py + last, border);
  if (grid.At(d.x - 1, d.y).border_colour != border)
    FillBox(target, d.px, d.py, d.px + BORDER_STRIP - 1, d.py + last, border);
  if ((d.x < GRID_SIZE ? grid.At(d.x + 1, d.y).border_colour : 0) != border)
    FillBox(target, d.px + last - BORDER_STRIP + 1, d.py, d.px + last, d.py + last, border);
}

}  // namespace

namespace {

// The layers under the grid lines: terrain and colouring.
void DrawGround(const CellDrawing& d, const TrackCell& cell) {
  const int last = CELL_SIZE - 1;
  DrawTerrain(d, cell.terrain, cell.track);
  if (cell.background_colour != 0)
    FillBox(d.scene.target, d.px, d.py, d.px + last, d.py + last, cell.background_colour);
}

// The layers over the grid lines: slope overlay, element, region borders,
// selection, highlight and the fault mark.
void DrawCover(const CellDrawing& d, const TrackCell& cell, bool highlight) {
  const GridScene& scene = d.scene;
  const EditorState& editor = *scene.editor;
  DrawSlopeOverlay(d, cell.terrain, cell.track);
  DrawElement(d, cell.track);
  if (cell.border_colour != 0) DrawRegionBorder(d, cell.border_colour);
  if (scene.selection != nullptr && scene.selection->Exists() && InSelection(*scene.selection, d.x, d.y))
    d.Sprite(editor.low_colour ? TINT_LOW_COLOUR : TINT);
  if (highlight) d.Sprite(TINT);
  // Inside the keyboard cursor's frame, so that both show on one cell.
  const int last = CELL_SIZE - 1;
  if (scene.fault_mark == Cell{d.x, d.y}) {
    DrawBox(scene.target, d.px + 2, d.py + 2, d.px + last - 2, d.py + last - 2, FAULT_MARK_COLOUR);
    DrawBox(scene.target, d.px + 3, d.py + 3, d.px + last - 3, d.py + last - 3, FAULT_MARK_COLOUR);
  }
}

CellDrawing CellAt(const GridScene& scene, int x, int y) {
  return CellDrawing{scene, x, y, CellPixelX(scene, x), CellPixelY(scene, y)};
}

}  // namespace

void DrawCell(const GridScene& scene, int x, int y, bool highlight) {
  if (!InGrid(x, y)) return;
  const CellDrawing d = CellAt(scene, x, y);
  const TrackCell& cell = scene.grid->At(x, y);
  const int last = CELL_SIZE - 1;
  DrawGround(d, cell);
  if (scene.editor->show_grid) {
    DrawLine(scene.target, d.px + last, d.py, d.px, d.py, GRID_LINE_COLOUR);
    DrawLine(scene.target, d.px, d.py, d.px, d.py + last, GRID_LINE_COLOUR);
  }
  DrawCover(d, cell, highlight);
}

// Row of cells by row of cells, layer by layer, the grid lines of a row in two
// calls: every cell draws inside its own 22 x 22 pixels only, so each
// pixel gets the same drawing, in the same order, as from DrawCell, and the
// row being drawn stays in the cache for all its layers.
void DrawGrid(const GridScene& scene) {
  DrawBox(scene.target, scene.origin_x, scene.origin_y, scene.origin_x + GRID_PIXELS,
          scene.origin_y + GRID_PIXELS, scene.editor->show_grid ? GRID_LINE_COLOUR : SCREEN_BACKGROUND);
  const int last = CELL_SIZE - 1;
  for (int y = 1; y <= GRID_SIZE; ++y) {
    for (int x = 1; x <= GRID_SIZE; ++x) DrawGround(CellAt(scene, x, y), scene.grid->At(x, y));
    if (scene.editor->show_grid) {
      const int top = CellPixelY(scene, y);
      FillBox(scene.target, scene.origin_x, top, scene.origin_x + GRID_PIXELS - 1, top, GRID_LINE_COLOUR);
      DrawUprightLines(scene.target, scene.origin_x, CELL_SIZE, GRID_SIZE, top, top + last, GRID_LINE_COLOUR);
    }
    for (int x = 1; x <= GRID_SIZE; ++x) DrawCover(CellAt(scene, x, y), scene.grid->At(x, y), false);
  }
}

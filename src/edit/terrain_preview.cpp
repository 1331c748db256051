/*
 * Paints terrain codes as small squares. LookOf maps a code to one colour or a diagonal pair,
 * TerrainPreviewPixel picks the colour for one pixel, and DrawTerrainPreview repeats that over the
 * grid. The result depends on the terrain codes alone.
 */
#include "edit/terrain_preview.h"

#include "platform/screen.h"

namespace {

constexpr Colour GRASS = 0xFF006400;
constexpr Colour WATER = 0xFF000064;
constexpr Colour UNKNOWN = 0xFF640000;

// Each name gives the two corners the dividing line joins, not the sides it separates.
enum class Split { None, NorthWestSouthEast, SouthWestNorthEast };

struct PreviewLook {
  Split split = Split::None;
  Colour a = UNKNOWN;  // the plain colour; south-west or north-west of a split
  Colour b = UNKNOWN;  // north-east or south-east of a split
};

PreviewLook LookOf(std::uint8_t terrain) {
  constexpr Split NWSE = Split::NorthWestSouthEast, SWNE = Split::SouthWestNorthEast;
  switch (terrain) {
    case 0: return {Split::None, GRASS, GRASS};
    case 1: return {Split::None, WATER, WATER};
    // Water fills the south-west half: pixel (0, 3) is water, (3, 0) is grass.
    case 2: return {NWSE, WATER, GRASS};
    case 3: return {SWNE, GRASS, WATER};
    case 4: return {NWSE, GRASS, WATER};
    case 5: return {SWNE, WATER, GRASS};
    case 6: return {Split::None, 0xFF00C800, 0xFF00C800};
    case 7:
    case 10: return {Split::None, 0xFF00A000, 0xFF00A000};
    case 8:
    case 9: return {Split::None, 0xFF00F000, 0xFF00F000};
    case 11: return {SWNE, 0xFF00C800, GRASS};
    case 12: return {NWSE, 0xFF32FF32, GRASS};
    case 13: return {SWNE, GRASS, 0xFF00C800};
    case 14: return {NWSE, GRASS, 0xFF008200};
    case 15: return {SWNE, 0xFF00C800, 0xFF00DC00};
    case 16: return {NWSE, 0xFF00C800, 0xFF32FF32};
    case 17: return {SWNE, 0xFF00DC00, 0xFF00C800};
    case 18: return {NWSE, 0xFF008200, 0xFF00C800};
    // The member defaults give an unsplit square in UNKNOWN.
    default: return {};
  }
}

}  // namespace

Colour TerrainPreviewPixel(std::uint8_t terrain, int px, int py) {
  const PreviewLook look = LookOf(terrain);
  constexpr int LAST = PREVIEW_CELL_SIZE - 1;
  // The diagonal itself goes with the first colour.
  switch (look.split) {
    case Split::None: return look.a;
    // py grows southward, so py >= px is the south-west half; with the diagonal it takes 10 of the
    // 16 pixels.
    case Split::NorthWestSouthEast: return py >= px ? look.a : look.b;
    // Here the first colour is the north-west half: (1, 2) sums to 3 and gets a, (2, 2) gets b.
    case Split::SouthWestNorthEast: return px + py <= LAST ? look.a : look.b;
  }
  return look.a;
}

void DrawTerrainPreview(const TrackGrid& grid, Image* target, int x, int y) {
  for (int cy = 1; cy <= GRID_SIZE; ++cy)
    for (int cx = 1; cx <= GRID_SIZE; ++cx) {
      const std::uint8_t terrain = grid.At(cx, cy).terrain;
      // Cells count from 1, hence the subtraction: column 30 starts at x + 116.
      const int left = x + PREVIEW_CELL_SIZE * (cx - 1), top = y + PREVIEW_CELL_SIZE * (cy - 1);
      for (int py = 0; py < PREVIEW_CELL_SIZE; ++py)
        for (int px = 0; px < PREVIEW_CELL_SIZE; ++px)
          SetPixel(target, left + px, top + py, TerrainPreviewPixel(terrain, px, py));
    }
}

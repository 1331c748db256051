// Terrain pictures: grass, water, coast halves, and the mountain pieces lit
// from the north-west, so faces towards the north or west are light and faces
// towards the south or east dark, and the mountain's shape reads.
#include <algorithm>
#include <cmath>

#include "art.h"

namespace {

using namespace colours;

// Raised corners of the terrain codes: north-west, north-east, south-west, south-east.
struct Corners {
  int nw, ne, sw, se;
};
constexpr Corners CORNERS[19] = {
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 1, 1},
    {1, 1, 0, 0}, {1, 0, 1, 0}, {0, 0, 1, 1}, {0, 1, 0, 1}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1},
    {0, 1, 0, 0}, {1, 1, 1, 0}, {1, 0, 1, 1}, {0, 1, 1, 1}, {1, 1, 0, 1},
};

// A little stronger than the plain lit and shaded greens, so the slopes stand
// out against flat grass.
constexpr std::uint32_t LIT_FACE = 0xFF8ED478, SHADE_FACE = 0xFF2F6428;

std::uint32_t Mix(std::uint32_t a, std::uint32_t b, double u) {
  auto ch = [&](int s) {
    double x = (a >> s & 0xFF) + ((b >> s & 0xFF) - double(a >> s & 0xFF)) * u;
    return static_cast<std::uint32_t>(std::lround(x)) << s;
  };
  return 0xFF000000 | ch(16) | ch(8) | ch(0);
}

// A fixed speckle so grass is not a flat fill (the same in every cell, so
// neighbouring cells tile without seams).
bool Speck(int x, int y) { return ((x * 7 + y * 13) % 17 == 0) || ((x * 11 + y * 5) % 23 == 0); }

void Grass(cairo_t* cr, std::uint32_t base) {
  Crisp(cr);
  FillRect(cr, 0, 0, CELL, CELL, base);
  for (int y = 0; y < CELL; ++y)
    for (int x = 0; x < CELL; ++x)
      if (Speck(x, y)) FillRect(cr, x, y, 1, 1, Mix(base, 0xFF2E6A26, 0.35));
}

void Water(cairo_t* cr) {
  Crisp(cr);
  FillRect(cr, 0, 0, CELL, CELL, WATER);
  // Short ripples in a staggered pattern that tiles across cells.
  const int ripples[][2] = {{3, 4}, {13, 2}, {8, 9}, {17, 12}, {2, 15}, {11, 18}, {18, 20}};
  for (auto [x, y] : ripples) {
    FillRect(cr, x, y, 3, 1, RIPPLE);
    FillRect(cr, x - 1, y + 1, 1, 1, RIPPLE);
    FillRect(cr, x + 3, y + 1, 1, 1, RIPPLE);
  }
}

// Water in one diagonal half; the shore is a 2-px sand line on the diagonal.
void Coast(cairo_t* cr, int terrain) {
  Grass(cr, GRASS);
  cairo_save(cr);
  Smooth(cr);
  // 2 SW, 3 SE, 4 NE, 5 NW: the half that holds the water.
  const double pts[4][6] = {{0, 0, 22, 22, 0, 22}, {22, 0, 22, 22, 0, 22}, {0, 0, 22, 0, 22, 22}, {0, 0, 22, 0, 0, 22}};
  const double* p = pts[terrain - 2];
  cairo_move_to(cr, p[0], p[1]);
  cairo_line_to(cr, p[2], p[3]);
  cairo_line_to(cr, p[4], p[5]);
  cairo_close_path(cr);
  cairo_clip(cr);
  Water(cr);
  cairo_restore(cr);
  Smooth(cr);
  bool main_diagonal = terrain == 2 || terrain == 4;  // north-west to south-east
  SetColour(cr, SAND);
  cairo_set_line_width(cr, 2.5);
  if (main_diagonal) {
    cairo_move_to(cr, -1, -1);
    cairo_line_to(cr, 23, 23);
  } else {
    cairo_move_to(cr, 23, -1);
    cairo_line_to(cr, -1, 23);
  }
  cairo_stroke(cr);
}

// Heights interpolated across the cell; the light falls from the north-west.
void Mountain(cairo_t* cr, int terrain) {
  const Corners c = CORNERS[terrain];
  Crisp(cr);
  for (int y = 0; y < CELL; ++y) {
    for (int x = 0; x < CELL; ++x) {
      double u = (x + 0.5) / CELL, v = (y + 0.5) / CELL;
      // Slope of the bilinear surface, in cell heights per cell.
      double dx = (1 - v) * (c.ne - c.nw) + v * (c.se - c.sw);
      double dy = (1 - u) * (c.sw - c.nw) + u * (c.se - c.ne);
      double height = (1 - u) * (1 - v) * c.nw + u * (1 - v) * c.ne + (1 - u) * v * c.sw + u * v * c.se;
      // Facing north or west means the ground climbs towards the south or east.
      double light = std::clamp((dx + dy) / 1.0, -1.0, 1.0);
      std::uint32_t base = light >= 0 ? Mix(PLATEAU, LIT_FACE, light) : Mix(PLATEAU, SHADE_FACE, -light);
      if (Speck(x, y)) base = Mix(base, 0xFF2E6A26, 0.3);
      // The brow of the slope catches the light, its foot is dark.
      if (terrain != 6 && height > 0.93) base = Mix(base, 0xFFFFFFFF, 0.18);
      if (terrain != 6 && height < 0.05) base = Mix(base, 0xFF000000, 0.25);
      FillRect(cr, x, y, 1, 1, base);
    }
  }
}

}  // namespace

void DrawTerrain(cairo_t* cr, int terrain) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, CELL, CELL);
  cairo_clip(cr);
  if (terrain == 0) Grass(cr, GRASS);
  else if (terrain == 1) Water(cr);
  else if (terrain <= 5) Coast(cr, terrain);
  else Mountain(cr, terrain);
  cairo_restore(cr);
}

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

// The shape of a mountain cell at a point (u, v in 0..1 across the cell):
// its height (0 foot, 1 top), the direction the ground falls and a position
// across the fall line (for the hachures).
struct Relief {
  double height = 0;
  Pt downhill{0, 0};
  double across = 0;  // pixels
  double spacing = CELL / 5.0;  // pixels between hachures here
  bool face = false;  // on the slope, not on the flat ground beside it
};

Relief ReliefAt(const Corners& c, double u, double v) {
  Relief r;
  const int raised = c.nw + c.ne + c.sw + c.se;
  if (raised == 4) {
    r.height = 1;
    return r;
  }
  if (raised == 2) {
    // A straight face: the height falls linearly from the raised edge.
    if (c.nw && c.ne) r = {1 - v, {0, 1}, u * CELL};
    else if (c.sw && c.se) r = {v, {0, -1}, u * CELL};
    else if (c.nw && c.sw) r = {1 - u, {1, 0}, v * CELL};
    else r = {u, {-1, 0}, v * CELL};
    r.face = true;
    return r;
  }
  // Corners: contours are quarter circles about the one corner that differs,
  // raised for an outer corner, low for an inner one, so each edge of the
  // cell matches the straight face beside it.
  const bool outer = raised == 1;
  const int odd = outer ? 1 : 0;
  const double cx = (c.ne == odd || c.se == odd) ? 1 : 0, cy = (c.sw == odd || c.se == odd) ? 1 : 0;
  const double dx = u - cx, dy = v - cy, distance = std::hypot(dx, dy);
  const double height = outer ? 1 - distance : distance;
  r.face = height > 0 && height < 1;
  r.height = std::clamp(height, 0.0, 1.0);
  if (distance > 0) r.downhill = outer ? Pt{dx / distance, dy / distance} : Pt{-dx / distance, -dy / distance};
  r.across = std::atan2(std::fabs(dy), std::fabs(dx)) * CELL * 2 / M_PI;
  r.spacing = distance * CELL * M_PI / 2 / 5;
  return r;
}

// Slope colours at the brow (top) and the foot, for faces turned to the light
// (north-west) and away from it.  A lit face is lighter than the plateau from
// brow to foot and a face turned away no lighter than the grass, so a slope
// never shares the plateau's mean colour, whichever way it faces.
constexpr std::uint32_t LIT_BROW = 0xFFC4EC9E, LIT_FOOT = 0xFF96D27A;
constexpr std::uint32_t SHADED_BROW = 0xFF56944A, SHADED_FOOT = 0xFF22461E;
constexpr int BANDS = 6;  // a stepped gradient reads crisper than a smooth one at 1x

// How much of the light a face takes (0..1) from the cosine between its fall
// line and the way to the light: a face seen edge-on to the light is still in
// shade, and the light comes on quickly as the face turns towards it, so a
// corner that turns from the light to the shade reads as mostly shaded with a
// lit flank, not as one middle tone the plateau also has.
double LightTaken(double towards_light) {
  constexpr double DARK_UNTIL = 0.3, FULL_FROM = 0.7, EDGE_ON = 0.2;
  if (towards_light >= FULL_FROM) return 1;
  if (towards_light >= DARK_UNTIL) return EDGE_ON + (1 - EDGE_ON) * (towards_light - DARK_UNTIL) / (FULL_FROM - DARK_UNTIL);
  return EDGE_ON * (towards_light + 1) / (DARK_UNTIL + 1);
}

// Hachures: ticks hanging from the brow down the fall line, five to a cell so
// neighbouring faces tile, long and short by turns.  Where the ticks of a
// corner crowd together near its centre they stop.
bool OnHachure(const Relief& r, double spacing) {
  if (spacing < 2.5) return false;
  double k = (r.across - 2) / (CELL / 5.0);
  double nearest = std::round(k);
  if (std::fabs(k - nearest) * spacing >= 0.5) return false;
  double length = static_cast<int>(nearest) % 2 == 0 ? 0.55 : 0.3;
  return r.height > 1 - length && r.height < 0.97;
}

void Mountain(cairo_t* cr, int terrain) {
  const Corners c = CORNERS[terrain];
  const Pt towards_light{-M_SQRT1_2, -M_SQRT1_2};
  Crisp(cr);
  for (int y = 0; y < CELL; ++y) {
    for (int x = 0; x < CELL; ++x) {
      const Relief r = ReliefAt(c, (x + 0.5) / CELL, (y + 0.5) / CELL);
      std::uint32_t colour;
      if (!r.face) {
        colour = r.height > 0.5 ? PLATEAU : GRASS;
        if (Speck(x, y)) colour = Mix(colour, 0xFF2E6A26, 0.3);
      } else {
        const double lit = LightTaken(r.downhill.x * towards_light.x + r.downhill.y * towards_light.y);
        const double step = std::min(std::floor(r.height * BANDS), BANDS - 1.0) / (BANDS - 1);
        const std::uint32_t brow = Mix(SHADED_BROW, LIT_BROW, lit), foot = Mix(SHADED_FOOT, LIT_FOOT, lit);
        colour = Mix(foot, brow, step);
        if (OnHachure(r, r.spacing)) colour = Mix(colour, 0xFF183A14, 0.4);
      }
      FillRect(cr, x, y, 1, 1, colour);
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

/*
 * Turns the sides and openings of a piece into pixel points and directions, and wraps the cairo
 * calls for plain shapes in one colour. The drawing helpers leave their colour, and the stroking
 * ones their line width, set on the context. Crisp and Smooth likewise last until changed or
 * restored.
 */
#include "art.h"

#include <cmath>

int SideFromLetter(char c) {
  switch (c) {
    case 'N': return SIDE_N;
    case 'E': return SIDE_E;
    case 'S': return SIDE_S;
    case 'W': return SIDE_W;
    default: return SIDE_NONE;
  }
}

// Needs a real side: SIDE_NONE would come out as 1, east.
int Opposite(int side) { return (side + 2) % 4; }

Pt Inward(int side) {
  switch (side) {
    case SIDE_N: return {0, 1};
    case SIDE_E: return {-1, 0};
    case SIDE_S: return {0, -1};
    default: return {1, 0};
  }
}

// Travel north (0, -1) gives (1, 0), east.
Pt RightOf(Pt t) { return {-t.y, t.x}; }

Pt OpeningPoint(const Opening& o, int w, int h) {
  // With offset 1 the point lies at 11 + 22 = 33 pixels along the side.
  const double W = CELL * w, H = CELL * h, along = CELL / 2.0 + CELL * o.offset;
  switch (o.side) {
    case SIDE_N: return {along, 0};
    case SIDE_S: return {along, H};
    case SIDE_E: return {W, along};
    default: return {0, along};
  }
}

void SetColour(cairo_t* cr, std::uint32_t c) {
  cairo_set_source_rgba(cr, (c >> 16 & 0xFF) / 255.0, (c >> 8 & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                        (c >> 24) / 255.0);
}

void FillRect(cairo_t* cr, double x, double y, double w, double h, std::uint32_t c) {
  SetColour(cr, c);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

void OutlineRect(cairo_t* cr, int x, int y, int w, int h, std::uint32_t c) {
  SetColour(cr, c);
  cairo_set_line_width(cr, 1);
  // The half pixel centres the line on whole pixels.
  cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
  cairo_stroke(cr);
}

void StrokeSegment(cairo_t* cr, double x1, double y1, double x2, double y2, double width, std::uint32_t c) {
  SetColour(cr, c);
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_stroke(cr);
}

void Crisp(cairo_t* cr) { cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE); }
void Smooth(cairo_t* cr) { cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD); }

std::uint32_t Mix(std::uint32_t a, std::uint32_t b, double u) {
  auto channel = [&](int shift) {
    // Computed as double, since an unsigned difference would wrap when b is darker.
    double x = (a >> shift & 0xFF) + ((b >> shift & 0xFF) - double(a >> shift & 0xFF)) * u;
    return static_cast<std::uint32_t>(std::lround(x)) << shift;
  };
  return 0xFF000000 | channel(16) | channel(8) | channel(0);
}

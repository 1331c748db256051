#include "icon_art.h"

#include <algorithm>
#include <cmath>

#include "platform/builtin_font.h"

namespace {

using namespace colours;

// Menu pictograms: a light stroke in a dark rim 2 pixels wide, so they read
// on the panel (by the stroke) and on the bright hovered square (by the rim).
constexpr std::uint32_t STROKE = 0xFFD8D8E8, RIM = 0xFF14141E;
constexpr std::uint32_t DIM = 0xFF6A6A80, BRIGHT = 0xFFF0F0FF, PRESSED_BACK = 0xFFD0D0E0, PRESSED_INK = 0xFF1E1E32;

struct Pen {
  cairo_t* cr;
  double width;
  double halo = 0;  // extra width all round: the dark rim pass of a pictogram
  void Colour(std::uint32_t c) const { SetColour(cr, c); }
  void Line(double x1, double y1, double x2, double y2) const {
    // The rim runs on past both ends, so it closes round them.
    double length = std::hypot(x2 - x1, y2 - y1), grow = length > 0 ? halo / 2 / length : 0;
    double dx = (x2 - x1) * grow, dy = (y2 - y1) * grow;
    cairo_move_to(cr, x1 - dx, y1 - dy);
    cairo_line_to(cr, x2 + dx, y2 + dy);
    cairo_set_line_width(cr, width + halo);
    cairo_stroke(cr);
  }
  // A line in short dashes: the mirror axis of the flip pictograms.  Its
  // rim is solid, so the dashes show on the hovered square too.
  void DashedLine(double x1, double y1, double x2, double y2) const {
    Dashes(2, 2);
    Line(x1, y1, x2, y2);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  void Dashes(double on, double off) const {
    const double dashes[] = {on, off};
    if (halo <= 0) cairo_set_dash(cr, dashes, 2, 0);
  }
  void Dot(double x, double y, double r) const {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r + halo / 2, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  void Box(double x, double y, double w, double h) const {
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_line_width(cr, width + halo);
    cairo_stroke(cr);
  }
  void Circle(double x, double y, double r) const {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_set_line_width(cr, width + halo);
    cairo_stroke(cr);
  }
  void Arc(double x, double y, double r, double a1, double a2) const {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, a1, a2);
    cairo_set_line_width(cr, width + halo);
    cairo_stroke(cr);
  }
  void Poly(std::initializer_list<Pt> pts, bool fill) const {
    bool first = true;
    for (Pt p : pts) {
      if (first) cairo_move_to(cr, p.x, p.y);
      else cairo_line_to(cr, p.x, p.y);
      first = false;
    }
    cairo_close_path(cr);
    cairo_set_line_width(cr, fill ? halo : width + halo);
    if (fill && halo > 0) cairo_fill_preserve(cr);
    if (fill && halo <= 0) cairo_fill(cr);
    else cairo_stroke(cr);
  }
};

void ArrowHead(const Pen& pen, Pt tip, Pt dir, double size) {
  Pt n = RightOf(dir);
  pen.Poly({tip, tip - dir * size + n * (size * 0.7), tip - dir * size - n * (size * 0.7)}, true);
}

// The twenty menu pictograms on a 44-pixel square, light strokes; with a
// halo, the same shapes wider in the given colour (a dark rim keeps them
// legible on the bright square of the hovered button).
void MenuPictogram(cairo_t* cr, int item, std::uint32_t colour, double halo) {
  Pen p{cr, 2, halo};
  p.Colour(colour);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Smooth(cr);
  switch (item) {
    case 0:  // new: a page with a folded corner and a plus
      p.Poly({{12, 8}, {27, 8}, {33, 14}, {33, 36}, {12, 36}}, false);
      p.Line(27, 8, 27, 14);
      p.Line(27, 14, 33, 14);
      p.Line(22.5, 19, 22.5, 31);
      p.Line(16.5, 25, 28.5, 25);
      break;
    case 1:  // save: a floppy disk
      p.Poly({{10, 9}, {31, 9}, {35, 13}, {35, 35}, {10, 35}}, false);
      p.Box(15, 9, 13, 9);
      p.Box(14, 24, 17, 11);
      p.Line(23, 12, 23, 15);
      break;
    case 2:  // load: an open folder with an arrow out of it
      p.Poly({{8, 14}, {17, 14}, {20, 17}, {35, 17}, {35, 34}, {8, 34}}, false);
      p.Line(22, 31, 22, 7);
      ArrowHead(p, {22, 5}, {0, -1}, 5);
      break;
    case 3:  // exit: a door and an arrow leaving through it
      p.Poly({{10, 8}, {24, 8}, {24, 36}, {10, 36}}, false);
      p.Line(19, 22, 21, 22);
      p.Line(24, 22, 34, 22);
      ArrowHead(p, {37, 22}, {1, 0}, 5);
      break;
    case 4: {  // select: a dashed frame and a pointer
      p.Dashes(3, 2);
      p.Box(8, 8, 24, 20);
      cairo_set_dash(cr, nullptr, 0, 0);
      p.Poly({{24, 20}, {24, 37}, {28, 33}, {31, 39}, {34, 37.5}, {31, 32}, {36, 31}}, true);
      break;
    }
    case 5:  // copy: two pages
      p.Box(10, 8, 16, 20);
      p.Box(18, 16, 16, 20);
      break;
    case 6:  // cut: scissors
      p.Circle(14, 31, 4.5);
      p.Circle(30, 31, 4.5);
      p.Line(17, 27.5, 30, 8);
      p.Line(27, 27.5, 14, 8);
      break;
    case 7:  // paste: a clipboard with a page
      p.Box(11, 10, 22, 27);
      p.Box(17, 7, 10, 6);
      p.Line(16, 20, 28, 20);
      p.Line(16, 25, 28, 25);
      p.Line(16, 30, 24, 30);
      break;
    case 8:  // flip horizontally: two shapes mirrored about a vertical axis
      p.Poly({{19, 12}, {19, 32}, {7, 32}}, false);
      p.Poly({{25, 12}, {25, 32}, {37, 32}}, true);
      p.DashedLine(22, 6, 22, 38);
      break;
    case 9:  // flip vertically
      p.Poly({{12, 19}, {32, 19}, {32, 7}}, false);
      p.Poly({{12, 25}, {32, 25}, {32, 37}}, true);
      p.DashedLine(6, 22, 38, 22);
      break;
    case 10:  // rotate clockwise
      p.Arc(22, 23, 11, -M_PI * 0.9, M_PI * 0.55);
      ArrowHead(p, {33.5, 23 - 1}, {0.2, 1}, 6);
      p.Box(18, 19, 8, 8);
      break;
    case 11:  // rotate counter-clockwise
      p.Arc(22, 23, 11, M_PI * 0.45, M_PI * 1.9);
      ArrowHead(p, {10.5, 23 - 1}, {-0.2, 1}, 6);
      p.Box(18, 19, 8, 8);
      break;
    case 12:  // information
      p.Circle(22, 22, 14);
      p.width = 3;
      p.Line(22, 19, 22, 31);
      p.Dot(22, 14, 2);
      break;
    case 13:  // undo: an arrow bending back to the left
      p.Arc(24, 24, 9, -M_PI / 2, M_PI / 2);
      p.Line(24, 33, 15, 33);
      p.Line(24, 15, 14, 15);
      ArrowHead(p, {8, 15}, {-1, 0}, 6);
      break;
    case 14:  // redo
      p.Arc(20, 24, 9, M_PI / 2, 3 * M_PI / 2);
      p.Line(20, 33, 29, 33);
      p.Line(20, 15, 30, 15);
      ArrowHead(p, {36, 15}, {1, 0}, 6);
      break;
    case 15:  // help (also the picture of typing a code): a question mark
      p.Circle(22, 22, 15);
      p.width = 3;
      p.Arc(22, 17, 5, M_PI, M_PI * 2.35);
      p.Line(24.5, 21.5, 22, 24);
      p.Line(22, 24, 22, 27);
      p.Dot(22, 31.5, 1.8);
      break;
    case 16:  // scenery: a tree and a house
      p.Poly({{14, 6}, {22, 22}, {6, 22}}, false);
      p.Poly({{14, 14}, {24, 32}, {4, 32}}, false);
      p.Line(14, 32, 14, 38);
      p.Poly({{26, 26}, {32, 20}, {38, 26}, {38, 37}, {26, 37}}, false);
      break;
    case 17:  // analysis: a route checked with a magnifier
      p.Poly({{8, 34}, {8, 16}, {18, 16}, {18, 26}}, false);
      p.Circle(26, 26, 7);
      p.width = 3.5;
      p.Line(31, 31, 37, 37);
      break;
    case 18:  // tournaments: a cup
      p.Poly({{13, 8}, {31, 8}, {29, 22}, {22, 26}, {15, 22}}, false);
      p.Arc(13, 14, 5, M_PI / 2, 3 * M_PI / 2);
      p.Arc(31, 14, 5, -M_PI / 2, M_PI / 2);
      p.Line(22, 26, 22, 32);
      p.Box(15, 32, 14, 4);
      break;
    case 19: {  // settings: a gear
      for (int k = 0; k < 8; ++k) {
        double a = M_PI * k / 4;
        p.width = 4.5;
        p.Line(22 + std::cos(a) * 10, 22 + std::sin(a) * 10, 22 + std::cos(a) * 15, 22 + std::sin(a) * 15);
      }
      p.width = 2.5;
      p.Circle(22, 22, 10);
      p.Circle(22, 22, 4);
      break;
    }
  }
}

// The nine option icons on a 22-pixel square: clipboard, conflicts shown,
// conflicts allowed, debug view, grid, paste track, paste terrain, colouring,
// track-shot.
void StatusPictogram(cairo_t* cr, int icon, std::uint32_t ink, std::uint32_t accent) {
  Pen p{cr, 1.5};
  p.Colour(ink);
  Smooth(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  switch (icon) {
    case 0:
      p.Box(5.5, 5.5, 11, 13);
      p.Box(8.5, 3.5, 5, 3);
      p.Colour(accent);
      cairo_rectangle(cr, 8, 10, 6, 5);
      cairo_fill(cr);
      break;
    case 1:
      p.Poly({{11, 3.5}, {19, 18}, {3, 18}}, false);
      p.Colour(accent);
      cairo_rectangle(cr, 10, 8, 2, 5);
      cairo_rectangle(cr, 10, 14.5, 2, 2);
      cairo_fill(cr);
      break;
    case 2:
      p.Box(3.5, 3.5, 10, 10);
      p.Colour(accent);
      p.Box(8.5, 8.5, 10, 10);
      break;
    case 3:
      p.Colour(ink);
      DrawGlyphText(cr, "0x", 3, 3, 1, ink);
      p.Colour(accent);
      p.Box(2.5, 2.5, 17, 17);
      break;
    case 4:
      for (double v : {4.5, 11.0, 17.5}) {
        p.Line(v, 3, v, 19);
        p.Line(3, v, 19, v);
      }
      p.Colour(accent);
      cairo_rectangle(cr, 12, 12, 5, 5);
      cairo_fill(cr);
      break;
    case 5:
      p.Box(3.5, 3.5, 15, 15);
      p.Colour(accent);
      cairo_rectangle(cr, 8, 3, 6, 16);
      cairo_fill(cr);
      p.Colour(ink);
      p.Line(11, 5, 11, 8);
      p.Line(11, 11, 11, 14);
      break;
    case 6:
      p.Box(3.5, 3.5, 15, 15);
      p.Colour(accent);
      p.Poly({{5, 17}, {11, 7}, {14, 12}, {16, 10}, {18, 17}}, true);
      break;
    case 7:
      p.Line(5, 17, 13, 9);
      p.width = 3;
      p.Colour(accent);
      p.Line(13, 9, 17, 5);
      cairo_rectangle(cr, 3, 16, 4, 3);
      cairo_fill(cr);
      break;
    case 8:
      p.Box(3.5, 7.5, 15, 10);
      p.Box(8.5, 4.5, 5, 3);
      p.Colour(accent);
      p.Circle(11, 12.5, 3);
      break;
  }
}

std::uint32_t StatusAccent(int icon) {
  const std::uint32_t accents[] = {0xFF60D060, 0xFFF0C030, 0xFFF06060, 0xFF60C0F0, 0xFF60D060,
                                   0xFFC0C0C8, 0xFF60C060, 0xFFF0A030, 0xFF60C0F0};
  return accents[icon];
}

void Hatch(cairo_t* cr, std::uint32_t colour, double step, double width) {
  Smooth(cr);
  SetColour(cr, colour);
  cairo_set_line_width(cr, width);
  for (double d = -CELL; d < 2 * CELL; d += step) {
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d + CELL, CELL);
  }
  cairo_stroke(cr);
}

// Debug view of a filler cell: its code, and an arrow towards the cell of
// the piece it belongs to.
void DebugFiller(cairo_t* cr, Pt towards, const char* label) {
  Crisp(cr);
  FillRect(cr, 1, 1, 20, 20, 0x60101020);
  double d[] = {2, 2};
  cairo_set_dash(cr, d, 2, 0);
  OutlineRect(cr, 1, 1, 20, 20, 0xFF40E0E0);
  cairo_set_dash(cr, nullptr, 0, 0);
  DrawGlyphText(cr, label, 11 - 4.0 * std::string(label).size(), 6, 1, 0xFF40E0E0);
  Pen p{cr, 1.5};
  p.Colour(0xFFFFFFFF);
  Smooth(cr);
  Pt c{12, 6};
  Pt from = c - towards * 3, tip = c + towards * 4;
  p.Line(from.x, from.y, tip.x, tip.y);
  ArrowHead(p, tip + towards * 1.5, towards, 3.5);
}

}  // namespace

void DrawGlyph(cairo_t* cr, unsigned char code, double x, double y, double pixel, std::uint32_t colour) {
  const std::uint8_t* rows = BuiltInFontGlyph(code);
  SetColour(cr, colour);
  cairo_antialias_t aa = cairo_get_antialias(cr);
  Crisp(cr);
  for (int r = 0; r < 16; ++r)
    for (int c = 0; c < 8; ++c)
      if (rows[r] & (0x80 >> c)) cairo_rectangle(cr, x + c * pixel, y + r * pixel, pixel, pixel);
  cairo_fill(cr);
  cairo_set_antialias(cr, aa);
}

void DrawGlyphText(cairo_t* cr, const std::string& text, double x, double y, double pixel, std::uint32_t colour) {
  for (std::size_t i = 0; i < text.size(); ++i)
    DrawGlyph(cr, static_cast<unsigned char>(text[i]), x + 8 * pixel * i, y, pixel, colour);
}

void DrawMenuButton(cairo_t* cr, int item) {
  cairo_save(cr);
  // A faint plate so the buttons read as a block.
  Crisp(cr);
  OutlineRect(cr, 1, 1, 42, 42, 0x40A0A0C0);
  MenuPictogram(cr, item, RIM, 4);
  MenuPictogram(cr, item, STROKE, 0);
  cairo_restore(cr);
}

void DrawStatusIcon(cairo_t* cr, int icon, IconLook look) {
  cairo_save(cr);
  Crisp(cr);
  if (look == IconLook::Pressed) {
    FillRect(cr, 1, 1, 20, 20, PRESSED_BACK);
    StatusPictogram(cr, icon, PRESSED_INK, PRESSED_INK);
  } else if (look == IconLook::On) {
    OutlineRect(cr, 1, 1, 20, 20, 0xFF8080A0);
    StatusPictogram(cr, icon, BRIGHT, StatusAccent(icon));
  } else {
    StatusPictogram(cr, icon, DIM, DIM);
  }
  cairo_restore(cr);
}

void DrawTerrainTool(cairo_t* cr, bool water) {
  cairo_save(cr);
  Crisp(cr);
  FillRect(cr, 2, 2, 40, 40, 0xFF1E1E32);
  OutlineRect(cr, 2, 2, 40, 40, 0xFFD8D8E8);
  Smooth(cr);
  if (water) {
    // A wave and a drop: raise or lower the water level.
    cairo_move_to(cr, 22, 7);
    cairo_curve_to(cr, 30, 18, 31, 22, 31, 25);
    cairo_arc(cr, 22, 25, 9, 0, M_PI);
    cairo_curve_to(cr, 13, 22, 14, 18, 22, 7);
    SetColour(cr, WATER);
    cairo_fill_preserve(cr);
    SetColour(cr, 0xFFD8D8E8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    SetColour(cr, RIPPLE);
    cairo_set_line_width(cr, 1.5);
    cairo_arc(cr, 19, 26, 4, M_PI * 0.6, M_PI * 1.1);
    cairo_stroke(cr);
  } else {
    // A lit and a shaded mountain face: raise or lower the ground.
    cairo_move_to(cr, 6, 37);
    cairo_line_to(cr, 20, 10);
    cairo_line_to(cr, 20, 37);
    cairo_close_path(cr);
    SetColour(cr, LIT);
    cairo_fill(cr);
    cairo_move_to(cr, 20, 10);
    cairo_line_to(cr, 38, 37);
    cairo_line_to(cr, 20, 37);
    cairo_close_path(cr);
    SetColour(cr, SHADE);
    cairo_fill(cr);
    cairo_move_to(cr, 6, 37);
    cairo_line_to(cr, 20, 10);
    cairo_line_to(cr, 38, 37);
    SetColour(cr, 0xFFD8D8E8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void DrawPageTabs(cairo_t* cr) {
  cairo_save(cr);
  for (int page = 0; page < 12; ++page) {
    int x = page < 10 ? CELL * (page % 5) : 110;
    int y = page < 10 ? CELL * (page / 5) : (page == 10 ? 0 : CELL);
    Crisp(cr);
    OutlineRect(cr, x + 1, y + 1, 20, 20, 0xFF5A5A80);
    if (page < 10) {
      char digit = page == 9 ? '0' : static_cast<char>('1' + page);
      DrawGlyph(cr, digit, x + 7, y + 3, 1, 0xFF1E1E32);
      DrawGlyph(cr, digit, x + 7, y + 2, 1, 0xFFE6E6F0);
    } else {
      cairo_save(cr);
      cairo_translate(cr, x + 3, y + 3);
      cairo_rectangle(cr, 0, 0, 16, 16);
      cairo_clip(cr);
      cairo_scale(cr, 16.0 / CELL, 16.0 / CELL);
      if (page == 10) {
        DrawTerrain(cr, 17);
      } else {
        cairo_scale(cr, 0.5, 0.5);
        DrawTerrainTool(cr, false);
      }
      cairo_restore(cr);
    }
  }
  cairo_restore(cr);
}

void DrawMarker(cairo_t* cr, Marker marker) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, CELL, CELL);
  cairo_clip(cr);
  switch (marker) {
    case Marker::QuietTerrain:
      DrawTerrain(cr, 0);
      break;
    case Marker::OddTerrain:
      Crisp(cr);
      FillRect(cr, 0, 0, CELL, CELL, 0xFF6A506A);
      Hatch(cr, 0x60E040E0, 4, 1.5);
      break;
    case Marker::TerrainConflict:
      DrawTerrain(cr, 6);
      Hatch(cr, 0xA0E03030, 4, 1.6);
      break;
    case Marker::WaterConflict:
      DrawTerrain(cr, 1);
      Hatch(cr, 0xA03060E0, 4, 1.6);
      break;
    case Marker::UnknownCode: {
      Crisp(cr);
      double d[] = {2, 2};
      cairo_set_dash(cr, d, 2, 0);
      OutlineRect(cr, 1, 1, 20, 20, MAGENTA);
      cairo_set_dash(cr, nullptr, 0, 0);
      DrawGlyph(cr, '?', 8, 4, 1, 0xFF300830);
      DrawGlyph(cr, '?', 7, 3, 1, MAGENTA);
      break;
    }
    case Marker::SlopeNorthSouth:
    case Marker::SlopeWestEast: {
      // Rungs across a straight road on a slope: the road climbs here.
      bool ns = marker == Marker::SlopeNorthSouth;
      Crisp(cr);
      for (int k = 1; k < CELL; k += 4) {
        if (ns) {
          FillRect(cr, 6, k, 10, 1, 0x80000000);
          FillRect(cr, 6, k + 1, 10, 1, 0x30FFFFFF);
        } else {
          FillRect(cr, k, 6, 1, 10, 0x80000000);
          FillRect(cr, k + 1, 6, 1, 10, 0x30FFFFFF);
        }
      }
      break;
    }
    case Marker::Tint:
      Crisp(cr);
      FillRect(cr, 0, 0, CELL, CELL, 0x5A3070FF);
      break;
    case Marker::TintLowColour:
      Crisp(cr);
      for (int y = 0; y < CELL; ++y)
        for (int x = 0; x < CELL; ++x)
          if ((x + y) % 2 == 0) FillRect(cr, x, y, 1, 1, 0xFF3070FF);
      break;
    case Marker::DebugFillerCorner:
      DebugFiller(cr, {-0.7071, -0.7071}, "FD");
      break;
    case Marker::DebugFillerSouth:
      DebugFiller(cr, {0, -1}, "FE");
      break;
    case Marker::DebugFillerEast:
      DebugFiller(cr, {-1, 0}, "FF");
      break;
  }
  cairo_restore(cr);
}

void DrawPlymeIcon(cairo_t* cr, int size) {
  cairo_save(cr);
  cairo_scale(cr, size / 22.0, size / 22.0);
  Smooth(cr);
  // A grass tile with rounded corners...
  auto rounded = [&](double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
  };
  rounded(0.5, 0.5, 21, 21, 4);
  SetColour(cr, 0xFF3E9A48);
  cairo_fill_preserve(cr);
  SetColour(cr, 0xFF0E2A14);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  rounded(1.5, 1.5, 19, 19, 3);
  SetColour(cr, 0x5090E070);
  cairo_stroke(cr);
  // ...and on it a road in the shape of a P, with the start line on its stem.
  auto road = [&]() {
    cairo_move_to(cr, 7.5, 21);
    cairo_line_to(cr, 7.5, 5);
    cairo_line_to(cr, 12, 5);
    cairo_arc(cr, 12, 9.25, 4.25, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, 7.5, 13.5);
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  road();
  SetColour(cr, 0xFF141418);
  cairo_set_line_width(cr, 5.5);
  cairo_stroke(cr);
  road();
  SetColour(cr, 0xFF74747C);
  cairo_set_line_width(cr, 3.8);
  cairo_stroke(cr);
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < 2; ++k)
      FillRect(cr, 5.6 + 1.9 * k, 16 + 1.9 * row, 1.9, 1.9, (k + row) % 2 ? 0xFF141414 : 0xFFFFFFFF);
  cairo_restore(cr);
}

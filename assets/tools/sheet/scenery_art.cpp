// Scenery: small objects seen from above, with a dark outline and a soft
// shadow to the south-east.  Buildings are drawn with their front to the
// south and turned to face the side the element table names.
#include <algorithm>
#include <cmath>
#include <functional>

#include "art.h"

namespace {

using namespace colours;

// Draws an object twice: once as its shadow, once in colour.  `ink` returns
// the colour to use, or the shadow tone in the shadow pass.
using Ink = std::function<void(std::uint32_t)>;
using Shape = std::function<void(cairo_t*, const Ink&)>;

void Disc(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

void FillOutlined(cairo_t* cr, const Ink& ink, std::uint32_t fill, double line = 1) {
  ink(fill);
  cairo_fill_preserve(cr);
  ink(OUTLINE);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
}

// A light ring outside the dark outline of the current path, for dark
// objects that would vanish on a dark ground (water, the title bar).
void LightRim(cairo_t* cr, const Ink& ink, std::uint32_t colour) {
  ink(colour);
  cairo_set_line_width(cr, 2.6);
  cairo_stroke_preserve(cr);
}

void Rect(cairo_t* cr, double x, double y, double w, double h) { cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1); }

// A filled rectangle in one colour (or the shadow tone).
void Box(cairo_t* cr, const Ink& ink, std::uint32_t colour, double x, double y, double w, double h) {
  ink(colour);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

// The dark outline around a rectangle, at the current line width.
void Frame(cairo_t* cr, const Ink& ink, double x, double y, double w, double h) {
  ink(OUTLINE);
  Rect(cr, x, y, w, h);
  cairo_stroke(cr);
}

void Pine(cairo_t* cr, const Ink& ink) {
  Smooth(cr);
  // A star of needles seen from the top, two tiers.
  for (int tier = 0; tier < 2; ++tier) {
    double r1 = tier ? 5.5 : 9, r2 = tier ? 2.5 : 5;
    for (int k = 0; k < 16; ++k) {
      double a = M_PI * k / 8 + (tier ? M_PI / 16 : 0);
      double r = k % 2 ? r2 : r1;
      double x = 11 + std::cos(a) * r, y = 11 + std::sin(a) * r;
      if (k == 0) cairo_move_to(cr, x, y);
      else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    if (tier == 0) LightRim(cr, ink, 0xFF9CCC7C);
    FillOutlined(cr, ink, tier ? 0xFF2E8040 : 0xFF1C5A2C, 0.8);
  }
  Disc(cr, 11, 11, 1.2);
  ink(0xFFE8F0E8);
  cairo_fill(cr);
}

void Palm(cairo_t* cr, const Ink& ink) {
  Smooth(cr);
  for (int k = 0; k < 6; ++k) {
    cairo_save(cr);
    cairo_translate(cr, 11, 11);
    cairo_rotate(cr, M_PI * k / 3 + 0.3);
    cairo_scale(cr, 1, 0.38);
    cairo_arc(cr, 5.2, 0, 5.2, 0, 2 * M_PI);
    cairo_restore(cr);
    FillOutlined(cr, ink, k % 2 ? 0xFF48B048 : 0xFF3A9A3A, 0.8);
  }
  Disc(cr, 11, 11, 2);
  FillOutlined(cr, ink, 0xFF8A6234, 0.8);
}

void Cactus(cairo_t* cr, const Ink& ink) {
  Smooth(cr);
  auto capsule = [&](double x, double y, double w, double h) {
    double r = w / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + r, y + r, r, M_PI, 2 * M_PI);
    cairo_arc(cr, x + r, y + h - r, r, 0, M_PI);
    cairo_close_path(cr);
    FillOutlined(cr, ink, 0xFF4C9A3C, 0.9);
  };
  capsule(4, 7, 4, 9);
  capsule(14, 5, 4, 9);
  capsule(8.5, 2, 5, 18);
  // Arms join the stem.
  Crisp(cr);
  ink(0xFF4C9A3C);
  cairo_rectangle(cr, 7, 12, 2, 2);
  cairo_rectangle(cr, 13, 10, 2, 2);
  cairo_fill(cr);
  Box(cr, ink, 0xFF8AD070, 10, 4, 1, 14);
}

void TennisCourt(cairo_t* cr, const Ink& ink) {
  Crisp(cr);
  Box(cr, ink, 0xFFB4643C, 1, 2, 20, 18);
  Box(cr, ink, 0xFF3C78B4, 4, 4, 14, 14);
  ink(0xFFFFFFFF);
  cairo_set_line_width(cr, 1);
  Rect(cr, 4, 4, 14, 14);
  cairo_move_to(cr, 4, 11.5);
  cairo_line_to(cr, 18, 11.5);
  cairo_stroke(cr);
  cairo_move_to(cr, 11, 7.5);
  cairo_line_to(cr, 11, 15.5);
  cairo_stroke(cr);
  Frame(cr, ink, 1, 2, 20, 18);
  Box(cr, ink, 0xFF202020, 3, 11, 16, 1);
}

void GasStation(cairo_t* cr, const Ink& ink) {
  Crisp(cr);
  // Shop at the back, canopy over the pumps at the front (south).
  Box(cr, ink, 0xFFE8E0D0, 3, 2, 16, 6);
  Frame(cr, ink, 3, 2, 16, 6);
  Box(cr, ink, 0xFFF0F0F0, 2, 10, 18, 8);
  Box(cr, ink, 0xFFD83030, 2, 16, 18, 2);
  Frame(cr, ink, 2, 10, 18, 8);
  ink(0xFF303030);
  for (int x : {6, 10, 14}) {
    cairo_rectangle(cr, x, 12, 2, 2);
  }
  cairo_fill(cr);
  Box(cr, ink, 0xFFF0D000, 9, 4, 4, 2);
}

void Barn(cairo_t* cr, const Ink& ink) {
  Crisp(cr);
  // A gable roof, ridge north-south, the doors at the south end.
  Box(cr, ink, 0xFFB02A22, 4, 2, 14, 17);
  Box(cr, ink, 0xFF8A1E18, 11, 2, 7, 17);
  Frame(cr, ink, 4, 2, 14, 17);
  Box(cr, ink, 0xFFE8D8C0, 10, 2, 2, 17);
  // Doors with the white cross.
  Box(cr, ink, 0xFFF0F0F0, 7, 19, 8, 2);
  ink(0xFF8A1E18);
  cairo_rectangle(cr, 8, 19, 2, 1);
  cairo_rectangle(cr, 12, 19, 2, 1);
  cairo_fill(cr);
}

void Office(cairo_t* cr, const Ink& ink) {
  Crisp(cr);
  Box(cr, ink, 0xFF7C8CA8, 3, 3, 16, 16);
  Frame(cr, ink, 3, 3, 16, 16);
  // Roof plant and the lit entrance at the front.
  Box(cr, ink, 0xFF5C6A84, 7, 6, 8, 6);
  ink(0xFFA8B8D0);
  for (int x = 5; x < 18; x += 3) cairo_rectangle(cr, x, 14, 2, 2);
  cairo_fill(cr);
  Box(cr, ink, 0xFFF0D060, 9, 19, 4, 2);
}

void Windmill(cairo_t* cr, const Ink& ink) {
  Smooth(cr);
  Disc(cr, 11, 10, 5);
  FillOutlined(cr, ink, 0xFFD8C8A8);
  // Four sails across the front, like a cross seen from above.
  ink(OUTLINE);
  cairo_set_line_width(cr, 3.5);
  cairo_move_to(cr, 2, 17);
  cairo_line_to(cr, 20, 17);
  cairo_stroke(cr);
  ink(0xFFF4F4F4);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, 2.5, 17);
  cairo_line_to(cr, 19.5, 17);
  cairo_stroke(cr);
  Disc(cr, 11, 17, 2);
  FillOutlined(cr, ink, 0xFF7A5A3A, 0.8);
  Disc(cr, 11, 10, 2);
  ink(0xFF8A6A4A);
  cairo_fill(cr);
}

void Ship(cairo_t* cr, const Ink& ink) {
  Smooth(cr);
  // Hull with the bow to the south.
  cairo_move_to(cr, 7, 2);
  cairo_line_to(cr, 15, 2);
  cairo_line_to(cr, 15, 14);
  cairo_curve_to(cr, 15, 18, 12, 20.5, 11, 21);
  cairo_curve_to(cr, 10, 20.5, 7, 18, 7, 14);
  cairo_close_path(cr);
  LightRim(cr, ink, 0xFFD8E0EA);
  FillOutlined(cr, ink, 0xFF2E3440);
  Crisp(cr);
  Box(cr, ink, 0xFFF4F4F4, 8, 5, 6, 6);
  Box(cr, ink, 0xFFD03028, 10, 6, 2, 2);
  Box(cr, ink, 0xFFB0B8C0, 9, 12, 4, 3);
}

void Diner(cairo_t* cr, const Ink& ink) {
  Crisp(cr);
  Box(cr, ink, 0xFFE0E0E8, 2, 3, 18, 11);
  Box(cr, ink, 0xFF38A8A0, 2, 11, 18, 3);
  Frame(cr, ink, 2, 3, 18, 11);
  // The roof sign and the parking bays in front.
  Box(cr, ink, 0xFFE03C3C, 7, 5, 8, 4);
  Box(cr, ink, 0xFFFFF0A0, 10, 6, 2, 2);
  ink(0xFFF0F0F0);
  for (int x = 3; x <= 19; x += 4) cairo_rectangle(cr, x, 16, 1, 5);
  cairo_fill(cr);
}

double Turn(int dir) {
  switch (dir) {
    case SIDE_W: return M_PI / 2;
    case SIDE_N: return M_PI;
    case SIDE_E: return -M_PI / 2;
    default: return 0;
  }
}

}  // namespace

void DrawScenery(cairo_t* cr, const std::string& kind, int dir) {
  Shape shape;
  if (kind == "pine") shape = Pine;
  else if (kind == "palm") shape = Palm;
  else if (kind == "cactus") shape = Cactus;
  else if (kind == "tennisCourt") shape = TennisCourt;
  else if (kind == "gasStation") shape = GasStation;
  else if (kind == "barn") shape = Barn;
  else if (kind == "officeBuilding") shape = Office;
  else if (kind == "windmill") shape = Windmill;
  else if (kind == "ship") shape = Ship;
  else if (kind == "joe's") shape = Diner;
  else return;
  cairo_save(cr);
  cairo_translate(cr, 11, 11);
  cairo_rotate(cr, Turn(dir));
  cairo_translate(cr, -11, -11);
  // Shadows fall to the south-east whatever the turn.
  double a = -Turn(dir);
  double sx = 2 * std::cos(a) - 2 * std::sin(a), sy = 2 * std::sin(a) + 2 * std::cos(a);
  cairo_save(cr);
  cairo_translate(cr, std::round(sx), std::round(sy));
  cairo_push_group(cr);
  shape(cr, [&](std::uint32_t) { SetColour(cr, 0xFF000000); });
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, kind == "officeBuilding" ? 0.45 : 0.32);
  cairo_restore(cr);
  shape(cr, [&](std::uint32_t c) { SetColour(cr, c); });
  cairo_restore(cr);
}

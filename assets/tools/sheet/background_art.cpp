// The five horizons the game shows around a track, as little panoramas: the
// preview strips are ten cells wide, the panel's icons a smaller copy.
#include <algorithm>
#include <cmath>

#include "icon_art.h"

namespace {

void Sky(cairo_t* cr, int w, int h, std::uint32_t top, std::uint32_t bottom) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  auto stop = [&](double at, std::uint32_t c) {
    cairo_pattern_add_color_stop_rgb(g, at, (c >> 16 & 0xFF) / 255.0, (c >> 8 & 0xFF) / 255.0, (c & 0xFF) / 255.0);
  };
  stop(0, top);
  stop(1, bottom);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  // cairo_set_source took its own reference to the gradient, so this releases only the one held
  // here.
  cairo_pattern_destroy(g);
}

// A filled band under the curve y = base - amplitude * f(x).
template <typename F>
void Band(cairo_t* cr, int w, int h, std::uint32_t colour, F height) {
  // The callback gets the place across the picture as 0..1 and returns a y in pixels, where a
  // larger value is lower. The outline starts and ends in the bottom corners, so the area below
  // the curve is filled.
  cairo_move_to(cr, 0, h);
  for (int x = 0; x <= w; ++x) cairo_line_to(cr, x, height(x / double(w)));
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  SetColour(cr, colour);
  cairo_fill(cr);
}

void Desert(cairo_t* cr, int w, int h) {
  Sky(cr, w, h, 0xFF6AA8E0, 0xFFF0D8A8);
  SetColour(cr, 0xFFFFF4C0);
  cairo_arc(cr, w * 0.8, h * 0.28, h * 0.14, 0, 2 * M_PI);
  cairo_fill(cr);
  // Bands are painted from back to front. At height 100 this ridge lies between y 50 and 74, and
  // the nearer dune, between 68 and 88, covers its foot.
  Band(cr, w, h, 0xFFC8A060, [&](double u) { return h * (0.62 - 0.12 * std::sin(u * 19 + 1)); });
  Band(cr, w, h, 0xFFE0BC78, [&](double u) { return h * (0.78 - 0.1 * std::sin(u * 27)); });
  // Cacti on the dunes.
  for (double u : {0.15, 0.47, 0.71}) {
    double x = u * w, base = h * 0.8;
    SetColour(cr, 0xFF3C7A34);
    // The minimum of one pixel keeps the thin parts visible in a small copy: at height 10 the
    // trunk would be only 0.8 wide.
    cairo_rectangle(cr, x, base - h * 0.4, std::max(1.0, h * 0.08), h * 0.4);
    cairo_rectangle(cr, x - h * 0.12, base - h * 0.28, std::max(1.0, h * 0.06), h * 0.14);
    cairo_rectangle(cr, x - h * 0.12, base - h * 0.18, h * 0.16, std::max(1.0, h * 0.05));
    cairo_fill(cr);
  }
}

void Tropical(cairo_t* cr, int w, int h) {
  Sky(cr, w, h, 0xFF3C8CE0, 0xFFA8E0F8);
  Band(cr, w, h, 0xFF1E6EB4, [&](double) { return h * 0.66; });
  // Islands with palms.
  for (double u : {0.12, 0.55, 0.86}) {
    double cx = u * w, r = h * 0.55;
    // The flattening applies while the arc is added to the path, so the scale can be undone before
    // the fill. With y pointing down, the angles from pi to 2 pi give the upper half, an island
    // 0.121 of the height tall.
    cairo_save(cr);
    cairo_translate(cr, cx, h * 0.7);
    cairo_scale(cr, 1, 0.22);
    cairo_arc(cr, 0, 0, r, M_PI, 2 * M_PI);
    cairo_restore(cr);
    SetColour(cr, 0xFFE0CC8A);
    cairo_fill(cr);
    SetColour(cr, 0xFF7A5A34);
    cairo_set_line_width(cr, std::max(1.0, h * 0.06));
    cairo_move_to(cr, cx, h * 0.66);
    cairo_curve_to(cr, cx + h * 0.05, h * 0.45, cx + h * 0.1, h * 0.35, cx + h * 0.12, h * 0.25);
    cairo_stroke(cr);
    SetColour(cr, 0xFF2E8A3A);
    for (int k = 0; k < 5; ++k) {
      // The five fronds point from 1.05 pi to 1.93 pi, all of them upwards. Each ellipse is
      // centred one radius away from the origin, so it starts at the top of the trunk.
      double a = M_PI * (1.05 + 0.22 * k);
      cairo_save(cr);
      cairo_translate(cr, cx + h * 0.12, h * 0.25);
      cairo_rotate(cr, a);
      cairo_scale(cr, 1, 0.3);
      cairo_arc(cr, h * 0.13, 0, h * 0.13, 0, 2 * M_PI);
      cairo_restore(cr);
      cairo_fill(cr);
    }
  }
  SetColour(cr, 0xFF6AAEE8);
  for (int k = 0; k < 8; ++k) cairo_rectangle(cr, (k * 0.13 + 0.03) * w, h * (0.8 + 0.08 * (k % 2)), h * 0.25, 1);
  cairo_fill(cr);
}

void Alpine(cairo_t* cr, int w, int h) {
  Sky(cr, w, h, 0xFF4A80D0, 0xFFD0E4F4);
  // Each row holds the centre, the top and half the width of a peak, as fractions of the picture.
  const double peaks[][3] = {{0.08, 0.3, 0.14}, {0.25, 0.12, 0.18}, {0.42, 0.35, 0.13}, {0.58, 0.18, 0.17},
                             {0.75, 0.28, 0.15}, {0.92, 0.15, 0.16}};
  for (auto [u, top, half] : peaks) {
    double x = u * w, hw = half * w;
    cairo_move_to(cr, x - hw, h);
    cairo_line_to(cr, x, h * top);
    cairo_line_to(cr, x + hw, h);
    cairo_close_path(cr);
    SetColour(cr, 0xFF6A7488);
    cairo_fill(cr);
    // Snow cap and the shaded east face.
    double cap = (h - h * top) * 0.35;
    // The cap takes 35 percent of the peak's height, so its half width is the same share of the
    // foot's; this keeps its corners on the slopes. A peak with its top at 0.3 in a picture 100
    // high has a cap from y 30 to 54.5.
    cairo_move_to(cr, x - hw * cap / (h - h * top), h * top + cap);
    cairo_line_to(cr, x, h * top);
    cairo_line_to(cr, x + hw * cap / (h - h * top), h * top + cap);
    cairo_close_path(cr);
    SetColour(cr, 0xFFF4F8FF);
    cairo_fill(cr);
    // Drawn after the cap and mostly transparent, so it darkens snow and rock alike.
    cairo_move_to(cr, x, h * top);
    cairo_line_to(cr, x + hw, h);
    cairo_line_to(cr, x + hw * 0.3, h);
    cairo_close_path(cr);
    SetColour(cr, 0x40000020);
    cairo_fill(cr);
  }
  Band(cr, w, h, 0xFF2E6A3A, [&](double u) { return h * (0.86 - 0.04 * std::sin(u * 40)); });
}

void City(cairo_t* cr, int w, int h) {
  Sky(cr, w, h, 0xFF283870, 0xFFE0906A);
  // A skyline of blocks with lit windows.
  const double blocks[][3] = {{0.00, 0.06, 0.45}, {0.06, 0.05, 0.25}, {0.11, 0.07, 0.55}, {0.19, 0.04, 0.35},
                              {0.23, 0.08, 0.15}, {0.32, 0.05, 0.4},  {0.37, 0.06, 0.3},  {0.44, 0.05, 0.1},
                              {0.50, 0.07, 0.5},  {0.58, 0.05, 0.28}, {0.64, 0.06, 0.2},  {0.71, 0.05, 0.45},
                              {0.77, 0.07, 0.3},  {0.85, 0.05, 0.12}, {0.91, 0.09, 0.38}};
  for (auto [u, bw, top] : blocks) {
    double x = u * w, width = bw * w;
    SetColour(cr, 0xFF1E2236);
    // Rounding the left edge down and the width up leaves no gap between adjoining blocks. The
    // rectangle runs past the bottom, where the clip of DrawHorizon cuts it.
    cairo_rectangle(cr, std::floor(x), std::floor(h * top), std::ceil(width), h);
    cairo_fill(cr);
    SetColour(cr, 0xFFF0D070);
    double step = std::max(2.0, h / 7.0);
    // Whether a window is lit depends only on its position, so the same size always gives the same
    // picture.
    for (double wy = h * top + step * 0.6; wy < h - 1; wy += step)
      for (double wx = x + 1; wx < x + width - 1; wx += step)
        if (static_cast<int>(wx * 7 + wy * 3) % 3) cairo_rectangle(cr, std::floor(wx), std::floor(wy), 1, 1);
    cairo_fill(cr);
  }
}

void Country(cairo_t* cr, int w, int h) {
  Sky(cr, w, h, 0xFF5A9CE8, 0xFFD8ECF8);
  Band(cr, w, h, 0xFF5AA04A, [&](double u) { return h * (0.55 - 0.15 * std::sin(u * 11 + 0.5)); });
  Band(cr, w, h, 0xFF3E8A34, [&](double u) { return h * (0.78 - 0.08 * std::sin(u * 17 + 2)); });
  // A farm: barn, silo and a few trees.
  double fx = 0.3 * w, base = h * 0.72;
  // The farm is placed by the width but sized by the height, so a long strip does not stretch it.
  SetColour(cr, 0xFFB02A22);
  cairo_rectangle(cr, fx, base - h * 0.25, h * 0.4, h * 0.25);
  cairo_fill(cr);
  cairo_move_to(cr, fx - h * 0.03, base - h * 0.25);
  cairo_line_to(cr, fx + h * 0.2, base - h * 0.42);
  cairo_line_to(cr, fx + h * 0.43, base - h * 0.25);
  cairo_close_path(cr);
  SetColour(cr, 0xFF6A2A22);
  cairo_fill(cr);
  SetColour(cr, 0xFFC8C8D0);
  cairo_rectangle(cr, fx + h * 0.45, base - h * 0.4, h * 0.12, h * 0.4);
  cairo_fill(cr);
  for (double u : {0.1, 0.62, 0.7, 0.9}) {
    SetColour(cr, 0xFF2A6A2A);
    cairo_arc(cr, u * w, h * 0.6, h * 0.12, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

}  // namespace

void DrawHorizon(cairo_t* cr, int background, int width, int height) {
  // The clip keeps shapes that overrun the picture off its surroundings. Cairo can only narrow a
  // clip, so it is set inside the save and undone by the restore, together with the smoothing.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_clip(cr);
  Smooth(cr);
  switch (background) {
    case 0: Desert(cr, width, height); break;
    case 1: Tropical(cr, width, height); break;
    case 2: Alpine(cr, width, height); break;
    case 3: City(cr, width, height); break;
    // Any number outside 0..3 gives the country horizon.
    default: Country(cr, width, height); break;
  }
  cairo_restore(cr);
}

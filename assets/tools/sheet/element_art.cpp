// Pictures of the track pieces.  Every road is traced from the piece's
// openings (side and offset of the element table), so a piece's road meets its
// neighbour's at the cell edge at the same place and width.
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "art.h"

namespace {

using namespace colours;

constexpr double ROAD_WIDTH = 10;  // surface; the outline adds one pixel each side
constexpr double KAPPA = 0.5523;   // bezier handle of a quarter circle

struct Route {
  Opening a, b;
};

// The centre line of the road from opening a to opening b, moved `shift`
// pixels to the right of the driving direction a -> b.
void AddRoute(cairo_t* cr, const ElementFacts& f, const Route& r, double shift = 0) {
  Pt ta = Inward(r.a.side), tb = Inward(r.b.side) * -1;
  Pt A = OpeningPoint(r.a, f.w, f.h) + RightOf(ta) * shift;
  Pt B = OpeningPoint(r.b, f.w, f.h) + RightOf(tb) * shift;
  cairo_move_to(cr, A.x, A.y);
  if (r.a.side == Opposite(r.b.side)) {
    double length = std::fabs((B - A).x * ta.x + (B - A).y * ta.y);
    double lateral = std::fabs((B - A).x * ta.y - (B - A).y * ta.x);
    if (lateral < 0.5) {
      cairo_line_to(cr, B.x, B.y);
    } else {
      Pt c1 = A + ta * (length / 2), c2 = B - tb * (length / 2);
      cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, B.x, B.y);
    }
    return;
  }
  bool a_horizontal_edge = r.a.side == SIDE_N || r.a.side == SIDE_S;
  Pt corner = a_horizontal_edge ? Pt{B.x, A.y} : Pt{A.x, B.y};
  double ra = std::hypot(A.x - corner.x, A.y - corner.y), rb = std::hypot(B.x - corner.x, B.y - corner.y);
  Pt c1 = A + ta * (KAPPA * rb), c2 = B - tb * (KAPPA * ra);
  cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, B.x, B.y);
}

void StrokeRoutes(cairo_t* cr, const ElementFacts& f, const std::vector<Route>& routes, double width,
                  std::uint32_t colour, double shift = 0) {
  Smooth(cr);
  SetColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  for (const Route& r : routes) {
    AddRoute(cr, f, r, shift);
    cairo_stroke(cr);
  }
}

void DashRoutes(cairo_t* cr, const ElementFacts& f, const std::vector<Route>& routes, double width,
                std::uint32_t colour, double on, double off, double phase, double shift = 0) {
  double dashes[] = {on, off};
  cairo_set_dash(cr, dashes, 2, phase);
  StrokeRoutes(cr, f, routes, width, colour, shift);
  cairo_set_dash(cr, nullptr, 0, 0);
}

struct Surface {
  std::uint32_t fill, edge;
};

Surface SurfaceOf(const std::string& surface) {
  if (surface == "dirt") return {DIRT, DIRT_EDGE};
  if (surface == "icy") return {ICE, ICE_EDGE};
  return {PAVED, PAVED_EDGE};
}

// Outlines of all branches first, then their surfaces, so junctions are open.
void GroundRoad(cairo_t* cr, const ElementFacts& f, const std::vector<Route>& routes, const std::string& surface,
                bool markings = true) {
  Surface s = SurfaceOf(surface);
  StrokeRoutes(cr, f, routes, ROAD_WIDTH + 2, s.edge);
  StrokeRoutes(cr, f, routes, ROAD_WIDTH, s.fill);
  if (!markings) return;
  if (surface == "dirt") {
    DashRoutes(cr, f, routes, 1.5, DIRT_SPECK, 1.5, 5, 0, -2.5);
    DashRoutes(cr, f, routes, 1.5, DIRT_SPECK, 1.5, 6, 3, 2.5);
  } else if (surface == "icy") {
    DashRoutes(cr, f, routes, 1, GLINT, 2, 7, 1, -2.5);
    DashRoutes(cr, f, routes, 1, GLINT, 1, 6, 5, 2);
  } else {
    DashRoutes(cr, f, routes, 1, DASH, 2, 2, 0, 0.5);
  }
}

// The one drop shadow of everything raised: the light comes from the north-
// west, so the shadow falls 2 pixels east of a north-south deck and 2 pixels
// south of an east-west one; a curve gets both, and the shadows of
// neighbouring pieces meet at the cell edge.
constexpr double SHADOW_DROP = 2;

void RaisedShadow(cairo_t* cr, const ElementFacts& f, const std::vector<Route>& routes, double width) {
  cairo_push_group(cr);
  for (Pt drop : {Pt{SHADOW_DROP, 0}, Pt{0, SHADOW_DROP}}) {
    cairo_save(cr);
    cairo_translate(cr, drop.x, drop.y);
    StrokeRoutes(cr, f, routes, width, 0xFF000000);
    cairo_restore(cr);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, (SHADOW >> 24) / 255.0);
}

// The side of a straight route that faces the shadow (south or east).
Pt ShadowSide(Pt travel) {
  Pt n = RightOf(travel);
  return n.x + n.y > 0 ? n : n * -1;
}

// A pillar under the deck: a block standing out on both sides of it, lit on
// top, with the same shadow as the deck.  Drawn before the deck.
void Pillar(cairo_t* cr, Pt at, Pt travel) {
  Pt n = RightOf(travel);
  auto block = [&](Pt offset, double half_along, double half_across, std::uint32_t colour) {
    Pt c = at + offset;
    Pt p[4] = {c + travel * half_along + n * half_across, c + travel * half_along - n * half_across,
               c - travel * half_along - n * half_across, c - travel * half_along + n * half_across};
    cairo_move_to(cr, p[0].x, p[0].y);
    for (int i = 1; i < 4; ++i) cairo_line_to(cr, p[i].x, p[i].y);
    cairo_close_path(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
  };
  bool straight = std::fabs(travel.x) < 1e-9 || std::fabs(travel.y) < 1e-9;
  straight ? Crisp(cr) : Smooth(cr);
  block(Pt{SHADOW_DROP, SHADOW_DROP}, 2, 9, SHADOW);
  block({0, 0}, 2, 9, PILLAR_EDGE);
  block({0, 0}, 1, 8, PILLAR);
}

// Rails and deck of every raised road, at the same columns everywhere (rails
// 2 pixels each side of an 8-pixel deck), so ramps, corners and spans join.
constexpr double RAISED_WIDTH = ROAD_WIDTH + 2, DECK_WIDTH = ROAD_WIDTH - 2;

// A bridge's deck is laid in sections: a joint across it every few pixels.
constexpr int JOINT_SPACING = 3;

void Deck(cairo_t* cr, const ElementFacts& f, const std::vector<Route>& routes, bool joints = false) {
  StrokeRoutes(cr, f, routes, RAISED_WIDTH, RAIL);
  StrokeRoutes(cr, f, routes, DECK_WIDTH, DECK);
  if (joints) DashRoutes(cr, f, routes, DECK_WIDTH, DECK_JOINT, 1, JOINT_SPACING - 1, 2);
  DashRoutes(cr, f, routes, 1, DECK_LINE, 3, 3, 0, 0.5);
}

// A filled triangle pointing along `travel`, centred at `at`.
void Arrow(cairo_t* cr, Pt at, Pt travel, double size, std::uint32_t colour, std::uint32_t outline = OUTLINE) {
  Pt n = RightOf(travel);
  Pt tip = at + travel * size, left = at - travel * size + n * size, right = at - travel * size - n * size;
  Smooth(cr);
  cairo_move_to(cr, tip.x, tip.y);
  cairo_line_to(cr, left.x, left.y);
  cairo_line_to(cr, right.x, right.y);
  cairo_close_path(cr);
  SetColour(cr, colour);
  cairo_fill_preserve(cr);
  SetColour(cr, outline);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

// An open "V" pointing along travel.
void Chevron(cairo_t* cr, Pt at, Pt travel, double size, std::uint32_t colour) {
  Pt n = RightOf(travel);
  Pt tip = at + travel * (size * 0.6), l = at - travel * (size * 0.6) + n * size,
     r = at - travel * (size * 0.6) - n * size;
  Smooth(cr);
  SetColour(cr, colour);
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  cairo_move_to(cr, l.x, l.y);
  cairo_line_to(cr, tip.x, tip.y);
  cairo_line_to(cr, r.x, r.y);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

const Opening* FindOpening(const ElementFacts& f, int side) {
  for (const Opening& o : f.openings)
    if (o.side == side) return &o;
  return nullptr;
}

std::vector<Route> TwoWay(const ElementFacts& f) {
  if (f.openings.size() < 2) return {};
  return {{f.openings[0], f.openings[1]}};
}

// For a straight one-cell piece: a route from the low (or entry) side to the
// raised (or exit) side `to`.
Route Towards(const ElementFacts& f, int to) {
  const Opening* high = FindOpening(f, to);
  const Opening* low = FindOpening(f, Opposite(to));
  if (high && low) return {*low, *high};
  return {f.openings[0], f.openings[1]};
}

Pt Middle(const ElementFacts& f) { return {CELL * f.w / 2.0, CELL * f.h / 2.0}; }

void DrawStraight(cairo_t* cr, const ElementFacts& f) { GroundRoad(cr, f, TwoWay(f), f.surface); }

void DrawStartFinish(cairo_t* cr, const ElementFacts& f) {
  Route r = Towards(f, f.dir);
  GroundRoad(cr, f, {r}, f.surface, f.surface != "paved");
  Pt t = Inward(r.a.side);
  Pt n = RightOf(t);
  Pt c = Middle(f) - t * 1;  // band a little behind the middle, arrow ahead of it
  Crisp(cr);
  for (int row = 0; row < 2; ++row) {
    for (int k = 0; k < 5; ++k) {
      Pt p = c + n * (-5 + 2 * k) + t * (-2 + 2 * row);
      double x = std::min(p.x, p.x + n.x * 2 + t.x * 2), y = std::min(p.y, p.y + n.y * 2 + t.y * 2);
      FillRect(cr, std::round(x), std::round(y), 2, 2, (k + row) % 2 ? 0xFF141414 : 0xFFFFFFFF);
    }
  }
  Arrow(cr, c + t * 6, t, 2.6, CHEVRON);
}

// Points along a route's centre line, evenly spaced by cairo's flattening.
std::vector<Pt> RoutePoints(cairo_t* cr, const ElementFacts& f, const Route& r) {
  cairo_save(cr);
  cairo_new_path(cr);
  AddRoute(cr, f, r);
  cairo_path_t* path = cairo_copy_path_flat(cr);
  cairo_new_path(cr);
  std::vector<Pt> pts;
  for (int i = 0; i < path->num_data; i += path->data[i].header.length)
    if (path->data[i].header.type != CAIRO_PATH_CLOSE_PATH)
      pts.push_back({path->data[i + 1].point.x, path->data[i + 1].point.y});
  cairo_path_destroy(path);
  cairo_restore(cr);
  return pts;
}

void DrawSplit(cairo_t* cr, const ElementFacts& f) {
  std::vector<Route> routes;
  if (f.kind == "crossroad") {
    routes = {{*FindOpening(f, SIDE_N), *FindOpening(f, SIDE_S)}, {*FindOpening(f, SIDE_W), *FindOpening(f, SIDE_E)}};
    GroundRoad(cr, f, routes, f.surface, false);
    return;
  }
  const Opening* entry = FindOpening(f, Opposite(f.dir));
  const Opening* exit = FindOpening(f, f.dir);
  for (const Opening& o : f.openings) {
    if (&o == entry || &o == exit) continue;
    routes.push_back({*entry, o});
  }
  routes.insert(routes.begin(), Route{*entry, *exit});
  std::string surface = f.surface == "-" ? "paved" : f.surface;
  GroundRoad(cr, f, routes, surface, false);
  const Route& through = routes[0];
  const Route& branch = routes[1];
  // The branch's outer edge carried on across the through road, so the
  // branch reads as a whole curved road leaving it, left or right.
  Pt ta = Inward(branch.a.side), tb = Inward(branch.b.side) * -1;
  const bool left_turn = ta.x * tb.y - ta.y * tb.x < 0;
  const double outer = (left_turn ? 1 : -1) * (ROAD_WIDTH / 2 + 0.5);
  cairo_push_group(cr);
  StrokeRoutes(cr, f, {branch}, 1, SurfaceOf(surface).edge, outer);
  cairo_pattern_t* edge = cairo_pop_group(cr);
  cairo_push_group(cr);
  StrokeRoutes(cr, f, {through}, ROAD_WIDTH, 0xFF000000);
  cairo_pattern_t* inside_through = cairo_pop_group(cr);
  cairo_set_source(cr, edge);
  cairo_mask(cr, inside_through);
  cairo_pattern_destroy(edge);
  cairo_pattern_destroy(inside_through);
  // Centre markings on both, fainter on the branch.
  if (surface == "paved") {
    DashRoutes(cr, f, {through}, 1, DASH, 2, 2, 0, 0.5);
    DashRoutes(cr, f, {branch}, 1, 0xFFB8B8C0, 2, 2, 4, 0.5);
  }
  if (surface == "dirt") DashRoutes(cr, f, routes, 1.5, DIRT_SPECK, 1.5, 5, 0, 0);
  if (surface == "icy") DashRoutes(cr, f, routes, 1, GLINT, 2, 6, 0, 0);
  // The arrow rides the curve where the branch has left the through road.
  std::vector<Pt> pts = RoutePoints(cr, f, branch);
  std::size_t k = static_cast<std::size_t>(0.7 * (pts.size() - 1));
  Pt d = pts[std::min(k + 1, pts.size() - 1)] - pts[k > 0 ? k - 1 : 0];
  Arrow(cr, pts[k], d * (1 / std::hypot(d.x, d.y)), 2.2, 0xFFFFFFFF, 0xFF202020);
}

// The sides of the raised roads, outside the rails, from the outermost column
// of a straight piece to the rail: a solid road stands on wide filled walls,
// a span hangs between lattice girders.
constexpr int WALL_COLUMN = 1, GIRDER_COLUMN = 2;

void Walls(cairo_t* cr, const ElementFacts& f, const std::vector<Route>& routes) {
  StrokeRoutes(cr, f, routes, RAISED_WIDTH + 8, WALL_EDGE);
  StrokeRoutes(cr, f, routes, RAISED_WIDTH + 6, WALL);
  for (double side : {-6.5, 6.5}) DashRoutes(cr, f, routes, 1, WALL_EDGE, 1, 3, 1, side);
}

void Girders(cairo_t* cr, const ElementFacts& f, const std::vector<Route>& routes) {
  for (double side : {-8.0, 8.0}) StrokeRoutes(cr, f, routes, 2, RAIL, side);
  for (double side : {-6.5, 6.5}) StrokeRoutes(cr, f, routes, 1, LATTICE, side);
  for (double side : {-6.5, 6.5}) DashRoutes(cr, f, routes, 1, TRUSS, 1, 1, 0, side);
}

void DrawElevatedRoad(cairo_t* cr, const ElementFacts& f) {
  auto routes = TwoWay(f);
  Route r = routes[0];
  if (f.kind == "solidRoad") {
    RaisedShadow(cr, f, routes, RAISED_WIDTH + 8);
    Walls(cr, f, routes);
  } else if (f.kind == "elevatedSpan") {
    RaisedShadow(cr, f, routes, RAISED_WIDTH + 6);
    Girders(cr, f, routes);
  } else {
    RaisedShadow(cr, f, routes, RAISED_WIDTH);
    if (f.kind == "elevatedCorner") {
      // Pillars a quarter and three quarters along the curve.
      std::vector<Pt> pts = RoutePoints(cr, f, r);
      for (double u : {0.25, 0.75}) {
        std::size_t k = static_cast<std::size_t>(u * (pts.size() - 1));
        Pt d = pts[std::min(k + 1, pts.size() - 1)] - pts[k > 0 ? k - 1 : 0];
        Pillar(cr, pts[k], d * (1 / std::hypot(d.x, d.y)));
      }
    } else {
      Pillar(cr, Middle(f), Inward(r.a.side));
    }
  }
  Deck(cr, f, routes, f.kind == "elevatedSpan");
}

void DrawSpanOverRoad(cairo_t* cr, const ElementFacts& f) {
  std::vector<Route> ground, deck;
  for (int s : {SIDE_N, SIDE_E}) {
    const Opening* a = FindOpening(f, Opposite(s));
    const Opening* b = FindOpening(f, s);
    (a->edge == "raised" ? deck : ground).push_back({*a, *b});
  }
  GroundRoad(cr, f, ground, "paved");
  RaisedShadow(cr, f, deck, RAISED_WIDTH);
  Deck(cr, f, deck);
}

// Turns the drawing so that `travel` points up the picture, about the cell's
// centre: quarter turns keep every pixel on the pixel grid.
void TurnUpright(cairo_t* cr, Pt travel) {
  cairo_translate(cr, CELL / 2.0, CELL / 2.0);
  cairo_rotate(cr, std::atan2(travel.x, -travel.y));
  cairo_translate(cr, -CELL / 2.0, -CELL / 2.0);
}

// Ramps rise towards f.dir, from plain road at the low end to the raised
// road they join at the high end: the deck and rails grow out of the road,
// the shadow grows with the height, and the sides are those of that raised
// road along the whole ramp, so the three kinds differ at a glance: an
// elevated ramp stands on pillars over open ground, a bridge ramp between
// lattice girders, a solid ramp between filled walls.  Drawn in a frame
// turned so the ramp climbs up the picture (column x across, row y along,
// row 0 at the raised edge), where every part is a run of whole pixels.
void DrawRamp(cairo_t* cr, const ElementFacts& f) {
  Route r = Towards(f, f.dir);
  const Pt t = Inward(r.a.side);  // low -> high
  const double shadow_side = ShadowSide(t).x * RightOf(t).x + ShadowSide(t).y * RightOf(t).y;
  cairo_save(cr);
  TurnUpright(cr, t);
  Crisp(cr);
  // Columns counted from the shadowed side's mirror, so the shadow always
  // lands on the south or east side of the world.
  auto run = [&](int y, int x1, int x2, std::uint32_t colour) {
    if (shadow_side < 0) std::swap(x1, x2), x1 = CELL - 1 - x1, x2 = CELL - 1 - x2;
    FillRect(cr, x1, y, x2 - x1 + 1, 1, colour);
  };
  // Both sides at once: columns x1..x2 on the left and their mirror on the right.
  auto sides = [&](int y, int x1, int x2, std::uint32_t colour) {
    run(y, x1, x2, colour);
    run(y, CELL - 1 - x2, CELL - 1 - x1, colour);
  };
  const bool solid = f.kind == "solidRamp", bridge = f.kind == "bridgeRamp";
  const int outer = solid ? WALL_COLUMN : bridge ? GIRDER_COLUMN : 5;  // the structure's outermost column
  auto height = [](int y) { return 1 - (y + 0.5) / CELL; };  // 0 at the low end, 1 at the raised edge
  for (int y = 0; y < CELL; ++y) {
    const int drop = static_cast<int>(std::lround(SHADOW_DROP * height(y)));
    if (drop > 0) run(y, CELL - outer, CELL - 1 - outer + drop, SHADOW);
    if (solid) {
      sides(y, WALL_COLUMN, WALL_COLUMN, WALL_EDGE);
      sides(y, WALL_COLUMN + 1, 4, WALL);
      if (y % 4 == 1) sides(y, 4, 4, WALL_EDGE);
    }
    if (bridge) {
      sides(y, GIRDER_COLUMN, GIRDER_COLUMN + 1, RAIL);
      sides(y, 4, 4, y % 2 == 0 ? TRUSS : LATTICE);
    }
  }
  if (f.kind == "elevatedRamp") {
    // Pillars under the raised end and half-way up, with their shadows.
    for (auto [from, to] : {std::pair{2, 5}, std::pair{10, 13}}) {
      for (int y = from; y <= to; ++y) run(y + 2, 4, 19, SHADOW);
      for (int y = from; y <= to; ++y) {
        run(y, 2, 19, y == from || y == to ? PILLAR_EDGE : PILLAR);
        run(y, 2, 2, PILLAR_EDGE);
        run(y, 19, 19, PILLAR_EDGE);
      }
    }
  }
  for (int y = 0; y < CELL; ++y) {
    const double h = height(y);
    const bool joint = bridge && y % JOINT_SPACING == JOINT_SPACING - 1;
    run(y, 5, 5, Mix(PAVED_EDGE, RAIL, h));
    run(y, 16, 16, Mix(PAVED_EDGE, RAIL, h));
    run(y, 6, 6, Mix(PAVED, RAIL, h));
    run(y, 15, 15, Mix(PAVED, RAIL, h));
    const std::uint32_t deck = Mix(PAVED, DECK, h);
    run(y, 7, 14, joint ? Mix(deck, RAIL, 0.5) : deck);  // DECK_JOINT where the deck is DECK
  }
  cairo_restore(cr);
  Pt m = Middle(f);
  Chevron(cr, m - t * 3, t, 3.5, CHEVRON);
  Chevron(cr, m + t * 4, t, 3.5, CHEVRON);
}

// Banked pieces: shaded across the width, high side light with a kerb.
constexpr int BANK_BANDS = 5, KERB_WIDTH = 3;
std::uint32_t BankBand(int k) { return Mix(BANK_LOW, BANK_HIGH, (k + 0.5) / BANK_BANDS); }

void DrawBanked(cairo_t* cr, const ElementFacts& f) {
  auto routes = TwoWay(f);
  Route r = routes[0];
  // The high side: from the first banked opening's edge kind "bank-hi-X".
  int high_side = SIDE_NONE;
  const Opening* banked = nullptr;
  for (const Opening& o : f.openings)
    if (o.edge.rfind("bank-hi-", 0) == 0) {
      high_side = SideFromLetter(o.edge.back());
      banked = &o;
    }
  // Drive so that the banked opening is the end (b) of the route.
  if (banked && &f.openings[0] == banked && f.openings.size() > 1) std::swap(r.a, r.b);
  Pt tb = Inward(r.b.side) * -1;
  Pt high_dir = Inward(high_side) * -1;  // unit vector towards the high side
  double right = RightOf(tb).x * high_dir.x + RightOf(tb).y * high_dir.y;  // +1: high side right of travel
  StrokeRoutes(cr, f, routes, ROAD_WIDTH + 2, PAVED_EDGE);
  if (f.kind == "bankedCorner") {
    // Bands from the low side to the high side, lighter as they climb, and
    // the kerb on the high side.
    for (int k = 0; k < BANK_BANDS; ++k) {
      double shift = (-ROAD_WIDTH / 2 + ROAD_WIDTH * (k + 0.5) / BANK_BANDS) * right;
      StrokeRoutes(cr, f, {r}, ROAD_WIDTH / BANK_BANDS + 0.2, BankBand(k), shift);
    }
    double kerb_shift = (ROAD_WIDTH / 2 - KERB_WIDTH / 2.0) * right;
    DashRoutes(cr, f, {r}, KERB_WIDTH, KERB_RED, 2, 2, 0, kerb_shift);
    DashRoutes(cr, f, {r}, KERB_WIDTH, 0xFFFFFFFF, 2, 2, 2, kerb_shift);
    return;
  }
  // Straight pieces, drawn upright (the banked end at the top) in the same
  // bands: an entry leans from flat at its road end into the full bank, its
  // kerb growing from nothing on the high side, so the bank's side and the
  // way it rises read at once.
  const bool transition = f.kind == "bankedTransition";
  cairo_save(cr);
  TurnUpright(cr, Inward(r.a.side));
  Crisp(cr);
  for (int y = 0; y < CELL; ++y) {
    const double bank = transition ? 1 - (y + 0.5) / CELL : 1;
    const int kerb = static_cast<int>(std::lround(KERB_WIDTH * bank));
    for (int column = 0; column < ROAD_WIDTH; ++column) {
      const int from_low = right > 0 ? column : ROAD_WIDTH - 1 - column;
      std::uint32_t colour = Mix(PAVED, BankBand(from_low * BANK_BANDS / static_cast<int>(ROAD_WIDTH)), bank);
      if (from_low >= ROAD_WIDTH - kerb) colour = (y / 2) % 2 ? 0xFFFFFFFF : KERB_RED;
      FillRect(cr, 6 + column, y, 1, 1, colour);
    }
  }
  cairo_restore(cr);
}

void DrawPipe(cairo_t* cr, const ElementFacts& f) {
  Route r = TwoWay(f)[0];
  Pt mid = Middle(f);
  if (f.kind == "pipeTransition") {
    // Road from the road end to the middle, then the pipe's mouth.
    const Opening* p = nullptr;
    const Opening* g = nullptr;
    for (const Opening& o : f.openings) (o.edge == "pipe" ? p : g) = &o;
    Pt P = OpeningPoint(*p, f.w, f.h), G = OpeningPoint(*g, f.w, f.h);
    Pt t = Inward(g->side);
    Smooth(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    StrokeSegment(cr, G.x, G.y, mid.x, mid.y, ROAD_WIDTH + 2, PAVED_EDGE);
    StrokeSegment(cr, G.x, G.y, mid.x, mid.y, ROAD_WIDTH, PAVED);
    Pt mouth = mid - t * 1;
    StrokeSegment(cr, mouth.x, mouth.y, P.x, P.y, ROAD_WIDTH + 4, PIPE_EDGE);
    StrokeSegment(cr, mouth.x, mouth.y, P.x, P.y, ROAD_WIDTH + 2, PIPE);
    Pt n = RightOf(t);
    Pt hl = mouth - n * 3;
    StrokeSegment(cr, hl.x, hl.y, hl.x + (P - mouth).x, hl.y + (P - mouth).y, 1.2, PIPE_LIGHT);
    // The dark opening of the tube.
    Pt e1 = mouth + n * 6, e2 = mouth - n * 6;
    StrokeSegment(cr, e1.x, e1.y, e2.x, e2.y, 3, 0xFF16181C);
    return;
  }
  StrokeRoutes(cr, f, {r}, ROAD_WIDTH + 4, PIPE_EDGE);
  StrokeRoutes(cr, f, {r}, ROAD_WIDTH + 2, PIPE);
  StrokeRoutes(cr, f, {r}, 1.2, PIPE_LIGHT, -3);
  StrokeRoutes(cr, f, {r}, 1, 0xFF8A929C, 3.5);
  if (f.kind == "pipeObstacle") {
    Pt t = Inward(r.a.side);
    Pt n = RightOf(t);
    Pt a = mid + n * 6, b = mid - n * 6;
    Smooth(cr);
    StrokeSegment(cr, a.x, a.y, b.x, b.y, 6, OUTLINE);
    StrokeSegment(cr, a.x - n.x, a.y - n.y, b.x + n.x, b.y + n.y, 4, OBSTACLE);
  }
}

// Tunnel pieces: the road under a brown mound running from edge to edge of
// the cell; `portal_a` / `portal_b` open the first or second opening as a
// dark arched mouth in a stone face, with the road running in.  A run of
// tunnels has mouths only at its ends, so its roof is one.
void DrawTunnelShape(cairo_t* cr, const ElementFacts& f, bool portal_a, bool portal_b) {
  Route r = TwoWay(f)[0];
  GroundRoad(cr, f, {r}, "paved");
  cairo_save(cr);
  TurnUpright(cr, Inward(r.a.side));  // opening a at the bottom, b at the top
  Crisp(cr);
  const int top = portal_b ? 3 : 0, bottom = portal_a ? CELL - 4 : CELL - 1;
  // The mound: lit in the north-west, so the shade falls on the east side in
  // the upright frame too when the tunnel runs north-south; a dark rim.
  auto rows = [&](int x1, int x2, std::uint32_t colour) { FillRect(cr, x1, top, x2 - x1 + 1, bottom - top + 1, colour); };
  rows(1, 20, TUNNEL_EDGE);
  rows(2, 19, TUNNEL_ROOF_SHADE);
  rows(3, 17, TUNNEL_ROOF);
  rows(7, 12, TUNNEL_RIDGE);
  for (int y = top + 1; y <= bottom; y += 4) FillRect(cr, 9 + (y / 4) % 3, y, 1, 1, TUNNEL_ROOF);
  // A mouth: a stone face across the mound's end with the arch of the
  // opening over the road, dark inside, rounded into the mound.
  auto mouth = [&](int face, int inward) {
    FillRect(cr, 1, face, 20, 1, TUNNEL_EDGE);
    FillRect(cr, 2, face + inward, 18, 1, PORTAL_STONE);
    const int depth[] = {1, 2, 3, 3, 3, 3, 3, 3, 2, 1};  // rows of darkness per road column
    for (int k = 0; k < 10; ++k) {
      for (int d = 0; d <= depth[k]; ++d)
        FillRect(cr, 6 + k, face + inward * d, 1, 1, d == depth[k] ? PORTAL_STONE : PORTAL);
    }
    const int jamb = inward > 0 ? face : face - 2;  // the stone either side of the arch
    FillRect(cr, 5, jamb, 1, 3, PORTAL_STONE);
    FillRect(cr, 16, jamb, 1, 3, PORTAL_STONE);
  };
  if (portal_b) mouth(top, 1);
  if (portal_a) mouth(bottom, -1);
  cairo_restore(cr);
}

void DrawHighway(cairo_t* cr, const ElementFacts& f) {
  Route r = TwoWay(f)[0];
  auto carriageways = [&](double extent) {
    StrokeRoutes(cr, f, {r}, extent + 2, PAVED_EDGE);
    StrokeRoutes(cr, f, {r}, extent, PAVED);
  };
  if (f.kind == "highway") {
    carriageways(18);
    StrokeRoutes(cr, f, {r}, 3, MEDIAN);
    StrokeRoutes(cr, f, {r}, 1, 0xFF2A5A24, 0);
    DashRoutes(cr, f, {r}, 1, DASH, 2, 2, 0, -5);
    DashRoutes(cr, f, {r}, 1, DASH, 2, 2, 0, 5.5);
    return;
  }
  // An entry: the plain road widens into the two carriageways.
  const Opening* hw = nullptr;
  const Opening* rd = nullptr;
  for (const Opening& o : f.openings) (o.edge == "highway" ? hw : rd) = &o;
  Pt H = OpeningPoint(*hw, f.w, f.h), R = OpeningPoint(*rd, f.w, f.h);
  Pt t = Inward(rd->side), n = RightOf(t);
  auto quad = [&](double wr, double wh, std::uint32_t c) {
    Pt m = (R + H) * 0.5;
    Pt pts[] = {R + n * wr, m + n * wr, H + n * wh, H - n * wh, m - n * wr, R - n * wr};
    Smooth(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    cairo_line_to(cr, pts[1].x, pts[1].y);
    cairo_curve_to(cr, (m + t * 5 + n * wr).x, (m + t * 5 + n * wr).y, (H - t * 3 + n * wh).x,
                   (H - t * 3 + n * wh).y, pts[2].x, pts[2].y);
    cairo_line_to(cr, pts[3].x, pts[3].y);
    cairo_curve_to(cr, (H - t * 3 - n * wh).x, (H - t * 3 - n * wh).y, (m + t * 5 - n * wr).x,
                   (m + t * 5 - n * wr).y, pts[4].x, pts[4].y);
    cairo_line_to(cr, pts[5].x, pts[5].y);
    cairo_close_path(cr);
    SetColour(cr, c);
    cairo_fill(cr);
  };
  quad(6, 10, PAVED_EDGE);
  quad(5, 9, PAVED);
  // The median starts where the road has widened.
  Pt m = (R + H) * 0.5 + t * 4;
  Smooth(cr);
  SetColour(cr, MEDIAN);
  cairo_move_to(cr, m.x, m.y);
  cairo_line_to(cr, (H + n * 1.5).x, (H + n * 1.5).y);
  cairo_line_to(cr, (H - n * 1.5).x, (H - n * 1.5).y);
  cairo_close_path(cr);
  cairo_fill(cr);
  Arrow(cr, (R + m) * 0.5 - t * 1, t, 2.2, 0xFFFFFFFF, 0xFF202020);
}

void DrawSlalom(cairo_t* cr, const ElementFacts& f) {
  Route r = TwoWay(f)[0];
  GroundRoad(cr, f, {r}, "paved", false);
  Pt t = Inward(r.a.side), n = RightOf(t);
  Pt A = OpeningPoint(r.a, f.w, f.h);
  Crisp(cr);
  const double along[] = {4, 11, 18};
  for (int k = 0; k < 3; ++k) {
    Pt c = A + t * along[k] + n * (k % 2 ? 2.5 : -2.5);
    double x = std::round(c.x - 1.5), y = std::round(c.y - 1.5);
    FillRect(cr, x - 0.5, y - 0.5, 4, 4, OUTLINE);
    FillRect(cr, x, y, 3, 3, k % 2 ? 0xFFFFFFFF : SLALOM_RED);
  }
}

void DrawLoop(cairo_t* cr, const ElementFacts& f) {
  Route r = TwoWay(f)[0];
  GroundRoad(cr, f, {r}, "paved");
  Pt c = Middle(f);
  Pt t = Inward(r.a.side);
  // The ring seen from above: a tall oval over the road, drawn as a shadowed band.
  Smooth(cr);
  // The oval path across the road, its centre moved by (offset, offset).
  auto ring_path = [&](double offset) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    if (std::fabs(t.x) > 0.5) cairo_rotate(cr, M_PI / 2);
    cairo_scale(cr, 0.62, 1.0);
    cairo_arc(cr, offset, offset, 14, 0, 2 * M_PI);
    cairo_restore(cr);
  };
  ring_path(1.5);
  SetColour(cr, SHADOW);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  ring_path(0);
  cairo_path_t* ring = cairo_copy_path(cr);
  SetColour(cr, OUTLINE);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_append_path(cr, ring);
  SetColour(cr, RIBBON);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_path_destroy(ring);
  Arrow(cr, c, t, 2.5, CHEVRON);
}

void DrawCorkscrew(cairo_t* cr, const ElementFacts& f) {
  Route r = TwoWay(f)[0];
  GroundRoad(cr, f, {r}, "paved", false);
  Pt A = OpeningPoint(r.a, f.w, f.h), B = OpeningPoint(r.b, f.w, f.h);
  Pt t = Inward(r.a.side), n = RightOf(t);
  double len = std::hypot((B - A).x, (B - A).y);
  // Two ribbons winding round each other: the road twisting over itself.
  for (int strand = 0; strand < 2; ++strand) {
    for (int pass = 0; pass < 2; ++pass) {
      Smooth(cr);
      for (int i = 0; i <= 60; ++i) {
        double u = i / 60.0;
        double phase = strand * M_PI;
        Pt p = A + t * (4 + (len - 8) * u) + n * (7.5 * std::sin(2 * M_PI * 1.5 * u + phase));
        if (i == 0) cairo_move_to(cr, p.x, p.y);
        else cairo_line_to(cr, p.x, p.y);
      }
      SetColour(cr, pass == 0 ? OUTLINE : (strand ? RIBBON : 0xFFB0B0B8));
      cairo_set_line_width(cr, pass == 0 ? 4.5 : 2.5);
      cairo_stroke(cr);
    }
  }
}

// A cork up/down climbs through a whole turn beside its straight line: in
// from the low end, round a loop that bulges into the piece's other column or
// row, and out over its own way in to the raised end.  The road grows from
// plain road into the raised deck as it climbs, its shadow with it, and the
// upper half of the turn is drawn over the lower, so the end that rises and
// the way the road turns read at once.
struct CorkPoint {
  Pt at, travel;
  double height;  // 0 at the low end, 1 at the raised end
};

std::vector<CorkPoint> CorkPath(const ElementFacts& f, const Opening& low, const Opening& high) {
  const Pt A = OpeningPoint(low, f.w, f.h), B = OpeningPoint(high, f.w, f.h);
  const Pt t = Inward(low.side);
  const Pt middle = Middle(f), n = RightOf(t);
  const Pt bulge = n * ((middle - A).x * n.x + (middle - A).y * n.y > 0 ? 1.0 : -1.0);
  const double radius = CELL / 2.0, straight = CELL;  // the turn touches the line half-way
  const Pt touch = A + t * straight, centre = touch + bulge * radius;
  const double turn = 2 * M_PI * radius, length = 2 * straight + turn;
  std::vector<CorkPoint> path;
  for (double d = 0; d <= length + 1e-9; d += 0.5) {
    CorkPoint p;
    p.height = d / length;
    if (d < straight) {
      p.at = A + t * d;
      p.travel = t;
    } else if (d < straight + turn) {
      const double angle = (d - straight) / radius;
      p.at = centre + bulge * (-radius * std::cos(angle)) + t * (radius * std::sin(angle));
      p.travel = bulge * std::sin(angle) + t * std::cos(angle);
    } else {
      p.at = touch + t * (d - straight - turn);
      p.travel = t;
    }
    path.push_back(p);
  }
  path.back().at = B;
  return path;
}

// Strokes the path from point `from` to `to` in short pieces, each in the
// colour of its height; pieces overlap a little so no seam shows between them.
void StrokeCork(cairo_t* cr, const std::vector<CorkPoint>& path, std::size_t from, std::size_t to, double width,
                const std::function<std::uint32_t(double)>& colour, Pt offset = {0, 0}) {
  Smooth(cr);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  for (std::size_t k = from; k + 1 <= to; ++k) {
    const Pt a = path[k].at - path[k].travel * 0.3 + offset * path[k].height;
    const Pt b = path[k + 1].at + path[k + 1].travel * 0.3 + offset * path[k + 1].height;
    SetColour(cr, colour(path[k].height));
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_stroke(cr);
  }
}

void DrawCorkUpDown(cairo_t* cr, const ElementFacts& f) {
  const Opening* high = nullptr;
  const Opening* low = nullptr;
  for (const Opening& o : f.openings) (o.edge == "raised" ? high : low) = &o;
  const std::vector<CorkPoint> path = CorkPath(f, *low, *high);
  const std::size_t half = path.size() / 2, last = path.size() - 1;
  auto part = [&](std::size_t from, std::size_t to) {
    // The shadow falls south-east, further as the road climbs.
    cairo_push_group(cr);
    for (Pt drop : {Pt{SHADOW_DROP, 0}, Pt{0, SHADOW_DROP}})
      StrokeCork(cr, path, from, to, RAISED_WIDTH, [](double) { return 0xFF000000u; }, drop);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, (SHADOW >> 24) / 255.0);
    StrokeCork(cr, path, from, to, ROAD_WIDTH + 2, [](double h) { return Mix(PAVED_EDGE, RAIL, h); });
    StrokeCork(cr, path, from, to, ROAD_WIDTH, [](double h) { return Mix(PAVED, RAIL, h); });
    StrokeCork(cr, path, from, to, DECK_WIDTH, [](double h) { return Mix(PAVED, DECK, h); });
  };
  part(0, half);
  part(half, last);
  // Arrows the way a car climbs: out of the low end, round the far side of the turn.
  for (double at : {0.1, 0.5, 0.85}) {
    const CorkPoint& p = path[static_cast<std::size_t>(at * last)];
    Chevron(cr, p.at, p.travel, 3, CHEVRON);
  }
}

void DrawChicane(cairo_t* cr, const ElementFacts& f) { GroundRoad(cr, f, TwoWay(f), "paved"); }

void DrawCorner(cairo_t* cr, const ElementFacts& f) { GroundRoad(cr, f, TwoWay(f), f.surface); }

void DrawGhost(cairo_t* cr, const ElementFacts& f) {
  // A car seen from above, nose north: white for the player, orange for the opponent.
  std::uint32_t body = f.kind == "playerGhost" ? 0xE0F0F0FF : 0xE0F0A040;
  Smooth(cr);
  SetColour(cr, SHADOW);
  cairo_rectangle(cr, 8, 5, 8, 14);
  cairo_fill(cr);
  Crisp(cr);
  FillRect(cr, 6, 4, 10, 14, OUTLINE);
  FillRect(cr, 7, 5, 8, 12, body);
  FillRect(cr, 8, 8, 6, 3, 0xFF303848);
  FillRect(cr, 8, 14, 6, 2, 0xFF303848);
  FillRect(cr, 5, 6, 1, 3, OUTLINE);
  FillRect(cr, 16, 6, 1, 3, OUTLINE);
  FillRect(cr, 5, 13, 1, 3, OUTLINE);
  FillRect(cr, 16, 13, 1, 3, OUTLINE);
  FillRect(cr, 10, 1, 2, 2, body);
}

// A filler on its own (it only shows in the palette or in debug pictures):
// a dashed frame with an arrow towards the part that owns it.
void DrawFiller(cairo_t* cr, const ElementFacts& f) {
  Crisp(cr);
  double dashes[] = {2, 2};
  cairo_set_dash(cr, dashes, 2, 0);
  OutlineRect(cr, 2, 2, 18, 18, MAGENTA);
  cairo_set_dash(cr, nullptr, 0, 0);
  Pt towards = f.kind == "fillerQ1" ? Pt{-1, 0} : f.kind == "fillerQ3" ? Pt{0, -1} : Pt{-0.7071, -0.7071};
  Smooth(cr);
  StrokeSegment(cr, 11 - towards.x * 5, 11 - towards.y * 5, 11 + towards.x * 3, 11 + towards.y * 3, 2, MAGENTA);
  Arrow(cr, Pt{11, 11} + towards * 4, towards, 3, MAGENTA, 0xFF601060);
}

}  // namespace

void DrawTunnelChainPiece(cairo_t* cr, const ElementFacts& f, bool portal_a, bool portal_b) {
  DrawTunnelShape(cr, f, portal_a, portal_b);
}

void DrawElement(cairo_t* cr, const ElementFacts& f) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, CELL * f.w, CELL * f.h);
  cairo_clip(cr);
  const std::string& k = f.kind;
  if (k == "road") DrawStraight(cr, f);
  else if (k == "startFinish") DrawStartFinish(cr, f);
  else if (k == "sharpCorner" || k == "largeCorner") DrawCorner(cr, f);
  else if (k == "crossroad" || k == "sharpSplit" || k == "largeSplit") DrawSplit(cr, f);
  else if (k == "elevatedRoad" || k == "elevatedSpan" || k == "solidRoad" || k == "elevatedCorner")
    DrawElevatedRoad(cr, f);
  else if (k == "spanOverRoad") DrawSpanOverRoad(cr, f);
  else if (k == "elevatedRamp" || k == "bridgeRamp" || k == "solidRamp") DrawRamp(cr, f);
  else if (k == "bankedTransition" || k == "bankedRoad" || k == "bankedCorner") DrawBanked(cr, f);
  else if (k == "pipe" || k == "pipeTransition" || k == "pipeObstacle") DrawPipe(cr, f);
  else if (k == "tunnel") DrawTunnelShape(cr, f, true, true);
  else if (k == "highway" || k == "highwayTransition") DrawHighway(cr, f);
  else if (k == "slalomRoad") DrawSlalom(cr, f);
  else if (k == "looping") DrawLoop(cr, f);
  else if (k == "corkLeftRight") DrawCorkscrew(cr, f);
  else if (k == "corkUpDown") DrawCorkUpDown(cr, f);
  else if (k == "chicane") DrawChicane(cr, f);
  else if (k == "playerGhost" || k == "opponentGhost") DrawGhost(cr, f);
  else if (k.rfind("filler", 0) == 0) DrawFiller(cr, f);
  else if (k != "blank") DrawScenery(cr, k, f.dir);
  cairo_restore(cr);
}

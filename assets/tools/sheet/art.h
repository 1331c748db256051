// Shared vocabulary of the sprite-sheet generator: the facts of a piece as the
// element table states them, colours of the art direction, and small cairo
// helpers.  Pictures are drawn in pixel units with (0, 0) at the top-left of
// the piece's anchor cell.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

constexpr int CELL = 22;

enum SideIndex { SIDE_N = 0, SIDE_E = 1, SIDE_S = 2, SIDE_W = 3, SIDE_NONE = -1 };

struct Opening {
  int side = SIDE_N;
  std::string edge;  // road, raised, pipe, highway, bank-hi-X
  int offset = 0;    // 1: second column (N, S) or second row (E, W)
};

struct ElementFacts {
  int code = 0;
  std::string kind, surface, hand;
  int dir = SIDE_NONE;
  int w = 1, h = 1;
  std::vector<Opening> openings;
  std::string name;
};

struct Pt {
  double x = 0, y = 0;
};
inline Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
inline Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
inline Pt operator*(Pt a, double k) { return {a.x * k, a.y * k}; }

int SideFromLetter(char c);  // N E S W -> index, else SIDE_NONE
int Opposite(int side);
Pt Inward(int side);          // unit vector from the side into the piece
Pt RightOf(Pt travel);        // right-hand normal of a direction (y down)
Pt OpeningPoint(const Opening& o, int w, int h);

// 0xAARRGGBB, not premultiplied.
// The opaque colour u of the way from a to b.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, double u);
void SetColour(cairo_t* cr, std::uint32_t argb);
void FillRect(cairo_t* cr, double x, double y, double w, double h, std::uint32_t argb);
// A crisp 1-px rectangle outline on the pixel grid (x, y the top-left pixel).
void OutlineRect(cairo_t* cr, int x, int y, int w, int h, std::uint32_t argb);
// A straight stroke from (x1, y1) to (x2, y2) in one colour.
void StrokeSegment(cairo_t* cr, double x1, double y1, double x2, double y2, double width, std::uint32_t argb);
void Crisp(cairo_t* cr);   // no anti-aliasing (straight, axis-aligned work)
void Smooth(cairo_t* cr);  // anti-aliasing for curves and diagonals

// Drawing of the pieces.
void DrawElement(cairo_t* cr, const ElementFacts& facts);
// A tunnel inside a run of tunnels: mouths only at the ends the run leaves open
// (portal_a, portal_b: at the piece's first and second opening).
void DrawTunnelChainPiece(cairo_t* cr, const ElementFacts& tunnel, bool portal_a, bool portal_b);
// Scenery objects fill one cell; dir is the side their front faces.
void DrawScenery(cairo_t* cr, const std::string& kind, int dir);
void DrawTerrain(cairo_t* cr, int terrain);

// Surface colours.
namespace colours {
constexpr std::uint32_t GRASS = 0xFF4A9A3E, PLATEAU = 0xFF68B454, LIT = 0xFF82C86C, SHADE = 0xFF3E7A34;
constexpr std::uint32_t WATER = 0xFF2A5EAE, RIPPLE = 0xFF4A7EC8, SAND = 0xFFD8C48A;
constexpr std::uint32_t PAVED = 0xFF5C5C62, PAVED_EDGE = 0xFF34343A, DASH = 0xFFE6E6E6;
constexpr std::uint32_t DIRT = 0xFF9A6A3C, DIRT_SPECK = 0xFF7C5230, DIRT_EDGE = 0xFF5E3E22;
constexpr std::uint32_t ICE = 0xFFC4E4F2, GLINT = 0xFFFFFFFF, ICE_EDGE = 0xFF7FA8BC;
// Raised roads: a deck clearly lighter than the road between dark rails; a
// bridge deck's joints halfway from the deck to the rails.
constexpr std::uint32_t DECK = 0xFFB2B2BA, DECK_LINE = 0xFF8A8A92, DECK_JOINT = 0xFF76767E, RAIL = 0xFF3A3A42,
                        SHADOW = 0x66000000;
constexpr std::uint32_t PILLAR = 0xFF9A9AA2, PILLAR_EDGE = 0xFF2A2A30;
constexpr std::uint32_t WALL = 0xFF8A8680, WALL_EDGE = 0xFF4E4B47, TRUSS = 0xFFC8CCD4, LATTICE = 0xFF24242A;
constexpr std::uint32_t BANK_HIGH = 0xFF7A7A82, BANK_LOW = 0xFF4A4A50, KERB_RED = 0xFFD83030;
constexpr std::uint32_t PIPE = 0xFFAEB6C0, PIPE_LIGHT = 0xFFE0E6EC, PIPE_EDGE = 0xFF525A66,
                        OBSTACLE = 0xFFE08A2C;
// A tunnel's roof is a brown mound, darker at its rim and lit along its ridge.
constexpr std::uint32_t TUNNEL_ROOF = 0xFF4A3A2C, TUNNEL_RIDGE = 0xFF624E3A, TUNNEL_ROOF_SHADE = 0xFF3A2D22,
                        TUNNEL_EDGE = 0xFF2A2018, PORTAL_STONE = 0xFFA49C8C, PORTAL = 0xFF0E0C0A;
constexpr std::uint32_t MEDIAN = 0xFF3E7E36;
constexpr std::uint32_t CHEVRON = 0xFFF0D000, RIBBON = 0xFFD8D8DE;
constexpr std::uint32_t SLALOM_RED = 0xFFE03C3C;
constexpr std::uint32_t MAGENTA = 0xFFE040E0;
constexpr std::uint32_t OUTLINE = 0xFF1A1A1A;
}  // namespace colours

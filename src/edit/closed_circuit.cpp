#include "edit/closed_circuit.h"

#include <optional>

namespace {

constexpr int LAST_SEARCHED_CODE = 190;
constexpr std::uint8_t BANKED_ROAD = 0x30, BANKED_CORNER = 0x34;
constexpr std::uint8_t ELEVATED_SPAN = 0x67, ELEVATED_CORNER = 0x69;
constexpr std::uint8_t HIGHWAY = 0x6D;
constexpr std::uint8_t FIRST_SCENERY = 0x97, LAST_SCENERY = 0xB2;

bool NorthOpen(const TileInfo& tile) { return tile.side_type[NORTH] != 0; }

// The north-west corner of a circuit: north and west closed, east and south
// open.  Its three turns give the other corners.
bool IsCornerPiece(const TileInfo& tile) {
  return tile.side_type[NORTH] == 0 && tile.side_type[WEST] == 0 && tile.side_type[EAST] != 0 &&
         tile.side_type[SOUTH] != 0;
}

std::optional<std::uint8_t> LowestCorner(const TileCatalog& catalog, int family, int height) {
  for (int code = 1; code <= LAST_SEARCHED_CODE; ++code) {
    const TileInfo& tile = catalog.tiles[code];
    if (tile.family == family && tile.height == height && IsCornerPiece(tile)) return std::uint8_t(code);
  }
  return std::nullopt;
}

std::optional<std::uint8_t> LowestStraight(const TileCatalog& catalog, int family) {
  for (int code = 1; code <= LAST_SEARCHED_CODE; ++code) {
    const TileInfo& tile = catalog.tiles[code];
    if (tile.family == family && tile.shortcut == 's' && NorthOpen(tile)) return std::uint8_t(code);
  }
  return std::nullopt;
}

struct Pieces {
  std::uint8_t corner = 0;    // the north-west corner; 0 empties the corner cells
  std::uint8_t straight = 0;  // running north-south
};

// The road families with pieces of their own take them from the catalog: a
// small corner already standing at the north-west cell of a large enough
// selection asks for a large one, and a large one for a small one.  Four large
// corners need four cells each way: in a 3 x 3 selection each one would
// overlap and wipe out the one before it.
std::optional<Pieces> FamilyPieces(const TrackGrid& grid, const TileCatalog& catalog, const CellRect& rect,
                                   int family) {
  constexpr int LARGE_RING_SIDE = 4;
  const TileInfo& there = catalog.tiles[grid.At(rect.x1, rect.y1).track];
  int height = 1;
  if (rect.Width() >= LARGE_RING_SIDE && rect.Height() >= LARGE_RING_SIDE && IsCornerPiece(there))
    height = 3 - there.height;
  const std::optional<std::uint8_t> corner = LowestCorner(catalog, family, height);
  const std::optional<std::uint8_t> straight = LowestStraight(catalog, family);
  if (!corner || !straight) return std::nullopt;
  return Pieces{*corner, *straight};
}

// The other road kinds are named by their shortcut letter, case included.
std::optional<Pieces> LetterPieces(const TileCatalog& catalog, std::uint8_t element) {
  const TileInfo& tile = catalog.tiles[element];
  switch (tile.shortcut) {
    case 'e': return Pieces{ELEVATED_CORNER, NorthOpen(tile) ? element : tile.rotate_clockwise};
    case 'a': return Pieces{BANKED_CORNER, BANKED_ROAD};
    case 'Q':
      for (int side : {NORTH, EAST, SOUTH})
        if (tile.side_type[side] == 2) return Pieces{ELEVATED_CORNER, ELEVATED_SPAN};
      return Pieces{BANKED_CORNER, BANKED_ROAD};
    case 'b': return Pieces{0, HIGHWAY};
    default: return std::nullopt;
  }
}

void BuildRing(TrackGrid& grid, const PlacingRules& rules, const CellRect& r, Pieces pieces) {
  const TileCatalog& catalog = rules.catalog;
  auto turn = [&](std::uint8_t code) { return catalog.tiles[code].rotate_clockwise; };
  std::uint8_t c = pieces.corner, s = pieces.straight;
  if (r.x1 == r.x2) {
    for (int y = r.y1; y <= r.y2; ++y) PlaceElement(grid, rules, r.x1, y, s);
    return;
  }
  if (r.y1 == r.y2) {
    s = turn(s);
    for (int x = r.x1; x <= r.x2; ++x) PlaceElement(grid, rules, x, r.y1, s);
    return;
  }
  // The size of each corner is read after its turn: a two-tall piece turned
  // may be two wide instead (all corners the builder uses are square).
  auto width = [&] { return int(catalog.tiles[c].width); };
  auto height = [&] { return int(catalog.tiles[c].height); };
  PlaceElement(grid, rules, r.x1, r.y1, c);
  c = turn(c);
  PlaceElement(grid, rules, r.x2 - width() + 1, r.y1, c);
  c = turn(c);
  PlaceElement(grid, rules, r.x2 - width() + 1, r.y2 - height() + 1, c);
  c = turn(c);
  PlaceElement(grid, rules, r.x1, r.y2 - height() + 1, c);
  const int w = width(), h = height();
  // Each side's straight is the previous one turned a quarter, so pieces that
  // have a driving direction all run around the circuit the same way.
  for (int y = r.y1 + h; y <= r.y2 - h; ++y) PlaceElement(grid, rules, r.x1, y, s);
  s = turn(s);
  for (int x = r.x1 + w; x <= r.x2 - w; ++x) PlaceElement(grid, rules, x, r.y1, s);
  s = turn(s);
  for (int y = r.y1 + h; y <= r.y2 - h; ++y) PlaceElement(grid, rules, r.x2, y, s);
  s = turn(s);
  for (int x = r.x1 + w; x <= r.x2 - w; ++x) PlaceElement(grid, rules, x, r.y2, s);
}

}  // namespace

CircuitResult BuildClosedCircuit(TrackGrid& grid, const PlacingRules& rules, Selection& selection,
                                 std::uint8_t current_element) {
  NormalizeSelection(selection);
  const CellRect rect = SelectedRect(selection);
  const TileCatalog& catalog = rules.catalog;
  const int family = catalog.tiles[current_element].family;
  std::optional<Pieces> pieces;
  if (family >= 1 && family <= 3) {
    pieces = FamilyPieces(grid, catalog, rect, family);
  } else {
    pieces = LetterPieces(catalog, current_element);
    if (!pieces && current_element >= FIRST_SCENERY && current_element <= LAST_SCENERY) {
      for (int y = rect.y1; y <= rect.y2; ++y)
        for (int x = rect.x1; x <= rect.x2; ++x) PlaceElement(grid, rules, x, y, current_element);
      return CircuitResult::Filled;
    }
  }
  // A catalog without the pieces of a family builds nothing rather than
  // scattering a code that is no piece of the game.
  if (!pieces) return CircuitResult::Nothing;
  // The fixed corners of the other road kinds are all two cells each way; four
  // of them overlapping in a narrow selection would wipe each other out.
  const TileInfo& corner = catalog.tiles[pieces->corner];
  const bool line = rect.Width() == 1 || rect.Height() == 1;
  if (!line && (2 * corner.width > rect.Width() || 2 * corner.height > rect.Height())) return CircuitResult::Nothing;
  BuildRing(grid, rules, rect, *pieces);
  return CircuitResult::Built;
}

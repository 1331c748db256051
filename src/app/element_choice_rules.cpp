// The pure rules of the element choice commands.
#include <cctype>

#include "app/element_choice.h"
#include "edit/placing.h"
#include "platform/text.h"

// Steps a code round a loop of three by table lookup: 0x04 becomes 0x0E, 0x0E becomes 0x18, and
// 0x18 minus 0x14 is 0x04 again. The ranges do not overlap, so their order is free, but a changed
// range or offset must still lead back to its start after three steps.
std::uint8_t CycleMaterial(std::uint8_t code) {
  struct Rule {
    int first, last;
    int to;      // >= 0: this code
    int offset;  // otherwise code + offset
  };
  static const Rule RULES[] = {
      {0x01, 0x01, 0x86, 0},     {0xB3, 0xB5, -1, -0x2C},  {0x86, 0x89, -1, 0x0D},  {0x93, 0x93, 0x01, 0},
      {0x94, 0x96, -1, 0x1F},    {0x04, 0x05, -1, 0x0A},   {0x0E, 0x0F, -1, 0x0A},  {0x18, 0x19, -1, -0x14},
      {0x4A, 0x4A, 0x7D, 0},     {0x7D, 0x7D, 0x8A, 0},    {0x8A, 0x8A, 0x4A, 0},   {0x06, 0x09, -1, 0x0A},
      {0x10, 0x13, -1, 0x0A},    {0x1A, 0x1D, -1, -0x14},  {0x0A, 0x0D, -1, 0x0A},  {0x14, 0x17, -1, 0x0A},
      {0x1E, 0x21, -1, -0x14},   {0x4B, 0x52, -1, 0x33},   {0x7E, 0x85, -1, 0x0D},  {0x8B, 0x92, -1, -0x40},
  };
  for (const Rule& rule : RULES)
    if (code >= rule.first && code <= rule.last)
      return static_cast<std::uint8_t>(rule.to >= 0 ? rule.to : code + rule.offset);
  return code;
}

namespace {

// What the sides of the last placed element ask of the next one: for each side
// of a candidate (north, east, south, west) the side type it must have, 0 for
// no wish.
struct Wanted {
  std::array<std::uint8_t, 4> side{};
  bool Any() const { return side[0] || side[1] || side[2] || side[3]; }
};

bool EmptyCell(const TrackGrid& grid, int x, int y) { return InGrid(x, y) && grid.At(x, y).track == 0; }

// A candidate meets the placed element with its opposite side, so the north side's type is filed
// under SOUTH. A side counts only while the cell in front of it is empty. For an element 2 wide at
// (10, 10) the east wish looks at column 12, in row 10 or, with an east side offset, row 11.
Wanted WantedSides(const TrackGrid& grid, const TileInfo& e, int x, int y) {
  Wanted wanted;
  const int w = e.width, h = e.height;
  auto offset = [&](Side side) { return e.side_offset[side] ? 1 : 0; };
  if (y > 1 && EmptyCell(grid, x + offset(NORTH), y - 1)) wanted.side[SOUTH] = e.side_type[NORTH];
  if (x <= GRID_SIZE - w && EmptyCell(grid, x + w, y + offset(EAST))) wanted.side[WEST] = e.side_type[EAST];
  if (y <= GRID_SIZE - h && EmptyCell(grid, x + offset(SOUTH), y + h)) wanted.side[NORTH] = e.side_type[SOUTH];
  if (x > 1 && EmptyCell(grid, x - 1, y + offset(WEST))) wanted.side[EAST] = e.side_type[WEST];
  return wanted;
}

// One matching side is enough; mismatches on the other wished sides are not held against the
// candidate.
bool Fits(const TileInfo& candidate, const Wanted& wanted) {
  for (int side = 0; side < 4; ++side)
    if (wanted.side[side] && candidate.side_type[side] == wanted.side[side]) return true;
  return false;
}

}  // namespace

std::uint8_t ChooseByLetter(const TrackGrid& grid, const TileCatalog& catalog, Cell last_placed,
                            std::uint8_t current, char key) {
  Wanted wanted;
  // Used when last_placed is off the grid or empty; otherwise the placed element's family replaces
  // it.
  std::uint8_t family = catalog.tiles[current].family;
  if (InGrid(last_placed.x, last_placed.y) && grid.At(last_placed.x, last_placed.y).track != 0) {
    const TileInfo& e = catalog.tiles[ResolveElement(grid, catalog, last_placed.x, last_placed.y)];
    family = e.family;
    wanted = WantedSides(grid, e, last_placed.x, last_placed.y);
  }
  bool by_family = family != 0;
  bool by_connection = wanted.Any();
  const int step = std::isupper(static_cast<unsigned char>(key)) ? -1 : 1;
  const int letter = std::toupper(static_cast<unsigned char>(key));
  // Each pass tries the whole circle of codes, then drops one condition: first the family, then
  // the connection. With neither left and still no hit, no element has the letter and current
  // stays.
  for (;;) {
    for (int i = 1; i <= ELEMENT_CODES; ++i) {
      // The cast wraps round the ends: 0xFF + 1 gives 0x00, and 0x00 - 1 gives 0xFF. Counting from
      // 1 puts current itself last, so another code that passes is preferred.
      const auto code = static_cast<std::uint8_t>(current + step * i);
      const TileInfo& candidate = catalog.tiles[code];
      if (std::toupper(candidate.shortcut) != letter) continue;
      if (by_connection && !Fits(candidate, wanted)) continue;
      if (by_family && candidate.family != family) continue;
      return code;
    }
    if (by_family) {
      by_family = false;
    } else if (by_connection) {
      by_connection = false;
    } else {
      return current;
    }
  }
}

std::uint8_t FillerForKey(char key) {
  switch (key) {
    case 'x': case 'X': return FILLER_SIDE;
    case 'y': case 'Y': return FILLER_BOTTOM;
    case 'z': case 'Z': return FILLER_CORNER;
    default: return 0;
  }
}

NameMatch FindElementCodeByName(const TileCatalog& catalog, const std::string& text) {
  // An empty text would be found at the start of every name, so it is turned away first.
  if (text.empty()) return {};
  const std::string wanted = Lowered(text);
  for (int code = 1; code < ELEMENT_CODES; ++code) {
    // Trimmed before the search, so position and length both refer to the trimmed name: "oo" in "
    // Loop " gives 2 and 4.
    const std::string name = Trimmed(catalog.tiles[code].Name());
    const auto at = Lowered(name).find(wanted);
    if (at != std::string::npos)
      return NameMatch{static_cast<std::uint8_t>(code), static_cast<int>(at) + 1, static_cast<int>(name.size())};
  }
  return {};
}

void TransformPaletteChoice(EditorState& editor, const TileCatalog& catalog, RegionTransform transform) {
  auto pick = [transform](auto& info) {
    switch (transform) {
      case RegionTransform::FlipHorizontal: return info.flip_horizontal;
      case RegionTransform::FlipVertical: return info.flip_vertical;
      case RegionTransform::RotateClockwise: return info.rotate_clockwise;
      case RegionTransform::RotateCounterClockwise: return info.rotate_counter_clockwise;
    }
    return info.flip_horizontal;
  };
  if (editor.palette_page <= 9) {
    editor.current_element = pick(catalog.tiles[editor.current_element]);
  } else if (editor.palette_page == 10 && editor.current_terrain < TERRAIN_CODES) {
    // The bound just tested keeps a code of TERRAIN_CODES or more from indexing past the terrain
    // table.
    editor.current_terrain = pick(catalog.terrains[editor.current_terrain]);
  }
}

std::uint8_t PickedElement(const TrackGrid& grid, int x, int y) {
  int owner_x = x, owner_y = y;
  OwnerCell(grid, x, y, owner_x, owner_y);
  return grid.At(owner_x, owner_y).track;
}

std::optional<std::uint8_t> LinkingElement(const TrackGrid& grid, const TileCatalog& catalog, int x, int y) {
  // Reads the neighbour's side that faces (x, y): the cell above is asked for its SOUTH side.
  // Outside the grid counts as no road.
  auto owner_side = [&](int nx, int ny, Side side) -> std::uint8_t {
    if (!InGrid(nx, ny)) return 0;
    return catalog.tiles[ResolveElement(grid, catalog, nx, ny)].side_type[side];
  };
  const std::array<std::uint8_t, 4> wanted = {owner_side(x, y - 1, SOUTH), owner_side(x + 1, y, WEST),
                                              owner_side(x, y + 1, NORTH), owner_side(x - 1, y, EAST)};
  int roads = 0;
  for (std::uint8_t w : wanted) roads += w != 0;
  if (roads < 2) return std::nullopt;
  const std::uint8_t own = ResolveElement(grid, catalog, x, y);
  // Starting after own lets repeated calls walk through all fitting elements, with own tried last.
  for (int i = 1; i <= ELEMENT_CODES; ++i) {
    const auto code = static_cast<std::uint8_t>(own + i);
    const TileInfo& tile = catalog.tiles[code];
    // All four sides must be equal, zeros included: roads of type 1 to the north and south alone
    // ask for {1, 0, 1, 0}, so a crossing is refused.
    if (tile.width == 1 && tile.height == 1 && tile.side_type == wanted) return code;
  }
  return std::nullopt;
}

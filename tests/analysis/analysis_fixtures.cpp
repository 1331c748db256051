/*
 * Builds tile catalogs and track grids for tests from short texts. Piece turns openings and exits
 * into a tile record, and Catalog uses it for the pieces the grids are made of. Draw and
 * Serpentine fill a grid through Put, one from a character picture, the other as ten joined lanes;
 * neither looks at the catalog, so the caller has to pair the two.
 */
#include "analysis_fixtures.h"

#include <sstream>

namespace trace_fixture {

namespace {

int SideIndex(char c) {
  switch (c) {
    case 'N': return NORTH;
    case 'E': return EAST;
    case 'S': return SOUTH;
    default: return WEST;
  }
}

void Put(TrackGrid& grid, int x, int y, std::uint8_t code) {
  if (InGrid(x, y)) grid.At(x, y).track = code;
}

}  // namespace

// Openings read as side, colon, type digit and an optional plus for the offset; in exits, S>NE
// sets the north and east bits in the mask of the south side.
TileInfo Piece(const std::string& openings, const std::string& exits, int tokens, int width, int height,
               char shortcut) {
  TileInfo tile;
  tile.width = static_cast<std::uint8_t>(width);
  tile.height = static_cast<std::uint8_t>(height);
  tile.tokens = static_cast<std::uint8_t>(tokens);
  tile.shortcut = static_cast<std::uint8_t>(shortcut);
  std::istringstream in(openings);
  for (std::string item; in >> item;) {
    int side = SideIndex(item[0]);
    tile.side_type[side] = static_cast<std::uint8_t>(item[2] - '0');
    tile.side_offset[side] = item.size() > 3 && item[3] == '+';
  }
  std::istringstream out(exits);
  for (std::string item; out >> item;)
    for (std::size_t i = 2; i < item.size(); ++i) tile.exit_mask[SideIndex(item[0])] |= 1 << SideIndex(item[i]);
  return tile;
}

TileCatalog Catalog() {
  TileCatalog catalog;
  // Codes without an entry below keep this size of 1 by 1 and otherwise the defaults of TileInfo.
  for (TileInfo& tile : catalog.tiles) tile.width = tile.height = 1;
  auto& t = catalog.tiles;
  for (std::uint8_t code : {START_NORTH, START_SOUTH}) t[code] = Piece("N:1 S:1", "N>S S>N", 10);
  t[START_EAST] = Piece("E:1 W:1", "E>W W>E", 10);
  t[STRAIGHT_NS] = Piece("N:1 S:1", "N>S S>N", 10);
  t[STRAIGHT_EW] = Piece("E:1 W:1", "E>W W>E", 10);
  t[CORNER_ES] = Piece("E:1 S:1", "E>S S>E", 12);
  t[CORNER_SW] = Piece("S:1 W:1", "S>W W>S", 12);
  t[CORNER_NE] = Piece("N:1 E:1", "N>E E>N", 12);
  t[CORNER_NW] = Piece("N:1 W:1", "N>W W>N", 12);
  t[LARGE_CORNER_ES] = Piece("E:1 S:1", "E>S S>E", 20, 2, 2);
  t[RAMP_UP_NORTH] = Piece("N:2 S:1", "N>S S>N", 11);
  t[RAMP_UP_SOUTH] = Piece("N:1 S:2", "N>S S>N", 11);
  t[ELEVATED_NS] = Piece("N:2 S:2", "N>S S>N", 11);
  t[TUNNEL_NS] = Piece("N:1 S:1", "N>S S>N", 11, 1, 1, 't');
  t[SLALOM_NS] = Piece("N:1 S:1", "N>S S>N", 14, 1, 1, 't');
  t[CROSSROAD] = Piece("N:1 E:1 S:1 W:1", "N>S E>W S>N W>E", 11);
  t[FORK_NORTH_EAST] = Piece("N:1 E:1 S:1", "N>S E>S S>NE", 14);
  t[MERGE_NORTH] = Piece("N:1 E:1 S:1", "N>ES E>N S>N", 14);
  t[FORK_SOUTH_WEST] = Piece("N:1 S:1 W:1", "N>SW S>N W>N", 14);
  t[MERGE_SOUTH] = Piece("N:1 S:1 W:1", "N>S S>NW W>S", 14);
  // East and west are openings without exits, so a route coming in there has nowhere to go.
  t[U_TURN] = Piece("N:1 E:1 S:1 W:1", "N>S S>N", 11);
  return catalog;
}

// The first string is row 1 and its first character column 1; a character not in the table gives
// code 0.
TrackGrid Draw(std::initializer_list<const char*> rows) {
  TrackGrid grid;
  int y = 1;
  for (const char* row : rows) {
    for (int x = 1; row[x - 1] != 0; ++x) {
      std::uint8_t code = 0;
      switch (row[x - 1]) {
        case '^': code = START_NORTH; break;
        case 'v': code = START_SOUTH; break;
        case '>': code = START_EAST; break;
        case '|': code = STRAIGHT_NS; break;
        case '-': code = STRAIGHT_EW; break;
        case 'r': code = CORNER_ES; break;
        case '7': code = CORNER_SW; break;
        case 'L': code = CORNER_NE; break;
        case 'J': code = CORNER_NW; break;
        case 'A': code = RAMP_UP_NORTH; break;
        case 'V': code = RAMP_UP_SOUTH; break;
        case '!': code = ELEVATED_NS; break;
        case 'T': code = TUNNEL_NS; break;
        case 'S': code = SLALOM_NS; break;
        case '+': code = CROSSROAD; break;
        case 'Y': code = FORK_NORTH_EAST; break;
        case 'M': code = MERGE_NORTH; break;
        case 'y': code = FORK_SOUTH_WEST; break;
        case 'm': code = MERGE_SOUTH; break;
        case 'U': code = U_TURN; break;
        case 'f': code = FILLER_SIDE; break;
        case 'g': code = FILLER_BOTTOM; break;
        case 'h': code = FILLER_CORNER; break;
        // Just this one cell is written, so a drawing must spell out the fillers f, g and h
        // itself.
        case 'C': code = LARGE_CORNER_ES; break;
        default: break;
      }
      Put(grid, x, y, code);
    }
    ++y;
  }
  return grid;
}

void SetTerrain(TrackGrid& grid, int x, int y, int terrain) {
  grid.At(x, y).terrain = static_cast<std::uint8_t>(terrain);
}

// Lanes stand at columns 1, 4 and so on to 28, running up and down in turn, and the module letters
// fill their rows in order. Once the letters run out, straights take the remaining rows; letters
// left after the last lane are unused.
TrackGrid Serpentine(const std::string& modules) {
  TrackGrid grid;
  constexpr int LANES = 10;
  std::size_t next = 0;
  for (int lane = 0; lane < LANES; ++lane) {
    const int x = 1 + 3 * lane;
    const bool up = lane % 2 == 0;
    const int side = up ? 1 : -1;  // the column the lane's branches use
    int row = up ? 29 : 2;
    const int last_row = up ? 2 : 29;
    const int step = up ? -1 : 1;
    if (lane == 0) {
      Put(grid, x, row, START_NORTH);
      row += step;
    }
    while (up ? row >= last_row : row <= last_row) {
      char module = next < modules.size() ? modules[next] : '|';
      bool room_for_two = up ? row - 1 >= last_row : row + 1 <= last_row;
      // A D without room for two rows puts down a straight but is not consumed, so it is tried
      // again in the next lane.
      if (module == 'D' && !room_for_two) module = '|';  // a pair never straddles a turn
      else if (next < modules.size()) ++next;
      switch (module) {
        case 'F': Put(grid, x, row, up ? FORK_NORTH_EAST : FORK_SOUTH_WEST); break;
        case 'R':
          Put(grid, x, row, up ? FORK_NORTH_EAST : FORK_SOUTH_WEST);
          if (up) {  // the orphan filler sends the branch back into its straight
            Put(grid, x + 1, row, STRAIGHT_EW);
            Put(grid, x + 2, row, FILLER_SIDE);
          }
          break;
        // Both pieces are met from a side with a single exit, S>N going up and N>S going down, so
        // the lane passes without a choice.
        case 'M': Put(grid, x, row, up ? MERGE_NORTH : FORK_NORTH_EAST); break;
        // Going up from row r, the branch runs east, north and west to rejoin in row r - 1; the
        // pair fills both rows, hence the extra step.
        case 'D':
          Put(grid, x, row, up ? FORK_NORTH_EAST : FORK_SOUTH_WEST);
          Put(grid, x + side, row, up ? CORNER_NW : CORNER_ES);
          Put(grid, x + side, row + step, up ? CORNER_SW : CORNER_NE);
          Put(grid, x, row + step, up ? MERGE_NORTH : MERGE_SOUTH);
          row += step;
          break;
        default: Put(grid, x, row, STRAIGHT_NS); break;
      }
      row += step;
    }
    // The turn into the next lane along row 1 or row 30.
    const int turn_row = up ? 1 : 30;
    Put(grid, x, turn_row, up ? CORNER_ES : CORNER_NE);
    Put(grid, x + 1, turn_row, STRAIGHT_EW);
    Put(grid, x + 2, turn_row, STRAIGHT_EW);
    // The tenth lane stands at column 28, so its turn ends at column 30 with no lane to join.
    if (lane + 1 < LANES) Put(grid, x + 3, turn_row, up ? CORNER_SW : CORNER_NW);
  }
  return grid;
}

}  // namespace trace_fixture

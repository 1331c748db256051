// A plain route search over the catalog's connection facts, for testing the
// catalog against real tracks: a car leaves the start/finish line, crosses
// touching sides of equal kind that line up, leaves each piece through any
// exit its entry side allows, and may jump over one cell from a raised edge
// (plain ramps included).  None of the path tracer's further rules apply.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <queue>
#include <vector>

#include "model/tile_catalog.h"
#include "model/track_grid.h"

struct RouteBack {
  int start_lines = 0;
  bool found = false;
  int tokens = 0;  // of the cheapest route, counted as the lap-time estimate does (+10)
  int tiles = 0;   // of that route, two-cell pieces counting 2, plus 1
};

inline bool IsStartLine(std::uint8_t code) {
  static const std::uint8_t CODES[] = {0x01, 0x86, 0x93, 0xB4, 0x88, 0x95, 0xB3, 0x87, 0x94, 0xB5, 0x89, 0x96};
  for (std::uint8_t c : CODES)
    if (c == code) return true;
  return false;
}

inline int StartHeading(std::uint8_t code) {
  switch (code) {
    case 0x01: case 0x86: case 0x93: return NORTH;
    case 0xB4: case 0x88: case 0x95: return EAST;
    case 0xB3: case 0x87: case 0x94: return SOUTH;
    default: return WEST;
  }
}

inline RouteBack FindRouteBack(const TrackGrid& grid, const TileCatalog& catalog) {
  RouteBack result;
  int sx = 0, sy = 0;
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x)
      if (IsStartLine(grid.At(x, y).track)) {
        ++result.start_lines;
        sx = x;
        sy = y;
      }
  if (result.start_lines != 1) return result;

  // The anchor of the piece covering (x, y), or false outside the grid.
  auto anchor = [&](int& x, int& y) {
    if (!InGrid(x, y)) return false;
    std::uint8_t c = grid.At(x, y).track;
    if (c == FILLER_SIDE || c == FILLER_CORNER) --x;
    if (c == FILLER_BOTTOM || c == FILLER_CORNER) --y;
    return InGrid(x, y);
  };
  struct State {
    int cost, tiles, x, y, heading;
    bool operator>(const State& other) const { return cost > other.cost; }
  };
  std::priority_queue<State, std::vector<State>, std::greater<State>> queue;
  std::vector<int> best(31 * 31 * 4, 1 << 30);
  queue.push({0, 0, sx, sy, StartHeading(grid.At(sx, sy).track)});
  while (!queue.empty()) {
    State s = queue.top();
    queue.pop();
    const TileInfo& c = catalog.tiles[grid.At(s.x, s.y).track];
    int h = s.heading, e = h ^ 2, o = c.side_offset[h] ? 1 : 0;
    static const int DX[] = {0, 1, 0, -1}, DY[] = {-1, 0, 1, 0};
    int base_x = h == NORTH || h == SOUTH ? s.x + o : (h == EAST ? s.x + c.width : s.x - 1);
    int base_y = h == EAST || h == WEST ? s.y + o : (h == SOUTH ? s.y + c.height : s.y - 1);
    for (int jump = 0; jump < 2; ++jump) {
      if (jump == 1 && c.side_type[h] != 2) break;
      int nx = base_x + jump * DX[h], ny = base_y + jump * DY[h];
      if (!anchor(nx, ny)) break;
      const TileInfo& n = catalog.tiles[grid.At(nx, ny).track];
      if (n.side_type[e] == 0) continue;  // nothing to land on: only a jump goes on
      if (n.side_type[e] != c.side_type[h]) break;
      bool aligned = h == NORTH || h == SOUTH ? nx + (n.side_offset[e] ? 1 : 0) == s.x + o
                                              : ny + (n.side_offset[e] ? 1 : 0) == s.y + o;
      if (!aligned) break;
      int cost = s.cost + n.tokens;
      int tiles = s.tiles + (n.width > 1 || n.height > 1 ? 2 : 1);
      if (nx == sx && ny == sy) {
        if (!result.found || cost + 10 < result.tokens) {
          result.found = true;
          result.tokens = cost + 10;
          result.tiles = tiles + 1;
        }
        break;
      }
      for (int side = 0; side < 4; ++side) {
        if (!(n.exit_mask[e] & (1 << side))) continue;
        int& known = best[(ny * 31 + nx) * 4 + side];
        if (cost < known) {
          known = cost;
          queue.push({cost, tiles, nx, ny, side});
        }
      }
      break;
    }
  }
  return result;
}

#include "edit/terrain_tools.h"

#include <array>
#include <vector>

namespace {

// The four cells around a corner point, in the order they are visited, and the
// corner of each cell the point is: (X + 1, Y + 1) north-west, (X, Y)
// south-east, (X, Y + 1) north-east, (X + 1, Y) south-west.
constexpr int VISITS = 4;
constexpr int VISIT_DX[VISITS] = {1, 0, 0, 1};
constexpr int VISIT_DY[VISITS] = {1, 0, 1, 0};

struct Spread {
  int dx1, dy1, dx2, dy2;  // the two corner points, relative to (X, Y), the tool goes on to
};

// One table row: the new code for each old code (-1 = unchanged) and, for the
// codes that leave two opposite corners raised, where the change spreads.
struct CornerRule {
  std::array<int, 19> next;
  int spread_from = -1;  // the old code that spreads
  Spread spread{};
};

struct Tool {
  std::array<CornerRule, VISITS> rules;
};

constexpr int U = -1;  // unchanged

//                              0  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18
const Tool RAISE = {{{
    {{11, 11, 11, 11, 11, 11, U, U, U, 16, 18, U, 8, 6, 7, U, U, 6, U}, 13, {1, 0, 0, 1}},
    {{13, 13, 13, 13, 13, 13, U, 18, 16, U, U, 6, 9, U, 10, 6, U, U, U}, 11, {-1, 0, 0, -1}},
    {{14, 14, 14, 14, 14, 14, U, U, 15, 17, U, 7, 6, 10, U, U, 6, U, U}, 12, {-1, 0, 0, 1}},
    {{12, 12, 12, 12, 12, 12, U, 15, U, U, 17, 8, U, 9, 6, U, U, U, 6}, 14, {0, -1, 1, 0}},
}}};

const Tool LOWER = {{{
    {{U, U, U, U, U, U, 17, 14, 12, U, U, 0, U, U, U, 0, 9, U, 10}, 15, {1, 0, 0, 1}},
    {{U, U, U, U, U, U, 15, U, U, 12, 14, U, U, 0, U, U, 8, 0, 7}, 17, {0, -1, -1, 0}},
    {{U, U, U, U, U, U, 16, 11, U, U, 13, U, U, U, 0, 8, U, 9, 0}, 18, {-1, 0, 0, 1}},
    {{U, U, U, U, U, U, 18, U, 11, 13, U, U, 0, U, U, 7, 0, 10, U}, 16, {1, 0, 0, -1}},
}}};

const Tool ADD_WATER = {{{
    {{5, U, 1, 1, 1, U, U, U, U, U, U, U, U, U, U, U, U, U, U}},
    {{3, U, 1, U, 1, 1, U, U, U, U, U, U, U, U, U, U, U, U, U}},
    {{4, U, 1, 1, U, 1, U, U, U, U, U, U, U, U, U, U, U, U, U}},
    {{2, U, U, 1, 1, 1, U, U, U, U, U, U, U, U, U, U, U, U, U}},
}}};

const Tool REMOVE_WATER = {{{
    {{U, 3, 0, U, 0, 0, U, U, U, U, U, U, U, U, U, U, U, U, U}},
    {{U, 5, 0, 0, 0, U, U, U, U, U, U, U, U, U, U, U, U, U, U}},
    {{U, 2, U, 0, 0, 0, U, U, U, U, U, U, U, U, U, U, U, U, U}},
    {{U, 4, 0, 0, U, 0, U, U, U, U, U, U, U, U, U, U, U, U, U}},
}}};

// Applying the tool to a corner point visits its four cells in order; a spread
// applies the tool to two more points, each completely, before the next cell of
// the first point is visited.  That depth-first order is kept with an explicit
// stack, so no input can exhaust the call stack.  Every spread turns a cell
// into plateau (raising) or grass (lowering), codes the same tool never spreads
// from again, so the work is bounded by the number of cells.
struct Frame {
  int x, y;
  int visit;
};

void ApplyTool(const Tool& tool, TrackGrid& grid, int x, int y, CellDrawer draw_cell) {
  std::vector<Frame> stack{{x, y, 0}};
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.visit == VISITS) {
      stack.pop_back();
      continue;
    }
    const int visit = frame.visit++;
    const int px = frame.x, py = frame.y;
    const int cx = px + VISIT_DX[visit], cy = py + VISIT_DY[visit];
    if (!InGrid(cx, cy)) continue;
    std::uint8_t& terrain = grid.At(cx, cy).terrain;
    const int old = terrain;
    const CornerRule& rule = tool.rules[visit];
    // Codes past the terrain table (possible in files) are left as they are.
    if (old < static_cast<int>(rule.next.size()) && rule.next[old] != U)
      terrain = static_cast<std::uint8_t>(rule.next[old]);
    if (draw_cell) draw_cell(cx, cy);
    if (old == rule.spread_from) {
      // Pushed second first so that the first point is worked off first.
      stack.push_back({px + rule.spread.dx2, py + rule.spread.dy2, 0});
      stack.push_back({px + rule.spread.dx1, py + rule.spread.dy1, 0});
    }
  }
}

}  // namespace

void RaiseMountain(TrackGrid& grid, int x, int y, CellDrawer draw_cell) { ApplyTool(RAISE, grid, x, y, draw_cell); }
void LowerMountain(TrackGrid& grid, int x, int y, CellDrawer draw_cell) { ApplyTool(LOWER, grid, x, y, draw_cell); }
void AddWater(TrackGrid& grid, int x, int y, CellDrawer draw_cell) { ApplyTool(ADD_WATER, grid, x, y, draw_cell); }
void RemoveWater(TrackGrid& grid, int x, int y, CellDrawer draw_cell) {
  ApplyTool(REMOVE_WATER, grid, x, y, draw_cell);
}

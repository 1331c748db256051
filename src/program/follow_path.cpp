/*
 * Replays a planned route on the screen: a coloured block and the element's sprite are drawn, held
 * for a moment, then wiped by redrawing the cells from the program's state. Input is fetched
 * between steps, so a key can stop the loop. Either way the keyboard cursor ends on the plan's
 * last position and the grid and panel are drawn anew.
 */
#include "program/follow_path.h"

#include "analysis/path_walk.h"
#include "platform/input_frame.h"
#include "platform/screen.h"
#include "program/program.h"
#include "program/program_drawing.h"
#include "program/screen_updates.h"
#include "render/grid_drawing.h"
#include "render/sprite_sheet.h"

namespace {

void HighlightElement(const Program& p, int x, int y, const TileInfo& tile) {
  const int w = tile.width > 1 ? 2 : 1, h = tile.height > 1 ? 2 : 1;
  const int left = GRID_X + (x - 1) * CELL_SIZE, top = GRID_Y + (y - 1) * CELL_SIZE;
  // The far corner belongs to the box, hence the - 1: a 2 by 1 element covers 2 * CELL_SIZE by
  // CELL_SIZE pixels.
  FillBox(nullptr, left, top, left + w * CELL_SIZE - 1, top + h * CELL_SIZE - 1, HIGHLIGHT_COLOUR);
  for (int j = 0; j < h; ++j)
    for (int k = 0; k < w; ++k) DrawTile(p, tile.sprite_column + k, tile.sprite_row + j, left + k * CELL_SIZE, top + j * CELL_SIZE);
}

void RedrawElement(const Program& p, int x, int y, const TileInfo& tile) {
  RedrawCell(p, x, y);
  // An element at column or row GRID_SIZE has no second cell on the grid, so that part is skipped.
  if (tile.width > 1 && x < GRID_SIZE) {
    RedrawCell(p, x + 1, y);
    if (tile.height > 1 && y < GRID_SIZE) RedrawCell(p, x + 1, y + 1);
  }
  if (tile.height > 1 && y < GRID_SIZE) RedrawCell(p, x, y + 1);
}

}  // namespace

bool FollowPath(Program& p, const PathTables& tables, int path, int stop_code) {
  const FollowPlan plan = PlanFollowPath(tables, p.grid, p.catalog, path, stop_code);
  if (!plan.moves_cursor) return false;
  bool cut_short = false;
  for (const PathCursor& cell : plan.steps) {
    const TileInfo& tile = p.catalog.tiles[p.grid.At(cell.x, cell.y).track];
    HighlightElement(p, cell.x, cell.y, tile);
    Sleep(FOLLOW_STEP_MS);
    RedrawElement(p, cell.x, cell.y, tile);
    NextInputFrame(0);
    // The key is left for whoever reads keys next: it ends the replay and still counts.
    if (!CurrentInput().keys.empty()) {
      cut_short = true;
      break;
    }
  }
  // The end comes from the plan, not from the step reached, so a replay cut short leaves the
  // cursor in the same place.
  p.editor.keyboard_cursor = Cell{plan.cursor.x, plan.cursor.y};
  RedrawGridAndPanel(p);
  RefreshKeyboardCursorFrame(p, true);
  return cut_short;
}

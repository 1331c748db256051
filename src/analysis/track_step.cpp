#include "analysis/track_step.h"

#include "analysis/check_code.h"
#include "analysis/game_tables.h"

namespace {

// The slope terrain that falls away in the direction of travel.
int FallingSlope(int heading) {
  constexpr int SLOPES[4] = {9, 8, 7, 10};
  return SLOPES[heading];
}

PathCursor Failed(const PathCursor& cursor, int code) {
  PathCursor result = cursor;
  result.code = static_cast<std::int16_t>(code);
  return result;
}

}  // namespace

bool IsPlainRamp(const TileInfo& tile, int heading) {
  return tile.width == 1 && tile.height == 1 && tile.side_type[heading] == 2 &&
         tile.side_type[Opposite(heading)] == 1;
}

PathCursor StepAlongTrack(const TrackGrid& grid, const TileCatalog& catalog, const PathCursor& cursor,
                          bool landing) {
  const int h = cursor.heading;
  const int e = Opposite(h);
  const TileInfo& here = catalog.tiles[grid.At(cursor.x, cursor.y).track];
  const int o = here.side_offset[h] != 0 ? 1 : 0;
  const bool over_edge = here.side_type[h] == 2;
  const bool ramp_take_off = over_edge && IsPlainRamp(here, h);

  // The jump retry is a second pass with `landing` set, not a nested call.
  for (;;) {
    int x = cursor.x, y = cursor.y;
    switch (h) {
      case NORTH: x += o; y -= 1; break;
      case EAST: x += here.width; y += o; break;
      case SOUTH: x += o; y += here.height; break;
      default: x -= 1; y += o; break;
    }
    if (landing && over_edge) {
      x += HEADING_DX[h];
      y += HEADING_DY[h];
    }
    if (!InGrid(x, y)) return Failed(cursor, GRID_BORDER);
    switch (grid.At(x, y).track) {
      case FILLER_SIDE: x -= 1; break;
      case FILLER_BOTTOM: y -= 1; break;
      case FILLER_CORNER: x -= 1; y -= 1; break;
      default: break;
    }
    if (x < 1 || y < 1) return Failed(cursor, GRID_BORDER);

    const TileInfo& next = catalog.tiles[grid.At(x, y).track];
    if (next.side_type[e] == 0) {
      if (!landing && over_edge) {
        landing = true;
        continue;
      }
      if (ramp_take_off) return Failed(cursor, JUMP_TOO_LONG);
      if (over_edge) return Failed(cursor, BRIDGE_INTERRUPTED);
      return Failed(cursor, PATH_INTERRUPTED);
    }

    // Each rule that applies replaces the code of an earlier one.
    int code = 0;
    if (next.side_type[e] != here.side_type[h]) code = TRACK_TYPE_MISMATCH;
    if (landing && over_edge) {
      int take_off_terrain = grid.At(cursor.x, cursor.y).terrain;
      int landing_terrain = grid.At(x, y).terrain;
      bool feasible = ramp_take_off
                          ? take_off_terrain != FallingSlope(h) && !(take_off_terrain == 0 && landing_terrain == 6)
                          : take_off_terrain == 6 && landing_terrain != 6;
      if (!feasible) code = JUMP_NOT_FEASIBLE;
    }
    int next_offset = next.side_offset[e] != 0 ? 1 : 0;
    bool aligned = (h == NORTH || h == SOUTH) ? x + next_offset == cursor.x + o : y + next_offset == cursor.y + o;
    if (!aligned) code = PATH_INTERRUPTED;
    bool turned = cursor.entry_side != e;
    // A ramp straight after a turn, a tunnel or a chicane (the pieces after
    // which the game counts the run-up from nothing; a slalom keeps it) only
    // passes as a bump: a ramp facing back.  A ramp at the border has nothing
    // beyond it to look at, and the route ends there at the border, which the
    // next step reports.
    const int fx = x + HEADING_DX[h], fy = y + HEADING_DY[h];
    if ((turned || ResetsRunUp(grid.At(cursor.x, cursor.y).track)) && IsPlainRamp(next, h) && InGrid(fx, fy) &&
        catalog.tiles[ResolveElement(grid, catalog, fx, fy)].side_type[e] != 2)
      code = SHORT_RUN_UP;
    int heading = h;
    int m = next.exit_mask[e] & 0x0F;
    int straight = SideBit(h);
    int neighbours = SideBit((h + 1) & 3) | SideBit((h + 3) & 3);
    if (m == 0) {
      code = NO_EXIT;
      heading = NORTH;
    } else if (SideCount(m) == 1) {
      heading = FirstSide(m);
    } else if ((m & straight) && SideCount(m) == 2 && (m & neighbours)) {
      heading = landing ? FirstSide(m & neighbours) : h;
    }

    PathCursor result;
    result.x = static_cast<std::int8_t>(x);
    result.y = static_cast<std::int8_t>(y);
    result.heading = static_cast<Heading>(heading);
    result.entry_side = static_cast<Heading>(e);
    result.code = static_cast<std::int16_t>(code);
    return result;
  }
}

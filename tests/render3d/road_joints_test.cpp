// The 3D models join up: along every route the tracer finds on the players'
// tracks, the road of one element ends where the next one's begins, at the
// same height; a ramp that jumps ends at deck height.  And each model's roads
// leave through its catalog openings at the heights of their edge kinds.
#include <gtest/gtest.h>


#include "analysis/path_tracer.h"
#include "analysis/track_step.h"
#include "files/track_file.h"
#include "model_fixtures.h"
#include "render3d/driver_view.h"
#include "render3d/model_proportions.h"
#include "render3d/piece_models.h"
#include "render3d/terrain_model.h"
#include "test_support.h"

namespace {

constexpr float TOLERANCE = 0.002f;  // cells: a twentieth of a sheet pixel

std::string Where(const std::string& file, const PathCursor& from, const PathCursor& to) {
  return file + ": (" + std::to_string(from.x) + "," + std::to_string(from.y) + ") to (" + std::to_string(to.x) + "," +
         std::to_string(to.y) + ")";
}

// Walks each segment cell by cell with StepAlongTrack and compares the last road sample of the
// cell being left with the first sample of the cell being entered.
TEST(RoadJoints, EveryStepOfEveryTracedRouteOnTheRealTracksMeetsTheNextRoad) {
  REQUIRE_SHARED_TRACKS();
  const Models& m = TheModels();
  int joints = 0, jumps = 0;
  for (const std::string& file : SharedTrackFiles()) {
    TrackGrid grid;
    ASSERT_TRUE(ReadTrackFromFile(SharedTracksDirectory() + file, grid)) << file;
    const PathTables tables = TraceAllPaths(grid, m.catalog);
    // segment_count may exceed MAX_SEGMENTS; the walk then stops at that limit.
    for (int n = 1; n <= std::min(tables.segment_count, MAX_SEGMENTS); ++n) {
      const PathSegment& s = tables.Segment(n);
      PathCursor car;
      car.x = s.start.x, car.y = s.start.y, car.heading = s.heading, car.entry_side = s.entry_side;
      // A lone segment that reaches the finish can end in the cell where it began. The loop below
      // would then stop before its first step, so this flag forces one step.
      bool step_first = tables.segment_count == 1 && s.reaches_finish;
      // The step limit ends a walk that never arrives at the segment's end cell.
      for (int steps = 0; steps < MAX_SEGMENT_STEPS && (step_first || car.x != s.end.x || car.y != s.end.y); ++steps) {
        step_first = false;
        const PathCursor next = StepAlongTrack(grid, m.catalog, car, false);
        const std::vector<RoadSample> out =
            PlacedRoad(grid, m.catalog, m.pieces, car.x, car.y, car.entry_side, car.heading);
        const std::vector<RoadSample> in =
            PlacedRoad(grid, m.catalog, m.pieces, next.x, next.y, next.entry_side, next.heading);
        // back() and front() below are undefined on an empty vector, so both roads must be checked
        // first.
        ASSERT_FALSE(out.empty()) << Where(file, car, next) << " has no road to drive";
        ASSERT_FALSE(in.empty()) << Where(file, car, next) << " has no road to drive";
        const Vec3 end = out.back().position, start = in.front().position;
        // The gap is measured on the ground plane only; heights are compared separately. Roads
        // that meet give about 0 and a jump over one cell gives about 1, so 0.5 tells them apart.
        const float gap = Length(Vec3{end.x - start.x, 0, end.z - start.z});
        if (gap > 0.5f) {
          // A jump over one cell: the take-off ends at deck height above its ground.
          const int code = grid.At(car.x, car.y).track;
          // Cells count from 1 but positions from 0, so cell 5 spans 4 to 5 and an end at x = 5
          // becomes offset 1 within the cell.
          const float ground = GroundHeight(grid, car.x, car.y, end.x - (car.x - 1), end.z - (car.y - 1));
          EXPECT_NEAR(end.y - ground, DECK_HEIGHT + ROAD_LIFT, TOLERANCE) << Where(file, car, next) << " code " << code;
          EXPECT_NEAR(gap, 1.0f, TOLERANCE) << Where(file, car, next);
          ++jumps;
        } else {
          EXPECT_LT(gap, TOLERANCE) << Where(file, car, next);
          EXPECT_NEAR(end.y, start.y, TOLERANCE) << Where(file, car, next);
          ++joints;
        }
        car = next;
      }
    }
  }
  EXPECT_GT(joints, 500);  // the real tracks hold hundreds of joints
  EXPECT_GT(jumps, 0);     // and jumps among them
}

// North is negative z and east is positive x. West is the remainder, so a direction with no x or z
// part past 0.5 also gives WEST.
int SideOfDirection(Vec3 d) {
  if (d.z < -0.5f) return NORTH;
  if (d.x > 0.5f) return EAST;
  if (d.z > 0.5f) return SOUTH;
  return WEST;
}

TEST(RoadJoints, EveryModelLeavesThroughItsOpeningsAtTheHeightOfTheirEdgeKind) {
  const Models& m = TheModels();
  int roads = 0;
  for (int code = 1; code < ELEMENT_CODES; ++code) {
    const TileInfo& tile = m.catalog.tiles[code];
    // Any size other than 2 counts as one cell.
    const int w = tile.width == 2 ? 2 : 1, h = tile.height == 2 ? 2 : 1;
    for (int entry = 0; entry < 4; ++entry) {
      if (tile.side_type[entry] == 0) continue;
      for (int exit = 0; exit < 4; ++exit) {
        // Bit n of the entry's mask allows leaving by side n: a mask of 4 allows side 2 alone.
        if (!(tile.exit_mask[entry] & (1 << exit)) || tile.side_type[exit] == 0) continue;
        const RoadPath path = DrivenPath(m.pieces[code], entry, exit);
        ASSERT_GE(path.samples.size(), 2u) << "code " << code << " from side " << entry << " to " << exit;
        for (const auto& [side, sample] : {std::pair{entry, path.samples.front()}, std::pair{exit, path.samples.back()}}) {
          // PortOf takes only whether the opening is offset, not the offset's value.
          const Port port = PortOf(side, tile.side_offset[side] != 0, w, h);
          EXPECT_NEAR(sample.position.x, port.position.x, TOLERANCE) << "code " << code << " side " << side;
          EXPECT_NEAR(sample.position.z, port.position.z, TOLERANCE) << "code " << code << " side " << side;
          EXPECT_NEAR(sample.position.y, OpeningHeight(tile.side_type[side]), TOLERANCE)
              << "code " << code << " side " << side;
        }
        // It drives in through the entry and out through the exit.
        EXPECT_EQ(SideOfDirection(path.samples.front().tangent), entry ^ 2) << "code " << code;
        // The last tangent points outward and names the exit itself. The first points inward, so
        // it is compared with the side opposite the entry: 1 ^ 2 is 3.
        EXPECT_EQ(SideOfDirection(path.samples.back().tangent), exit) << "code " << code;
        ++roads;
      }
    }
  }
  // Keeps the test from passing when the loops above skip nearly everything.
  EXPECT_GT(roads, 300);
}

TEST(RoadJoints, RaisedEdgesStandAtDeckHeightAndRampsClimbToIt) {
  EXPECT_FLOAT_EQ(OpeningHeight(2), DECK_HEIGHT + ROAD_LIFT);
  EXPECT_FLOAT_EQ(OpeningHeight(1), ROAD_LIFT);
  const Models& m = TheModels();
  // The ramps of the game (elevated, bridge and solid) rise from road to deck.
  for (int code : {0x24, 0x38, 0x5F}) {
    // Driven from west to east these three climb, so the low end is the first sample and the deck
    // end the last.
    const RoadPath path = DrivenPath(m.pieces[code], WEST, EAST);
    ASSERT_FALSE(path.samples.empty()) << code;
    EXPECT_NEAR(path.samples.front().position.y, ROAD_LIFT, TOLERANCE) << code;
    EXPECT_NEAR(path.samples.back().position.y, DECK_HEIGHT + ROAD_LIFT, TOLERANCE) << code;
  }
}

}  // namespace

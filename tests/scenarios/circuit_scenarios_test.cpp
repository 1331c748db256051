// Enter on a selection builds a circuit, and the menu's "Generate Scenery"
// scatters objects: both as one undo step of the real editor.
#include <gtest/gtest.h>

#include "scenarios/scenario_runner.h"

namespace {

// Menu item 16, "Generate Scenery": row 4, column 0 of the 44-pixel squares.
const std::string GENERATE_SCENERY = "click 102 336\nwait 0.01\n";

int Count(const TrackGrid& grid, std::uint8_t low, std::uint8_t high) {
  int n = 0;
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) n += grid.At(x, y).track >= low && grid.At(x, y).track <= high;
  return n;
}

TEST_F(EditorScenario, EnterOnASelectionBuildsACircuitAndSceneryFollowsTheMenu) {
  // The current element at start is the paved start/finish line: family 1.
  const std::string script = "hold ctrl\n" + Cell(28, 27) + Cell(3, 3) + Cell(3, 3, "none") + "release ctrl\n" +
                             "key enter\nwait 0.01\nsave-track circuit.trk\n" +
                             "key ctrl-z\nwait 0.01\nsave-track undone.trk\n" +
                             "key ctrl-y\nwait 0.01\n" + GENERATE_SCENERY + "key esc\nwait 0.01\nsave-track cancelled.trk\n" +
                             GENERATE_SCENERY + "key enter\nwait 0.01\nsave-track scenery.trk\n" +
                             "key ctrl-z\nwait 0.01\nsave-track before.trk\n";
  ASSERT_EQ(Run(script), SCRIPT_ENDED);
  const TrackGrid circuit = SavedTrack("circuit.trk");
  EXPECT_EQ(circuit.At(3, 3).track, 0x06);
  EXPECT_EQ(circuit.At(28, 3).track, 0x07);
  EXPECT_EQ(circuit.At(28, 27).track, 0x09);
  EXPECT_EQ(circuit.At(3, 27).track, 0x08);
  EXPECT_EQ(circuit.At(3, 6).track, 0x04);
  EXPECT_EQ(circuit.At(7, 27).track, 0x05);
  EXPECT_EQ(Count(circuit, 1, 0xFF), 2 * 26 + 2 * 23);
  EXPECT_EQ(SavedTrack("undone.trk"), TrackGrid{});
  EXPECT_EQ(SavedTrack("cancelled.trk"), circuit);
  // A desert track: cacti everywhere, gas stations (5 %) beside the road.
  const TrackGrid scenery = SavedTrack("scenery.trk");
  EXPECT_GT(Count(scenery, 0x98, 0x98), 100);
  EXPECT_GT(Count(scenery, 0x9B, 0x9E), 0);
  EXPECT_EQ(Count(scenery, 0x97, 0xB2), Count(scenery, 0x98, 0x98) + Count(scenery, 0x9B, 0x9E));
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x)
      if (circuit.At(x, y).track != 0) { EXPECT_EQ(scenery.At(x, y).track, circuit.At(x, y).track) << x << "," << y; }
  EXPECT_EQ(SavedTrack("before.trk"), circuit);
}

}  // namespace

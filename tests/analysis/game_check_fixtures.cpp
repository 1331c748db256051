/*
 * Covers the inside of the grid with crossroads and its edge with corners, so that one route is
 * long enough for the piece limit.
 */
#include "analysis/game_check_fixtures.h"

namespace game_fixture {

namespace {

constexpr std::uint8_t START_N = 0x01, ROAD_EW = 0x05, CROSSROAD = 0x4A;
constexpr std::uint8_t CORNER_ES = 0x06, CORNER_SW = 0x07, CORNER_NE = 0x08, CORNER_NW = 0x09;

}  // namespace

TrackGrid CrossroadsTwice() {
  TrackGrid grid;
  for (int x = 2; x <= 29; ++x) {
    for (int y = 2; y <= 29; ++y) grid.At(x, y).track = CROSSROAD;
    const bool up = x % 2 == 0;
    if (up) {
      grid.At(x, 1).track = CORNER_ES;
    } else {
      grid.At(x, 1).track = CORNER_SW;
      grid.At(x, 30).track = CORNER_NE;
    }
    if (up && x > 2) grid.At(x, 30).track = CORNER_NW;
  }
  grid.At(2, 30).track = START_N;
  grid.At(30, 30).track = CORNER_NW;
  // The columns hold 28 x 30 = 840 pieces, the corners (30, 30) and (30, 29) make 842, row 29 with
  // its two western corners 872 and row 28 900; (30, 28) comes next.
  for (int y = 2; y <= 29; ++y) {
    const bool west = y % 2 == 1;
    grid.At(30, y).track = west ? CORNER_SW : CORNER_NW;
    grid.At(1, y).track = west ? CORNER_NE : CORNER_ES;
  }
  grid.At(30, 2).track = ROAD_EW;  // the last row runs off the grid
  return grid;
}

}  // namespace game_fixture

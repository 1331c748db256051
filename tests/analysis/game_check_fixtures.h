// Grids for the game's acceptance check shared by its tests and benchmarks.
#pragma once
#include "model/track_grid.h"

namespace game_fixture {

// Crossroads driven twice: up and down the columns 2..29 from the start at
// (2, 30), then along the rows 29..2: the 901st piece is the corner at (30, 28).
TrackGrid CrossroadsTwice();

}  // namespace game_fixture

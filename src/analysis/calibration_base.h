// The token count a racer's lap time on the current track is compared with
// to calibrate the lap-time estimates.
#pragma once
#include "model/tile_catalog.h"
#include "model/track_grid.h"

// The tokens of the reference track "4am.trk", which racers time themselves on.
constexpr int REFERENCE_TRACK_TOKENS = 1895;

struct CalibrationBase {
  bool usable = false;  // the track itself can be timed
  int tokens = REFERENCE_TRACK_TOKENS;
};

// A track is usable when it traces within the tables' limits, its terrain has
// no error and some path reaches the finish; its base is then the fewest
// tokens of such a path.  Otherwise the reference track's count.
CalibrationBase FindCalibrationBase(const TrackGrid& grid, const TileCatalog& catalog);

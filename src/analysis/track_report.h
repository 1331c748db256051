// Everything the analysis finds about one track, in one record: the figures
// of the analysis screens, the game's own verdict, the check command's first
// problem and the prognosis.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/game_check.h"
#include "model/tile_catalog.h"
#include "model/track_grid.h"

struct TrackReport {
  GameVerdict game;  // whether Stunts itself will race the track
  int segments = 0;
  int paths = 0;
  // The rest exists only when the paths are usable (a start line, not too complex).
  std::optional<int> winning, safe, cycles;
  std::optional<int> shortest_winning_tiles, winning_tokens;  // only with a winning path
  std::optional<std::int64_t> estimated_time;                 // hundredths of a second
  std::optional<std::string> problem;  // the check command's message; none when it finds a winning path
  std::vector<std::string> prognosis;  // empty when the paths are unusable
};

TrackReport AnalyseTrack(const TrackGrid& grid, const TileCatalog& catalog, double calibration,
                         double car_factor);

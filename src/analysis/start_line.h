// Finding the one start/finish line of a track and the direction cars leave it.
#pragma once
#include <cstdint>

#include "analysis/heading.h"
#include "model/track_grid.h"

struct StartLine {
  std::int8_t x = 0;
  std::int8_t y = 0;
  Heading heading = NORTH;
  std::int16_t code = 0;  // 0, NO_START_LINE, MANY_START_LINES or BAD_START_TERRAIN
};

// The heading of a car leaving a start/finish element, or -1 for any other code.
int StartLineHeading(std::uint8_t code);

// Scans row by row; with several lines the last one found is returned.
StartLine FindStartLine(const TrackGrid& grid);

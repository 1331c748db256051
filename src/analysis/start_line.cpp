/*
 * Looks up every cell's track code in a table of start headings, then judges the number of hits
 * and the terrain under a single one.
 */
#include "analysis/start_line.h"

#include <array>

#include "analysis/check_code.h"

int StartLineHeading(std::uint8_t code) {
  switch (code) {
    case 0x01: case 0x86: case 0x93: return NORTH;
    case 0xB4: case 0x88: case 0x95: return EAST;
    case 0xB3: case 0x87: case 0x94: return SOUTH;
    case 0xB5: case 0x89: case 0x96: return WEST;
    default: return -1;
  }
}

StartLine FindStartLine(const TrackGrid& grid) {
  // Built on the first call and reused afterwards. The entries must be signed, since -1 marks a
  // code that is no start line.
  static const std::array<std::int8_t, 256> HEADINGS = [] {
    std::array<std::int8_t, 256> headings{};
    for (int code = 0; code < 256; ++code) headings[code] = static_cast<std::int8_t>(StartLineHeading(code));
    return headings;
  }();
  StartLine line;
  int count = 0;
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) {
      int heading = HEADINGS[grid.At(x, y).track];
      if (heading < 0) continue;
      ++count;
      line.x = static_cast<std::int8_t>(x);
      line.y = static_cast<std::int8_t>(y);
      line.heading = static_cast<Heading>(heading);
    }
  // The terrain is read only for exactly one hit; without a hit the position is still 0, 0.
  if (count == 0)
    line.code = NO_START_LINE;
  else if (count > 1)
    line.code = MANY_START_LINES;
  else if (grid.At(line.x, line.y).terrain > 6)
    line.code = BAD_START_TERRAIN;
  return line;
}

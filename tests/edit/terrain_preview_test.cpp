#include "edit/terrain_preview.h"

#include <gtest/gtest.h>

namespace {

// Which of its two colours each pixel of a code's 4 x 4 square takes.
struct PreviewCase {
  std::uint8_t terrain;
  Colour a, b;       // the first and second colour of a split, a alone if plain
  const char* mask;  // 16 letters row by row: 'a' or 'b'
};

TEST(TerrainPreview, PlainAndSplitSquaresOfEveryCode) {
  constexpr Colour GRASS = 0xFF006400, WATER = 0xFF000064;
  // NW-SE splits: a south-west of the diagonal; SW-NE splits: a north-west of it.
  constexpr const char* NWSE = "abbb" "aabb" "aaab" "aaaa";
  constexpr const char* SWNE = "aaaa" "aaab" "aabb" "abbb";
  constexpr const char* PLAIN = "aaaaaaaaaaaaaaaa";
  const PreviewCase cases[] = {
      {0, GRASS, 0, PLAIN},
      {1, WATER, 0, PLAIN},
      {2, WATER, GRASS, NWSE},
      {3, GRASS, WATER, SWNE},
      {4, GRASS, WATER, NWSE},
      {5, WATER, GRASS, SWNE},
      {6, 0xFF00C800, 0, PLAIN},
      {7, 0xFF00A000, 0, PLAIN},
      {10, 0xFF00A000, 0, PLAIN},
      {8, 0xFF00F000, 0, PLAIN},
      {9, 0xFF00F000, 0, PLAIN},
      {11, 0xFF00C800, GRASS, SWNE},
      {12, 0xFF32FF32, GRASS, NWSE},
      {13, GRASS, 0xFF00C800, SWNE},
      {14, GRASS, 0xFF008200, NWSE},
      {15, 0xFF00C800, 0xFF00DC00, SWNE},
      {16, 0xFF00C800, 0xFF32FF32, NWSE},
      {17, 0xFF00DC00, 0xFF00C800, SWNE},
      {18, 0xFF008200, 0xFF00C800, NWSE},
      {19, 0xFF640000, 0, PLAIN},
      {0xFF, 0xFF640000, 0, PLAIN},
  };
  for (const PreviewCase& c : cases)
    for (int py = 0; py < 4; ++py)
      for (int px = 0; px < 4; ++px)
        EXPECT_EQ(TerrainPreviewPixel(c.terrain, px, py), c.mask[4 * py + px] == 'a' ? c.a : c.b)
            << int(c.terrain) << " at " << px << "," << py;
}

}  // namespace

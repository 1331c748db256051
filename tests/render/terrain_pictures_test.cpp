// The mountain pictures as a user sees them: `plyme --shot` of a track with
// the pieces standing apart on flat grass, the grid switched off.  Slope
// direction decides which road fits, so the slopes must differ at a glance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "map_shot.h"

namespace {

// Cell (x, y) of the shot, as luminance levels 0..255.
std::vector<double> CellLuminance(const Image& shot, int x, int y) {
  std::vector<double> out;
  for (int py = 22 * (y - 1); py < 22 * y; ++py)
    for (int px = 22 * (x - 1); px < 22 * x; ++px) {
      const Colour c = shot.At(px, py);
      out.push_back(0.299 * (c >> 16 & 0xFF) + 0.587 * (c >> 8 & 0xFF) + 0.114 * (c & 0xFF));
    }
  return out;
}

double MeanDifference(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += std::fabs(a[i] - b[i]);
  return sum / static_cast<double>(a.size());
}

// Terrain codes placed three cells apart along the rows, on grass.
Image ShotOfTerrains(const std::vector<int>& terrains) {
  TrackGrid grid;
  for (std::size_t i = 0; i < terrains.size(); ++i)
    grid.At(3 + 4 * static_cast<int>(i % 7), 3 + 4 * static_cast<int>(i / 7)).terrain = static_cast<std::uint8_t>(terrains[i]);
  return ShotOfGrid(grid);
}

TEST(TerrainPictures, StraightSlopesDifferAtAGlance) {
  const std::vector<int> slopes = {7, 8, 9, 10};
  const Image shot = ShotOfTerrains(slopes);
  ASSERT_EQ(shot.width, 660) << "no grid line closes the shot";
  for (std::size_t i = 0; i < slopes.size(); ++i)
    for (std::size_t j = i + 1; j < slopes.size(); ++j) {
      const double difference = MeanDifference(CellLuminance(shot, 3 + 4 * static_cast<int>(i), 3),
                                               CellLuminance(shot, 3 + 4 * static_cast<int>(j), 3));
      EXPECT_GE(difference, 16.0) << "terrains " << slopes[i] << " and " << slopes[j];
    }
}

TEST(TerrainPictures, EveryMountainCodeHasItsOwnPicture) {
  std::vector<int> mountains;
  for (int t = 6; t <= 18; ++t) mountains.push_back(t);
  const Image shot = ShotOfTerrains(mountains);
  ASSERT_FALSE(shot.Empty());
  for (std::size_t i = 0; i < mountains.size(); ++i)
    for (std::size_t j = i + 1; j < mountains.size(); ++j) {
      auto cell = [&](std::size_t k) {
        return CellLuminance(shot, 3 + 4 * static_cast<int>(k % 7), 3 + 4 * static_cast<int>(k / 7));
      };
      EXPECT_GT(MeanDifference(cell(i), cell(j)), 4.0) << "terrains " << mountains[i] << " and " << mountains[j];
    }
}

}  // namespace

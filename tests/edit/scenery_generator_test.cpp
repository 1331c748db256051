// The scenery generator with fixed seeds: how many objects of each kind, on
// which cells, and which way the road-side ones face.
#include "edit/scenery_generator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr std::uint8_t SLOPE = 7;

int Count(const TrackGrid& grid, std::uint8_t low, std::uint8_t high) {
  int n = 0;
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) n += grid.At(x, y).track >= low && grid.At(x, y).track <= high;
  return n;
}

bool IsScenery(std::uint8_t code) { return code >= 0x97 && code <= 0xB2; }

// Of the ten kinds, the one an object code belongs to.
int KindOf(std::uint8_t code) {
  for (int k = 0; k < SCENERY_KINDS; ++k) {
    const SceneryKind& kind = SCENERY_KIND_TABLE[k];
    if (code >= kind.base_code && code < kind.base_code + (kind.four_variants ? 4 : 1)) return k;
  }
  return -1;
}

SceneryChoices Nothing() {
  SceneryChoices choices = StartSceneryChoices(0xFF);
  return choices;
}

// A track with roads: a paved ring around (5, 5)-(20, 14), a 2 x 2 corner with
// its fillers, water and slopes, some old scenery.
TrackGrid RoadTrack() {
  TrackGrid grid;
  for (int x = 5; x <= 20; ++x) grid.At(x, 5).track = grid.At(x, 14).track = 0x05;
  for (int y = 6; y <= 13; ++y) grid.At(5, y).track = grid.At(20, y).track = 0x04;
  grid.At(25, 25).track = 0x0A;
  grid.At(26, 25).track = FILLER_SIDE;
  grid.At(25, 26).track = FILLER_BOTTOM;
  grid.At(26, 26).track = FILLER_CORNER;
  for (int y = 20; y <= 28; ++y)
    for (int x = 2; x <= 10; ++x) grid.At(x, y).terrain = x == 2 ? 3 : 1;
  for (int x = 1; x <= GRID_SIZE; ++x) grid.At(x, 30).terrain = SLOPE + x % 12;
  grid.At(12, 9).track = 0x99;
  grid.At(28, 2).track = 0xA5;
  grid.At(28, 3).background_colour = 0xFF112233;
  return grid;
}

TEST(SceneryGenerator, StartValuesByBackground) {
  const SceneryChoices tropical = StartSceneryChoices(1);
  EXPECT_EQ(tropical.percent, (std::array<int, 10>{0, 0, 20, 0, 7, 0, 6, 0, 3, 10}));
  for (int k = 0; k < SCENERY_KINDS; ++k)
    EXPECT_EQ(tropical.placement[k], k <= 2 ? ScenePlacement::Everywhere : ScenePlacement::Special);
  EXPECT_FALSE(tropical.remove_old_scenery);
  EXPECT_EQ(StartSceneryChoices(0).percent, (std::array<int, 10>{0, 20, 0, 0, 0, 0, 5, 0, 0, 0}));
  EXPECT_EQ(StartSceneryChoices(2).percent, (std::array<int, 10>{20, 0, 0, 0, 5, 8, 0, 0, 0, 0}));
  EXPECT_EQ(StartSceneryChoices(3).percent, (std::array<int, 10>{15, 0, 0, 2, 15, 0, 7, 0, 9, 10}));
  EXPECT_EQ(StartSceneryChoices(4).percent, (std::array<int, 10>{15, 0, 0, 5, 0, 7, 3, 8, 0, 5}));
  EXPECT_EQ(StartSceneryChoices(5).percent, (std::array<int, 10>{}));
}

TEST(SceneryGenerator, BalancingKeepsTheValueSetLast) {
  SceneryChoices c = Nothing();
  c.percent[0] = 80, c.percent[1] = 20, c.percent[2] = 40;
  BalancePercentages(c, 0);
  EXPECT_EQ(c.percent[0], 80);
  EXPECT_EQ(c.percent[1], 7);  // 20 x 20/60
  EXPECT_EQ(c.percent[2], 13);

  // Set outside the group: the whole group scales to 100; halves go to even.
  c = Nothing();
  c.percent[3] = 50, c.percent[4] = 50, c.percent[5] = 100, c.percent[0] = 100;
  BalancePercentages(c, 0);
  EXPECT_EQ(c.percent[3], 25);
  EXPECT_EQ(c.percent[4], 25);
  EXPECT_EQ(c.percent[5], 50);
  c = Nothing();
  c.percent[3] = 5, c.percent[4] = 7, c.percent[5] = 100, c.percent[6] = 88;  // halved: 2.5 and 3.5
  BalancePercentages(c, 0);
  EXPECT_EQ(c.percent[3], 2);
  EXPECT_EQ(c.percent[4], 4);
  EXPECT_EQ(c.percent[5], 50);
  EXPECT_EQ(c.percent[6], 44);

  // A group at or under 100 is left alone.
  c = Nothing();
  c.percent[0] = 60, c.percent[1] = 40;
  BalancePercentages(c, 1);
  EXPECT_EQ(c.percent[0], 60);

  // Ships on water share no cells with the road-side kinds: setting them
  // leaves the road-side group scaled as a whole, not wiped out.
  c = Nothing();
  c.percent[9] = 100, c.percent[3] = 60, c.percent[4] = 60;
  BalancePercentages(c, 9);
  EXPECT_EQ(c.percent[9], 100);
  EXPECT_EQ(c.percent[3], 50);
  EXPECT_EQ(c.percent[4], 50);
  // Placed everywhere, ships are one of that group.
  c = Nothing();
  c.placement[9] = ScenePlacement::Everywhere;
  c.percent[9] = 90, c.percent[0] = 30;
  BalancePercentages(c, 9);
  EXPECT_EQ(c.percent[0], 10);
}

TEST(SceneryGenerator, ClassesOfCells) {
  const TrackGrid grid = RoadTrack();
  const CellClasses classes = ClassifyCells(grid);
  EXPECT_EQ(classes[5][5], CLASS_UNUSABLE);    // road
  EXPECT_EQ(classes[26][26], CLASS_UNUSABLE);  // filler
  EXPECT_EQ(classes[9][12], CLASS_UNUSABLE);   // old scenery
  EXPECT_EQ(classes[30][3], CLASS_UNUSABLE);   // slope
  EXPECT_EQ(classes[22][5], CLASS_WATER);
  EXPECT_EQ(classes[22][2], CLASS_WATER);      // half water
  EXPECT_EQ(classes[4][7], CLASS_ROAD_SOUTH);  // road at (7, 5) to the south
  EXPECT_EQ(classes[15][7], CLASS_ROAD_SOUTH + 1);
  EXPECT_EQ(classes[9][4], CLASS_ROAD_SOUTH + 2);
  EXPECT_EQ(classes[9][21], CLASS_ROAD_SOUTH + 3);
  EXPECT_EQ(classes[6][6], CLASS_ROAD_SOUTH + 1);  // inside the corner: south is no road, north first
  EXPECT_EQ(classes[25][27], CLASS_ROAD_SOUTH + 3);  // beside fillers
  EXPECT_EQ(classes[27][25], CLASS_ROAD_SOUTH + 1);
  EXPECT_EQ(classes[8][12], CLASS_FREE);  // scenery is no road
  EXPECT_EQ(classes[1][1], CLASS_FREE);
  // Plateau is land; the grid's edge is no road.
  TrackGrid plateau;
  plateau.At(30, 30).terrain = 6;
  EXPECT_EQ(ClassifyCells(plateau)[30][30], CLASS_FREE);
}

TEST(SceneryGenerator, FourHundredFreeCellsAtTwentyPercentGetSeventyNinePines) {
  TrackGrid grid;
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x)
      if (x > 20 || y > 20) grid.At(x, y).terrain = SLOPE;
  SceneryChoices choices = Nothing();
  choices.percent[0] = 20;
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    TrackGrid g = grid;
    RandomSource random = SeededRandomSource(seed);
    GenerateScenery(g, choices, random);
    EXPECT_EQ(Count(g, 0x99, 0x99), 79);
    EXPECT_EQ(Count(g, 0x97, 0xB2), 79);
    for (int y = 1; y <= GRID_SIZE; ++y)
      for (int x = 1; x <= GRID_SIZE; ++x)
        if (x > 20 || y > 20) { EXPECT_EQ(g.At(x, y).track, 0); }
  }
}

TEST(SceneryGenerator, CountsPlacesAndFacing) {
  const TrackGrid before = RoadTrack();
  const CellClasses classes = ClassifyCells(before);
  int free = 0, water = 0, road_side = 0;
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) {
      free += classes[y][x] == CLASS_FREE;
      water += classes[y][x] == CLASS_WATER;
      road_side += classes[y][x] >= CLASS_ROAD_SOUTH && classes[y][x] <= CLASS_ROAD_SOUTH + 3;
    }
  SceneryChoices choices = Nothing();
  choices.percent = {15, 0, 25, 10, 20, 0, 30, 0, 25, 40};
  choices.placement[1] = ScenePlacement::Special;
  choices.placement[3] = ScenePlacement::Special;  // tennis courts by the road keep their one code
  auto expected = [](int cells, int percent) { return static_cast<int>(std::nearbyint(cells * percent / 100.0 - 1)); };

  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE(seed);
    TrackGrid grid = before;
    RandomSource random = SeededRandomSource(seed);
    GenerateScenery(grid, choices, random);
    std::array<int, SCENERY_KINDS> on_class{};  // objects on cells of their own class
    for (int y = 1; y <= GRID_SIZE; ++y)
      for (int x = 1; x <= GRID_SIZE; ++x) {
        const std::uint8_t was = before.At(x, y).track, now = grid.At(x, y).track;
        const std::uint8_t c = classes[y][x];
        EXPECT_EQ(grid.At(x, y).terrain, before.At(x, y).terrain);
        EXPECT_EQ(grid.At(x, y).background_colour, before.At(x, y).background_colour);
        if (was != 0 || c == CLASS_UNUSABLE) {
          EXPECT_EQ(now, was) << x << "," << y;  // roads, fillers, old scenery, slopes
          continue;
        }
        if (now == 0) continue;
        ASSERT_TRUE(IsScenery(now));
        const int k = KindOf(now);
        if (c == CLASS_WATER) {
          EXPECT_EQ(k, 9) << x << "," << y;
          ++on_class[k];
        } else if (c == CLASS_FREE) {
          EXPECT_EQ(choices.placement[k], ScenePlacement::Everywhere);
          ++on_class[k];
        } else if (choices.placement[k] == ScenePlacement::Special) {
          const SceneryKind& kind = SCENERY_KIND_TABLE[k];
          // Faces the road: variant 0 south, 1 north, 2 east, 3 west.
          EXPECT_EQ(now, kind.four_variants ? kind.base_code + (c - CLASS_ROAD_SOUTH) : kind.base_code);
          ++on_class[k];
        }
      }
    EXPECT_EQ(on_class[0], expected(free, 15));
    EXPECT_EQ(on_class[2], expected(free, 25));
    EXPECT_EQ(on_class[1], 0);
    EXPECT_EQ(on_class[3], expected(road_side, 10));
    EXPECT_EQ(on_class[4], expected(road_side, 20));
    EXPECT_EQ(on_class[6], expected(road_side, 30));
    EXPECT_EQ(on_class[8], expected(road_side, 25));
    EXPECT_EQ(on_class[9], expected(water, 40));
  }
}

TEST(SceneryGenerator, KindFourWestOfARoadFacesEast) {
  // A north-south road in column 10 between two columns of grass; slopes elsewhere.
  TrackGrid grid;
  for (int y = 1; y <= GRID_SIZE; ++y) {
    for (int x = 1; x <= GRID_SIZE; ++x) grid.At(x, y).terrain = x == 9 || x == 11 ? 0 : SLOPE;
    grid.At(10, y).track = 0x04;
  }
  SceneryChoices choices = Nothing();
  choices.percent[4] = 100;
  RandomSource random = SeededRandomSource(7);
  GenerateScenery(grid, choices, random);
  EXPECT_EQ(Count(grid, 0xA3, 0xA6), 59);  // 60 road-side cells - 1
  for (int y = 1; y <= GRID_SIZE; ++y) {
    EXPECT_TRUE(grid.At(9, y).track == 0 || grid.At(9, y).track == 0xA3 + 2);  // road to the east
    EXPECT_TRUE(grid.At(11, y).track == 0 || grid.At(11, y).track == 0xA3 + 3);
  }
}

TEST(SceneryGenerator, OverfullGroupsStopWhenTheirCellsRunOut) {
  const TrackGrid before = RoadTrack();
  SceneryChoices choices = Nothing();
  for (int k = 3; k <= 8; ++k) choices.percent[k] = 100;  // six kinds for the same cells
  choices.percent[0] = choices.percent[1] = 100;
  RandomSource random = SeededRandomSource(11);
  TrackGrid grid = before;
  GenerateScenery(grid, choices, random);
  const CellClasses classes = ClassifyCells(before);
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x)
      if (classes[y][x] == CLASS_FREE || (classes[y][x] >= CLASS_ROAD_SOUTH && classes[y][x] <= CLASS_ROAD_SOUTH + 3)) {
        EXPECT_TRUE(IsScenery(grid.At(x, y).track)) << x << "," << y;  // every such cell used up
      }
}

TEST(SceneryGenerator, RemovingOldSceneryWithNothingToPlaceJustClears) {
  const TrackGrid before = RoadTrack();
  SceneryChoices choices = Nothing();
  choices.remove_old_scenery = true;
  TrackGrid grid = before;
  RandomSource random;
  GenerateScenery(grid, choices, random);
  EXPECT_EQ(Count(grid, 0x97, 0xB2), 0);
  TrackGrid expected = before;
  expected.At(12, 9).track = 0;
  expected.At(28, 2).track = 0;
  EXPECT_EQ(grid, expected);
  // Kept, old scenery stays where it is.
  choices.remove_old_scenery = false;
  grid = before;
  GenerateScenery(grid, choices, random);
  EXPECT_EQ(grid, before);
}

TEST(SceneryGenerator, TheSameSeedGivesTheSameScenery) {
  const SceneryChoices choices = StartSceneryChoices(3);
  TrackGrid a = RoadTrack(), b = RoadTrack(), c = RoadTrack();
  RandomSource ra, rb, rc = SeededRandomSource(99);
  GenerateScenery(a, choices, ra);
  GenerateScenery(b, choices, rb);
  GenerateScenery(c, choices, rc);
  EXPECT_EQ(a, b);  // the never-seeded source starts the same in every run
  EXPECT_NE(a, c);
}

TEST(RandomSource, UniformInTheHalfOpenUnitInterval) {
  RandomSource random = SeededRandomSource(5);
  std::array<int, GRID_SIZE> hits{};
  double sum = 0;
  constexpr int DRAWS = 30000;
  for (int i = 0; i < DRAWS; ++i) {
    const double r = UniformRandom(random);
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    sum += r;
    ++hits[static_cast<int>(r * GRID_SIZE)];
  }
  EXPECT_NEAR(sum / DRAWS, 0.5, 0.01);
  for (int h : hits) EXPECT_NEAR(h, DRAWS / GRID_SIZE, 150);  // about 5 standard deviations
}

}  // namespace

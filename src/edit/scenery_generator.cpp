#include "edit/scenery_generator.h"

#include <cmath>

const std::array<SceneryKind, SCENERY_KINDS> SCENERY_KIND_TABLE = {{
    {0x99, 24, 6, false},   // pine
    {0x98, 24, 7, false},   // cactus
    {0x97, 24, 8, false},   // palm
    {0x9A, 24, 9, false},   // tennis court
    {0xA3, 26, 6, true},    // office building
    {0x9F, 26, 7, true},    // barn
    {0x9B, 26, 8, true},    // gas station
    {0xA7, 26, 9, true},    // windmill
    {0xAF, 26, 11, true},   // diner
    {0xAB, 26, 10, true},   // ship
}};

namespace {

constexpr std::uint8_t FIRST_SCENERY = 0x97, LAST_SCENERY = 0xB2;
constexpr std::uint8_t LAST_TRACK_ELEMENT = 0x96, FIRST_FILLER = 0xFD;

// Halves go to the even neighbour (the default rounding mode).
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

bool IsRoad(std::uint8_t code) { return (code >= 1 && code <= LAST_TRACK_ELEMENT) || code >= FIRST_FILLER; }

bool InClassRange(std::uint8_t c, std::uint8_t low, std::uint8_t high) { return c >= low && c <= high; }

int RandomCoordinate(RandomSource& random) { return static_cast<int>(std::floor(UniformRandom(random) * GRID_SIZE)) + 1; }

std::uint8_t RandomVariant(const SceneryKind& kind, RandomSource& random) {
  return static_cast<std::uint8_t>(kind.base_code + static_cast<int>(std::floor(UniformRandom(random) * 4)));
}

// The code of an object of kind k, for a kind placed everywhere or on water:
// one-variant kinds keep their base, the others face a random side.
std::uint8_t UnfacedCode(int k, RandomSource& random) {
  const SceneryKind& kind = SCENERY_KIND_TABLE[k];
  return kind.four_variants ? RandomVariant(kind, random) : kind.base_code;
}

struct ClassCounts {
  int free = 0, water = 0, road_side = 0;
};

}  // namespace

SceneryChoices StartSceneryChoices(std::uint8_t background) {
  SceneryChoices choices;
  for (int k = 0; k < SCENERY_KINDS; ++k) choices.placement[k] = k <= 2 ? ScenePlacement::Everywhere : ScenePlacement::Special;
  auto& p = choices.percent;
  switch (background) {
    case 0: p[1] = 20, p[6] = 5; break;
    case 1: p[2] = 20, p[4] = 7, p[6] = 6, p[8] = 3, p[9] = 10; break;
    case 2: p[0] = 20, p[4] = 5, p[5] = 8; break;
    case 3: p[0] = 15, p[3] = 2, p[4] = 15, p[6] = 7, p[8] = 9, p[9] = 10; break;
    case 4: p[0] = 15, p[3] = 5, p[5] = 7, p[6] = 3, p[7] = 8, p[9] = 5; break;
    default: break;
  }
  return choices;
}

void BalancePercentages(SceneryChoices& choices, int last_changed) {
  // A ship on water competes with no other kind for its cells.
  const int last_kind = choices.placement[WATER_KIND] == ScenePlacement::Special ? WATER_KIND - 1 : WATER_KIND;
  for (ScenePlacement group : {ScenePlacement::Everywhere, ScenePlacement::Special}) {
    int sum = 0;
    for (int k = 0; k <= last_kind; ++k)
      if (choices.placement[k] == group) sum += choices.percent[k];
    if (sum <= 100) continue;
    // The kind set last keeps its value only when it belongs to the group; a
    // ship on water is no part of the road-side group it shares a value with.
    const bool keeps = last_changed <= last_kind && choices.placement[last_changed] == group;
    const double factor = keeps ? double(100 - choices.percent[last_changed]) / (sum - choices.percent[last_changed])
                                : 100.0 / sum;
    for (int k = 0; k <= last_kind; ++k)
      if (choices.placement[k] == group && !(keeps && k == last_changed))
        choices.percent[k] = RoundHalfEven(choices.percent[k] * factor);
  }
}

CellClasses ClassifyCells(const TrackGrid& grid) {
  CellClasses classes{};
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) {
      const TrackCell& cell = grid.At(x, y);
      std::uint8_t& c = classes[y][x];
      if (cell.track != 0) {
        c = CLASS_UNUSABLE;
      } else if (cell.terrain >= 1 && cell.terrain <= 5) {
        c = CLASS_WATER;
      } else if (cell.terrain == 0 || cell.terrain == 6) {
        // Neighbours in the order south, north, east, west; row and column 0
        // read as empty, and there is no row or column 31.
        const bool road[4] = {y < GRID_SIZE && IsRoad(grid.At(x, y + 1).track), IsRoad(grid.At(x, y - 1).track),
                              x < GRID_SIZE && IsRoad(grid.At(x + 1, y).track), IsRoad(grid.At(x - 1, y).track)};
        c = CLASS_FREE;
        for (int i = 0; i < 4; ++i)
          if (road[i]) {
            c = static_cast<std::uint8_t>(CLASS_ROAD_SOUTH + i);
            break;
          }
      } else {
        c = CLASS_UNUSABLE;
      }
    }
  return classes;
}

void GenerateScenery(TrackGrid& grid, const SceneryChoices& choices, RandomSource& random) {
  if (choices.remove_old_scenery)
    for (int y = 1; y <= GRID_SIZE; ++y)
      for (int x = 1; x <= GRID_SIZE; ++x)
        if (grid.At(x, y).track >= FIRST_SCENERY && grid.At(x, y).track <= LAST_SCENERY) grid.At(x, y).track = 0;

  CellClasses classes = ClassifyCells(grid);
  ClassCounts cells;
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) {
      const std::uint8_t c = classes[y][x];
      if (c == CLASS_FREE) ++cells.free;
      if (c == CLASS_WATER) ++cells.water;
      if (c >= CLASS_ROAD_SOUTH && c <= CLASS_ROAD_SOUTH + 3) ++cells.road_side;
    }
  // Cells of each class not used yet in this run: a kind whose class has run
  // out ends there, where a blind search would go on for ever.
  ClassCounts left = cells;

  for (ScenePlacement pass : {ScenePlacement::Special, ScenePlacement::Everywhere}) {
    for (int k = 0; k < SCENERY_KINDS; ++k) {
      if (choices.placement[k] != pass) continue;
      const SceneryKind& kind = SCENERY_KIND_TABLE[k];
      const bool everywhere = pass == ScenePlacement::Everywhere;
      const bool on_water = !everywhere && k == WATER_KIND;
      std::uint8_t low = CLASS_FREE, high = CLASS_FREE;
      int class_cells = cells.free;
      int* unused = &left.free;
      if (on_water) {
        low = high = CLASS_WATER;
        class_cells = cells.water;
        unused = &left.water;
      } else if (!everywhere) {
        low = CLASS_ROAD_SOUTH;
        high = CLASS_ROAD_SOUTH + 3;
        class_cells = cells.road_side;
        unused = &left.road_side;
      }
      const int count = RoundHalfEven(class_cells * choices.percent[k] / 100.0 - 1);
      for (int n = 0; n < count && *unused > 0; ++n) {
        int x = 0, y = 0;
        std::uint8_t c = 0;
        for (;;) {
          x = RandomCoordinate(random);
          y = RandomCoordinate(random);
          c = classes[y][x];
          if (InClassRange(c, low, high)) break;
          // On the way, objects placed everywhere also land beside the road,
          // and ships on water, without using the cell up.
          if (everywhere && InClassRange(c, CLASS_ROAD_SOUTH, CLASS_ROAD_SOUTH + 3))
            grid.At(x, y).track = UnfacedCode(k, random);
          else if (everywhere && k == WATER_KIND && c == CLASS_WATER)
            grid.At(x, y).track = RandomVariant(kind, random);
        }
        grid.At(x, y).track = everywhere || on_water || !kind.four_variants
                                  ? UnfacedCode(k, random)
                                  : static_cast<std::uint8_t>(kind.base_code + (c - CLASS_ROAD_SOUTH));  // faces the road
        classes[y][x] = CLASS_UNUSABLE;
        --*unused;
      }
    }
  }
}

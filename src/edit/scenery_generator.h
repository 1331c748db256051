// Scattering scenery objects over the empty cells of the track: for each of
// ten kinds a percentage of the cells of its class (free land, beside the road,
// or water), at random cells, objects beside the road turned to face it.
#pragma once
#include <array>
#include <cstdint>

#include "model/track_grid.h"
#include "platform/random.h"

constexpr int SCENERY_KINDS = 10;
constexpr int WATER_KIND = 9;  // its second placement is "On water", not "By the road"

enum class ScenePlacement { Everywhere = 1, Special = 2 };  // Special: by the road, or on water for kind 9

struct SceneryKind {
  std::uint8_t base_code;
  int icon_column, icon_row;  // 22-pixel sprite-sheet cell
  bool four_variants;         // base + 0..3, turned to face south, north, east, west
};

extern const std::array<SceneryKind, SCENERY_KINDS> SCENERY_KIND_TABLE;

struct SceneryChoices {
  std::array<int, SCENERY_KINDS> percent{};  // 0..100
  std::array<ScenePlacement, SCENERY_KINDS> placement{};
  bool remove_old_scenery = false;
};

// What the dialog starts with on a track of this background byte.
SceneryChoices StartSceneryChoices(std::uint8_t background);

// Within each placement group the percentages are scaled down to add up to
// about 100 at most; the value the user set last (kind `last_changed`) stays.
void BalancePercentages(SceneryChoices& choices, int last_changed);

// Cell classes of one run.
constexpr std::uint8_t CLASS_FREE = 1;
constexpr std::uint8_t CLASS_WATER = 2;
constexpr std::uint8_t CLASS_ROAD_SOUTH = 10;  // then north 11, east 12, west 13
constexpr std::uint8_t CLASS_UNUSABLE = 0xFF;
using CellClasses = std::array<std::array<std::uint8_t, GRID_SIZE + 1>, GRID_SIZE + 1>;  // [y][x]

CellClasses ClassifyCells(const TrackGrid& grid);

// Writes element codes only (terrain and colours stay).  The caller records
// the undo snapshot and marks the track modified.
void GenerateScenery(TrackGrid& grid, const SceneryChoices& choices, RandomSource& random);

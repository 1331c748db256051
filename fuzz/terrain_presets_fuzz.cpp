// "terrains.dat": every preset of any file can be applied to a grid.
#include "edit/terrain_presets.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<TerrainPreset> presets = ParseTerrainPresets(InputBytes(data, size));
  FUZZ_REQUIRE(presets.size() <= MAX_TERRAIN_PRESETS);
  for (const TerrainPreset& preset : presets) {
    TrackGrid grid;
    ApplyTerrainPreset(preset.data, grid);
    for (int i = 0; i <= GRID_SIZE; ++i) FUZZ_REQUIRE(grid.At(i, 0) == TrackCell{} && grid.At(0, i) == TrackCell{});
  }
  return 0;
}

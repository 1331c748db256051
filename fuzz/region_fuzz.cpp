// Region strings: whatever sizes and records a string claims, applying it
// writes only grid cells, and decoding is stable through encoding.
#include "fuzz_input.h"
#include "model/region.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Bytes region = InputBytes(data, size);
  const RegionCells cells = DecodeRegion(region);
  if (RegionSizeValid(region)) {
    const RegionCells again = DecodeRegion(EncodeRegion(cells));
    FUZZ_REQUIRE(again.width == cells.width && again.height == cells.height && again.cells == cells.cells);
  }
  constexpr int CORNERS[][2] = {{1, 1}, {30, 30}, {-40, -40}, {29, 0}, {0, 29}, {31, 31}};
  for (const auto& corner : CORNERS) {
    TrackGrid grid;
    ApplyRegion(grid, corner[0], corner[1], region, false, RegionLayers{true, true, true});
    ApplyRegion(grid, corner[0], corner[1], region, true, RegionLayers{});
    for (int i = 0; i <= GRID_SIZE; ++i) {
      FUZZ_REQUIRE(grid.At(i, 0) == TrackCell{});
      FUZZ_REQUIRE(grid.At(0, i) == TrackCell{});
    }
  }
  return 0;
}

// The game's acceptance check over any track block: it reads the element and
// terrain codes of cells 1..30 and nothing else (the analysis library is built
// here with bounds-checked containers, so a read past the grid or one of its
// tables stops the run), and its fault always names a cell of the grid.
#include "analysis/game_check.h"
#include "files/track_file.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TrackGrid grid;
  ReadTrackBlock(InputBytes(data, size), 0, grid);
  const GameVerdict verdict = RunGameCheck(grid);
  if (verdict.HasCell()) {
    FUZZ_REQUIRE(InGrid(verdict.x, verdict.y));
  } else {
    FUZZ_REQUIRE(verdict.x == 0 && verdict.y == 0);
  }

  // The unused border row and column, the colours and the background hold
  // junk: the verdict must not change.
  TrackGrid junk = grid;
  std::uint8_t byte = size > 0 ? data[size - 1] : 0x5A;
  for (int i = 0; i <= GRID_SIZE; ++i) {
    junk.At(i, 0) = {static_cast<std::uint8_t>(byte + i), static_cast<std::uint8_t>(0xFF - i), 0xFFFFFFFFu, 1};
    junk.At(0, i) = {static_cast<std::uint8_t>(0x01 + i % 3), static_cast<std::uint8_t>(byte ^ i), 7, 0xFFFFFFFFu};
  }
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) junk.At(x, y).background_colour = junk.At(x, y).border_colour = byte + x * y;
  junk.background = static_cast<std::uint8_t>(~grid.background);
  FUZZ_REQUIRE(RunGameCheck(junk) == verdict);
  return 0;
}

// A track file's block: every byte value is taken as it is, so a whole block
// written back is the block that was read.
#include "files/track_file.h"
#include "files/track_hash.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Bytes file = InputBytes(data, size);
  TrackGrid grid;
  ReadTrackBlock(file, 0, grid);
  const Bytes block = WriteTrackBlock(grid);
  FUZZ_REQUIRE(block.size() == TRACK_BLOCK_SIZE);
  if (file.size() >= TRACK_BLOCK_SIZE) FUZZ_REQUIRE(std::equal(block.begin(), block.end(), file.begin()));
  ComputeTrackHash(grid);
  return 0;
}

// The track inside a replay: found by the header forms, and written back in
// place without touching anything else of the file.
#include "files/track_file.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Bytes replay = InputBytes(data, size);
  const std::size_t offset = LocateReplayTrack(replay);
  ReplayTrackName(replay);
  TrackGrid grid;
  ReadTrackBlock(replay, offset, grid);
  Bytes written = replay;
  if (WriteReplayTrack(written, grid)) {
    FUZZ_REQUIRE(offset != 0);
    FUZZ_REQUIRE(written == replay);
  } else {
    FUZZ_REQUIRE(written == replay);
  }
  return 0;
}
